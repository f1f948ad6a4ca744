#ifndef STATSFORM_H
#define STATSFORM_H

#include <QWidget>

class Dorvix;
namespace Ui {
class StatsForm;
}

// Test form of the port statistics: the Rx and Tx counters of ports A and
// B, the tester's auto-reset flag and the command that clears the counters.
class StatsForm : public QWidget
{
    Q_OBJECT
public:
    StatsForm(Dorvix* dev, QWidget* parent = nullptr);
    ~StatsForm() override;

    void retranslate();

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
    void bApplyClicked();
    void bResetClicked();
    void bResetStatsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRows();
    void showCounters(int port);
    void showSettings();

    Dorvix* dev;
    Ui::StatsForm* ui;
    quint8 autoReset = 0;
    bool needConfig = true;
};

#endif // STATSFORM_H
