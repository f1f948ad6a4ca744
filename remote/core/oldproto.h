#ifndef OLDPROTO_H
#define OLDPROTO_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class Dorvix;

// The one object that talks to the tester: turns the forms' requests and the
// polling ticks into request frames, keeps exactly one in flight with a reply
// time-out, and files every answer into the device model.
class OldProto : public QObject
{
    Q_OBJECT
public:
    explicit OldProto(Dorvix* dev, QObject* parent = nullptr);
    ~OldProto() override;

    // Request encoder: a 263-byte frame, or empty when there is nothing to send.
    QByteArray enc(unsigned char command, unsigned int argument);
    // Reply decoder: files one answer into the device model and announces it.
    void dec(QByteArray* packet);
    // The one way a request enters the queue; an empty packet only sends the
    // next queued request when none is in flight.
    void queueRequest(const QByteArray& packet);

    bool inFlight() const { return replyTimer.isActive(); }
    // The folder a report of the stored file goes into, inside the chosen
    // folder: the tester's name reduced to one safe path component that is
    // not hidden and fits the file system's limit for one name.
    static QString reportFolderName(const QString& fileName);
    static constexpr int MaxFolderNameBytes = 255;
    int queued() const { return sendQueue.size(); }

    // Waits of the reply time-out: first step, then each further step.
    static constexpr int FirstWaitMs = 1000;
    static constexpr int StepWaitMs = 500;
    static constexpr int MaxSteps = 5;
    // Largest stored file a download accepts; no tester file comes near it.
    static constexpr quint32 MaxDownloadSize = 16u * 1024u * 1024u;
    static constexpr int DownloadPiece = 256;

public slots:
    void debug_fpga_rw(uint value);
    void pckt_rcv(QByteArray packet);
    void port_conn(QString name);
    void sock_conn(QString peer);
    void port_disc();
    void sock_disc();
    void disc_qx();
    void upd_status();
    void upd_res();
    void gs_cfg(ushort id);
    void start_test(ushort id);

signals:
    void debug_fpga_rcv(uint value);
    void snd_pckt(QByteArray packet);
    void status_upd();
    void qx_conn();
    void qx_disc();
    void disc_port();
    void disc_sock();
    void cantstart(ushort deviceTest);
    void res_rcv(ushort id);
    void cfg_rcv(ushort id);
    // The tester stopped answering: the link is closed right after this.
    void reply_timeout();

private slots:
    void tQxTmout();

private:
    // Encodes and queues one command; while no link is up the request is
    // dropped before encoding, so nothing is recorded for an answer that
    // cannot come. False when nothing was queued.
    bool request(unsigned char command, unsigned int argument = 0);
    void linkLost();
    void decStatus(const QByteArray& p);
    void decSettings(const QByteArray& p, quint8 command);
    void decResults(const QByteArray& p, quint8 command);
    void decFiles(const QByteArray& p, quint8 command);
    void completeDownload();
    void endDownload(int outcome);

    Dorvix* dev;
    QTimer replyTimer;
    quint8 resultFlag[3] = {0, 0, 0};
    quint32 downloadReceived = 0;
    quint32 downloadSize = 0;
    bool downloadActive = false;
    bool downloadOpening = false; // open request sent, answer not yet in
    QString downloadName;         // the stored file being downloaded
    bool screenshotActive = false;
    QList<QByteArray> sendQueue;
    QList<int> rfcWindowOffsets;
    QList<int> rfcWindowLengths;
    QList<quint8> frlColumns;
    quint64 lastDhcpIp[2] = {0, 0};
    quint64 lastDhcpMask[2] = {0, 0};
    quint64 lastDhcpGateway[2] = {0, 0};
    quint8 attempts = 0;

    friend class OldProtoTestAccess;
};

// Result polling position; lives for the whole program run, across links.
extern quint8 rfcPhase; // 0..4, step of the RFC 2544 results cycle
extern quint8 ptpPage;  // 0..9, next PTP server record to ask for

#endif // OLDPROTO_H
