#ifndef MULTIFORM_H
#define MULTIFORM_H

#include <QList>
#include <QStringList>
#include <QWidget>

class Dorvix;
namespace loadkit {
class FormCore;
}
struct MultiSettings;
namespace Ui {
class MultiForm;
}

// Test form of the multistream test: up to ten streams at once, each with
// its own header, rate and length, from the port on show back into it
// (A->A) or into the other port (A->B). Edits the port's MultiSettings in
// place one stream at a time and shows one stream of its MultiResults.
class MultiForm : public QWidget
{
    Q_OBJECT
public:
    MultiForm(Dorvix* dev, QWidget* parent = nullptr);
    ~MultiForm() override;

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
    void sStreamSettingsChanged(int stream);
    void sStreamResChanged(int stream);
    void sRateChanged(int value);
    void durChanged(const QString& text);

private:
    QList<QStringList> resultSamples() const;
    Dorvix* dev;
    Ui::MultiForm* ui;
    loadkit::FormCore* core;
    MultiSettings* settings[2];
    int settingsStream = 0; // stream in the settings group, 0..9
    int resultsStream = 0;  // stream in the result table, 0..9
};

#endif // MULTIFORM_H
