#ifndef PASSFORM_H
#define PASSFORM_H

#include <QWidget>

class Dorvix;
namespace Ui {
class PassForm;
}

// Test form of the transit mode, in which the tester passes traffic between
// its two ports: Start and Stop only, enabled by the port states.
class PassForm : public QWidget
{
    Q_OBJECT
public:
    PassForm(Dorvix* dev, QWidget* parent = nullptr);
    ~PassForm() override;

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
    void bStartClicked();
    void bStopClicked();

private:
    Dorvix* dev;
    Ui::PassForm* ui;
};

#endif // PASSFORM_H
