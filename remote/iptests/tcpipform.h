#ifndef TCPIPFORM_H
#define TCPIPFORM_H

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

class Dorvix;
struct PingSettings;
struct TraceSettings;
namespace Ui {
class TCPIPForm;
}

// Test form of the ping, trace-route and DNS tests: one tab per test and one
// button row that acts on the tab on show. Edits the PingSettings,
// TraceSettings and dnsHost records of the port on show in place and shows
// the results the protocol object files for it.
class TCPIPForm : public QWidget
{
    Q_OBJECT
public:
    TCPIPForm(Dorvix* dev, QWidget* parent = nullptr);
    ~TCPIPForm() override;

    void retranslate();

signals:
    void gs_cfg(ushort id);
    void start_test(ushort id);

public slots:
    void activate();
    void status_upd();
    void ping_res_rcv(uchar p);
    void trace_res_rcv(uchar p);
    void dns_res_rcv(uchar p);
    void res_rcv(ushort id);
    void cfg_rcv(ushort id);
    void switch_proc(uchar p);

private slots:
    void bStartClicked();
    void bStopClicked();
    void bApplyClicked();
    void bResetClicked();
    void sPageValue(int v);
    void curTabChanged(int v);

protected:
    void changeEvent(QEvent* event) override;

private:
    QList<QStringList> pingSamples() const;
    QList<QStringList> traceSamples() const;
    void loadPingSettings(uchar p);
    void savePingSettings(uchar p);
    void loadTraceSettings(uchar p);
    void saveTraceSettings(uchar p);
    void loadDnsHost(uchar p);
    void saveDnsHost(uchar p);
    void requestSettingsOnce(uchar p);
    void enableButtons();
    void setPortTitles(uchar p);
    void fitToFont();
    // The TestCode of the tab on show: ping, trace or DNS.
    quint8 tabCode() const;

    Dorvix* dev;
    QIcon procIcon;
    QIcon infoIcon;
    QIcon okIcon;
    QIcon emptyIcon;
    Ui::TCPIPForm* ui;
    PingSettings* pingSettings[2];
    TraceSettings* traceSettings[2];
    char* dnsHosts[2];
    // 1 while the port's settings have not been asked for in this connection.
    quint8 requestPending[2] = {1, 1};
};

#endif // TCPIPFORM_H
