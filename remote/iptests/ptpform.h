#ifndef PTPFORM_H
#define PTPFORM_H

#include <QWidget>

class Dorvix;
struct PtpSettings;
struct PtpServer;
namespace Ui {
class PTPForm;
}

// Test form of the PTP test (port A only): the tester as a PTP slave lists up
// to ten masters with the one its best-master selection chose, and shows the
// Announce message, message counters and delays of the row selected. Edits
// the PtpSettings record of the port on show in place.
class PTPForm : public QWidget
{
    Q_OBJECT
public:
    PTPForm(Dorvix* dev, QWidget* parent = nullptr);
    ~PTPForm() override;

    void loadSettings(uchar port);
    void saveSettings(uchar port);
    void retranslate();

signals:
    void gs_cfg(ushort id);
    void start_test(ushort id);

public slots:
    void activate();
    void status_upd();
    void res_rcv(ushort id);
    void cfg_rcv(ushort id);
    void switch_proc(uchar p);

private slots:
    void bStartXXClicked();
    void bStopClicked();
    void bApplyClicked();
    void bResetClicked();
    void durChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showDetails(const PtpServer* s);
    void fitToFont();
    void setPortTitle(uchar p);

    Dorvix* dev;
    Ui::PTPForm* ui;
    PtpSettings* settings[2];
    // The port whose record the settings widgets show: the only record they
    // may be saved back into on a process switch.
    uchar loadedPort = 0;
};

#endif // PTPFORM_H
