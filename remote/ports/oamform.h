#ifndef OAMFORM_H
#define OAMFORM_H

#include <QWidget>

class Dorvix;
namespace Ui {
class OamForm;
}

// Test form of Ethernet link OAM on the port of the current process: the
// port's OAM mode, what discovery learnt about the peer, and the peer's
// remote loopback.
class OamForm : public QWidget
{
    Q_OBJECT
public:
    OamForm(Dorvix* dev, QWidget* parent = nullptr);
    ~OamForm() override;

    void retranslate();
    // cbMode from / into the OAM mode byte of the port's interface settings.
    void loadSettings(uchar port);
    void saveSettings(uchar port);

signals:
    void gs_cfg(ushort id);
    void start_test(ushort id);

public slots:
    void activate();
    void status_upd();
    void res_rcv(ushort id);
    void cfg_rcv(ushort id);
    void switch_proc(uchar process);

private slots:
    void bStartClicked();
    void bStopClicked();
    void bApplyClicked();
    void bResetClicked();

private:
    void fitResults();
    void showResult(int port);

    Dorvix* dev;
    Ui::OamForm* ui;
    quint8* oamModePtr[2];
};

#endif // OAMFORM_H
