#ifndef TRAFFICFORM_H
#define TRAFFICFORM_H

#include <QList>
#include <QStringList>
#include <QWidget>

class Dorvix;
namespace loadkit {
class FormCore;
}
struct TrafficSettings;
namespace Ui {
class TrafficForm;
}

// Test form of the traffic test: frames of one length at a constant rate
// from the port on show, back into it (A->A) or into the other port (A->B).
// Edits the port's TrafficSettings in place and shows its TrafficResults.
class TrafficForm : public QWidget
{
    Q_OBJECT
public:
    TrafficForm(Dorvix* dev, QWidget* parent = nullptr);
    ~TrafficForm() override;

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
    void durChanged(const QString& text);

private:
    QList<QStringList> resultSamples() const;
    Dorvix* dev;
    Ui::TrafficForm* ui;
    loadkit::FormCore* core;
    TrafficSettings* settings[2];
    // The "Load" row shows the rate of the last start: filled once per start.
    bool loadRowPending = true;
};

#endif // TRAFFICFORM_H
