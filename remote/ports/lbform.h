#ifndef LBFORM_H
#define LBFORM_H

#include <QIcon>
#include <QWidget>

class Dorvix;
struct LoopbackSettings;
namespace Ui {
class LbForm;
}

// Test form of the loopback: switches the port of the current process
// between off and four loopback levels, marks the level the tester runs and
// edits what the loopback rewrites in looped frames (MAC, VLAN, IP, QoS).
class LbForm : public QWidget
{
    Q_OBJECT
public:
    LbForm(Dorvix* dev, QWidget* parent = nullptr);
    ~LbForm() override;

    void retranslate();
    // The widgets from / into the LoopbackSettings record of a port.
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
    void bResetClicked();
    void bApplyClicked();
    void blvl0Clicked();
    void blvl1Clicked();
    void blvl2Clicked();
    void blvl3Clicked();
    void blvl4Clicked();

private:
    void setLevel(quint8 level);

    Dorvix* dev;
    Ui::LbForm* ui;
    QIcon emptyIcon;
    QIcon arrowIcon;
    LoopbackSettings* settings[2];
};

#endif // LBFORM_H
