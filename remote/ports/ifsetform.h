#ifndef IFSETFORM_H
#define IFSETFORM_H

#include <QWidget>

class Dorvix;
class IFaceForm;
namespace Ui {
class IfsetForm;
}

// Test form of the interface settings: one page per interface (port A,
// port B, RC) in tabs, Apply and Reset. Shows all three at once, so the
// Process A/B switch does not concern it.
class IfsetForm : public QWidget
{
    Q_OBJECT
public:
    IfsetForm(Dorvix* dev, QWidget* parent = nullptr);
    ~IfsetForm() override;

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

private:
    IFaceForm* pageOf(ushort id) const;
    void requestAll();

    Dorvix* dev;
    Ui::IfsetForm* ui;
    IFaceForm* pageA;
    IFaceForm* pageB;
    IFaceForm* pageRC;
};

#endif // IFSETFORM_H
