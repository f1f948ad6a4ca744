#ifndef RFCFORM_H
#define RFCFORM_H

#include <QList>
#include <QStringList>
#include <QWidget>

class Dorvix;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;
struct RfcSettings;
namespace loadkit {
class FormCore;
}
namespace Ui {
class RfcForm;
}

// Test form of the RFC 2544 benchmark: throughput, latency, frame loss and
// back-to-back over up to eight frame sizes, from the port on show back into
// it (A->A) or into the other port (A->B). Edits the port's RfcSettings in
// place and shows its RfcResults in four tables.
class RfcForm : public QWidget
{
    Q_OBJECT
public:
    RfcForm(Dorvix* dev, QWidget* parent = nullptr);
    ~RfcForm() override;

    void loadSettings(uchar port);
    void saveSettings(uchar port);
    void retranslate();
    // "98.5 Mbps", "250 Kbps", "500 Bps": a rate given in Mbps.
    QString rateText(float mbps) const;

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
    void bStartXXClicked();
    void bStartXYClicked();
    void bStopClicked();
    void bApplyClicked();
    void bDefaultClicked();
    void bResetClicked();
    void sFrlsnumValue(int value);
    void cf1Clicked(bool checked);
    void cf2Clicked(bool checked);
    void cf3Clicked(bool checked);
    void cf4Clicked(bool checked);
    void cf5Clicked(bool checked);
    void cf6Clicked(bool checked);
    void cf7Clicked(bool checked);
    void cf8Clicked(bool checked);

private:
    void fillStatusNames();
    // The status word of a result row; a code with no word shows a neutral mark.
    QString statusText(quint8 code) const;
    void frameClicked(int entry, bool checked);
    QList<QTableWidget*> tables() const;
    QList<QStringList> samplesOf(const QTableWidget* table) const;

    QStringList statusNames;
    Dorvix* dev;
    Ui::RfcForm* ui;
    RfcSettings* settings[2];
    QList<QCheckBox*> frameChecks;
    QList<QSpinBox*> frameSizes;  // sf1..sf8
    QList<QLabel*> loadLabels;    // user-load labels, one per entry
    QList<QSpinBox*> userLoads;   // user-load boxes, one per entry
    loadkit::FormCore* core;
};

#endif // RFCFORM_H
