#ifndef CABLEFORM_H
#define CABLEFORM_H

#include <QStringList>
#include <QWidget>

class Dorvix;
namespace Ui {
class CableForm;
}

// Test form of the cable test: starts and stops the test on the port of the
// current process and shows status, length, channel, polarity and latency of
// the four wire pairs. The test has no settings.
class CableForm : public QWidget
{
    Q_OBJECT
public:
    CableForm(Dorvix* dev, QWidget* parent = nullptr);
    ~CableForm() override;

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
    void fillStatusNames();
    void showResults();

    Dorvix* dev;
    Ui::CableForm* ui;
    QStringList statusNames;
};

#endif // CABLEFORM_H
