#ifndef BERTFORM_H
#define BERTFORM_H

#include <QWidget>

class Dorvix;
namespace loadkit {
class FormCore;
}
struct BertSettings;
namespace Ui {
class BertForm;
}

// Test form of the bit error rate test: frames that carry a bit pattern,
// from the port on show back into it (A->A) or into the other port (A->B).
// Edits the port's BertSettings in place and shows its BertResults. The
// starts run what the tester holds; edits reach it through Apply.
class BertForm : public QWidget
{
    Q_OBJECT
public:
    BertForm(Dorvix* dev, QWidget* parent = nullptr);
    ~BertForm() override;

    void retranslate();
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
    void cUnitsCurrentIndexChanged(int index);
    void bStartXXClicked();
    void bStartXYClicked();
    void bStopClicked();
    void bApplyClicked();
    void bResetClicked();
    void sSizeValChanged(int size);
    void durChanged(const QString& text);

private:
    void fitResults();
    Dorvix* dev;
    Ui::BertForm* ui;
    loadkit::FormCore* core;
    BertSettings* settings[2];
};

#endif // BERTFORM_H
