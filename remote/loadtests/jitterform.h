#ifndef JITTERFORM_H
#define JITTERFORM_H

#include <QList>
#include <QStringList>
#include <QWidget>

class Dorvix;
namespace loadkit {
class FormCore;
}
struct JitterSettings;
namespace Ui {
class JitterForm;
}

// Test form of the jitter test: frames at a constant rate from the port on
// show, counted in and out of order and sorted into nine jitter buckets of
// eighths of a threshold. Edits the port's JitterSettings in place and shows
// its JitterResults.
class JitterForm : public QWidget
{
    Q_OBJECT
public:
    JitterForm(Dorvix* dev, QWidget* parent = nullptr);
    ~JitterForm() override;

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
    void sThreValueChenged(int threshold);
    void bStartXXClicked();
    void bStartXYClicked();
    void bStopClicked();
    void bApplyClicked();
    void bResetClicked();
    void durChanged(const QString& text);

private:
    QList<QStringList> resultSamples() const;
    QList<QStringList> bucketSamples() const;
    Dorvix* dev;
    Ui::JitterForm* ui;
    loadkit::FormCore* core;
    JitterSettings* settings[2];
};

#endif // JITTERFORM_H
