// The protocol engine and the TCP transport together against the fake tester
// over a real loopback socket, plus the engine's command mappings over a
// direct in-process link.
#include <QtTest>
#include <QElapsedTimer>

#include "devpacket.h"
#include "dorvix.h"
#include "fakedevice.h"
#include "faketester.h"
#include "loopback.h"
#include "oldproto.h"
#include "tcpsocket.h"
#include "testerrig.h"
#include "testids.h"

namespace {

// Every message since the last init is kept here; the tests look for exact "Proto:" lines.
QStringList logLines;

// Non-debug messages are also printed to stderr, so warnings stay visible while debug lines are
// only captured.
void captureLog(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    logLines << msg;
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

// "cmd b2 b3 b4" of a request frame, as hex, for compact expectations.
QString head(const QByteArray& frame, int bytes = 4)
{
    // Byte 0 of the frame is skipped, and the next bytes are returned as space-separated hex: a
    // frame with 0x3e, 0x01, 0x00 after its first byte gives "3e 01 00".
    return QString::fromLatin1(frame.mid(1, bytes).toHex(' '));
}

// The engine wired to a FakeDevice without a socket: every request is
// answered on the next event-loop turn, as a transport would.
struct DirectLink {
    Dorvix dev;
    // dev is declared before proto, so it is already constructed when proto is given its address.
    OldProto proto{&dev};
    FakeDevice fake;
    // Every frame the engine emitted, in the order it was sent.
    QList<QByteArray> sent;

    DirectLink()
    {
        // A link type of 2 is TCP, as in discQxByLinkType's rows, so the engine treats the link as
        // up.
        dev.linkType = 2;
        // A download that runs to its end must not open the "created" box here.
        QObject::disconnect(&dev.reportWriter, nullptr, &dev, nullptr);
        // A frame the fake does not answer gets nothing back, so that request stays in flight.
        QObject::connect(&proto, &OldProto::snd_pckt, &proto, [this](const QByteArray& frame) {
            sent << frame;
            const QByteArray answer = fake.answer(frame);
            if (!answer.isEmpty())
                QMetaObject::invokeMethod(&proto, "pckt_rcv", Qt::QueuedConnection, Q_ARG(QByteArray, answer));
        });
    }
    // QTRY_VERIFY returns only from settle itself, so a timeout here is recorded as a failure
    // while the calling test carries on.
    void settle() { QTRY_VERIFY(!proto.inFlight() && proto.queued() == 0); }
    QStringList heads(int bytes = 4) const
    {
        QStringList out;
        for (const QByteArray& f : sent)
            out << head(f, bytes);
        return out;
    }
};

// The main window's wiring, on a fresh loopback address per test.
struct TcpLink : TesterRig {
    explicit TcpLink(const char* address) : TesterRig(QString::fromLatin1(address)) {}
};

} // namespace

class tst_OldProto : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void connectAndFirstRequests();
    void statusPollingEverySecond();
    void oneRequestInFlightUnderLoad();
    void timeoutClosesLink();
    void answerDuringSteps();
    void linkLossStopsReplyTimer();
    void noLinkDropsRequests();
    void noLinkEndsTransfers_data();
    void noLinkEndsTransfers();
    void unaskableDownloadEndsAtOnce();
    void discQxByLinkType_data();
    void discQxByLinkType();
    void misbehavingTester_data();
    void misbehavingTester();
    void peerCloseStopsPolling();
    void connectTimeout();

    void gsCfg_data();
    void gsCfg();
    void startTest_data();
    void startTest();
    void resultPolling_data();
    void resultPolling();
    void rfcCycle();
    void ptpCycle();
    void twoRequestsQueueInOrder();

private:
    QtMessageHandler oldHandler = nullptr;
};

// rfcPhase and ptpPage are reset so that rfcCycle and ptpCycle each start from their first step,
// whichever test ran before.
void tst_OldProto::init()
{
    logLines.clear();
    oldHandler = qInstallMessageHandler(captureLog);
    rfcPhase = 0;
    ptpPage = 0;
}

void tst_OldProto::cleanup()
{
    qInstallMessageHandler(oldHandler);
}

void tst_OldProto::connectAndFirstRequests()
{
    TcpLink link("127.0.20.1");
    QX_VERIFY_LISTENING(link.tester);
    QSignalSpy conn(&link.proto, SIGNAL(qx_conn()));
    QSignalSpy status(&link.proto, SIGNAL(status_upd()));
    link.sock.conn_sock(link.host);
    QVERIFY(conn.wait(5000));
    // On connecting, three requests go out: command 00, then the interface reads for A and B.
    QTRY_COMPARE(link.tester.requests.size(), 3);
    QCOMPARE(head(link.tester.requests[0], 3), QString("00 00 00"));
    QCOMPARE(head(link.tester.requests[1], 3), QString("3e 00 00")); // 62, interface A
    QCOMPARE(head(link.tester.requests[2], 3), QString("3e 01 00")); // 62, interface B
    QCOMPARE(link.dev.linkType, 2u);
    QCOMPARE(link.dev.connected, quint8(1));
    // The serial number and release name are the values the fake tester reports.
    QCOMPARE(link.dev.serialNumber, quint16(1234));
    QCOMPARE(link.dev.releaseName, QString("1.17f"));
    QCOMPARE(conn.size(), 1);
    QVERIFY(status.size() >= 1);
    // The status timer is started by the connection itself.
    QVERIFY(link.dev.statusTimer.isActive());
    QTRY_VERIFY(!link.proto.inFlight());
    // A count of zero means the fake never received a request while an earlier one was still
    // unanswered.
    QCOMPARE(link.tester.overlapCount(), 0);
}

void tst_OldProto::statusPollingEverySecond()
{
    TcpLink link("127.0.20.2");
    QX_VERIFY_LISTENING(link.tester);
    // With the traffic form shown, each tick also asks for the traffic results.
    link.dev.shownForm = FormTraffic;
    QElapsedTimer clock;
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    clock.start();
    QCOMPARE(link.dev.statusTimer.interval(), 1000);
    // Two ticks: each asks for the status, then the traffic results.
    QTRY_VERIFY_WITH_TIMEOUT(link.tester.requests.size() >= 7, 5000);
    // The second tick cannot come much before 2 s, so 1.5 s leaves room for timer slack while
    // still ruling out ticks faster than once a second.
    QVERIFY(clock.elapsed() >= 1500);
    const QList<quint8> cmds = link.tester.commands();
    // mid(3, 4) skips the three requests made while connecting.
    QCOMPARE(cmds.mid(3, 4), (QList<quint8>{CmdStatus, CmdTrafficResults, CmdStatus, CmdTrafficResults}));
    QCOMPARE(link.tester.overlapCount(), 0);
}

void tst_OldProto::oneRequestInFlightUnderLoad()
{
    TcpLink link("127.0.20.3");
    QX_VERIFY_LISTENING(link.tester);
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    // The timer is stopped so that only this test's requests reach the fake.
    link.dev.stopStatusTimer();
    QTRY_VERIFY(!link.proto.inFlight());
    const int before = link.tester.requests.size();
    for (int i = 0; i < 20; ++i)
        link.tester.script(i % 3 ? FakeTester::Answer : FakeTester::Delay, 15);
    link.dev.shownForm = FormStats;
    for (int i = 0; i < 5; ++i) {
        link.proto.upd_status();
        link.proto.upd_res();     // four counter requests
    }
    // The engine sends one request at a time, so the rest must be waiting in the queue.
    QVERIFY(link.proto.queued() > 0);
    QTRY_VERIFY(!link.proto.inFlight() && link.proto.queued() == 0);
    // Five status requests plus five times four counter requests makes 25.
    QCOMPARE(link.tester.requests.size() - before, 25);
    QCOMPARE(link.tester.overlapCount(), 0);
}

void tst_OldProto::timeoutClosesLink()
{
    TcpLink link("127.0.20.4");
    QX_VERIFY_LISTENING(link.tester);
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    link.dev.stopStatusTimer();
    QTRY_VERIFY(!link.proto.inFlight());
    QSignalSpy disc(&link.proto, SIGNAL(qx_disc()));
    // The fake swallows the next request and never answers it.
    link.tester.script(FakeTester::Drop);
    logLines.clear();
    QElapsedTimer clock;
    clock.start();
    link.proto.upd_status();
    QVERIFY(disc.wait(6000));
    const qint64 elapsed = clock.elapsed();
    // 1000 ms and five 500 ms steps; coarse timers may fire up to 5% early.
    QVERIFY2(elapsed >= 3300 && elapsed < 5000, qPrintable(QString::number(elapsed)));
    QStringList steps;
    for (const QString& l : logLines)
        if (l.startsWith("Proto: attempt") || l.startsWith("Proto: the tester did not answer"))
            steps << l;
    // One line is logged for each of the five waits, then the closing line.
    QCOMPARE(steps, (QStringList{"Proto: attempt 1", "Proto: attempt 2", "Proto: attempt 3",
                                 "Proto: attempt 4", "Proto: attempt 5",
                                 "Proto: the tester did not answer within 3.5 s; the connection is closed."}));
    // The time-out takes the whole link down: not connected, link type 0, status timer stopped and
    // queue emptied.
    QCOMPARE(link.dev.connected, quint8(0));
    QCOMPARE(link.dev.linkType, 0u);
    QVERIFY(!link.dev.statusTimer.isActive());
    QCOMPARE(link.proto.queued(), 0);
}

void tst_OldProto::answerDuringSteps()
{
    TcpLink link("127.0.20.5");
    QX_VERIFY_LISTENING(link.tester);
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    link.dev.stopStatusTimer();
    QTRY_VERIFY(!link.proto.inFlight());
    QSignalSpy disc(&link.proto, SIGNAL(qx_disc()));
    QSignalSpy status(&link.proto, SIGNAL(status_upd()));
    // 1300 ms is past the first 1000 ms wait, so "attempt 1" is logged, but well inside the 3.5 s
    // limit.
    link.tester.script(FakeTester::Delay, 1300);
    logLines.clear();
    link.proto.upd_status();
    // The second request waits in the queue behind the delayed one.
    link.proto.upd_status();
    QVERIFY(status.wait(3000));
    QVERIFY(logLines.contains("Proto: attempt 1"));
    for (const QString& l : logLines)
        QVERIFY2(!l.startsWith("Proto: the tester did not answer"), qPrintable(l));
    // The wait ended; the second request goes out and is answered at once.
    QTRY_COMPARE(status.size(), 2);
    QTRY_VERIFY(!link.proto.inFlight());
    QCOMPARE(disc.size(), 0);
    QCOMPARE(link.dev.connected, quint8(1));
    QCOMPARE(link.tester.overlapCount(), 0);
}

// A request in flight when the link drops must not close a new link later.
void tst_OldProto::linkLossStopsReplyTimer()
{
    TcpLink link("127.0.20.6");
    QX_VERIFY_LISTENING(link.tester);
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    link.dev.stopStatusTimer();
    QTRY_VERIFY(!link.proto.inFlight());
    link.tester.script(FakeTester::Drop);
    link.proto.upd_status();
    // The dropped request stays in flight, so its reply timer is running when the link goes.
    QVERIFY(link.proto.inFlight());
    link.proto.disc_qx();
    QTRY_COMPARE(link.dev.linkType, 0u);
    // The link loss clears the request in flight as well as the link type.
    QVERIFY(!link.proto.inFlight());
    QTRY_VERIFY(!link.tester.hasClient());

    QSignalSpy disc(&link.proto, SIGNAL(qx_disc()));
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    link.dev.stopStatusTimer();
    // Longer than the old request's whole time-out.
    QTest::qWait(3800);
    // No disconnect means the old request's timer did not fire on the new link.
    QCOMPARE(disc.size(), 0);
    QCOMPARE(link.dev.connected, quint8(1));
}

void tst_OldProto::noLinkDropsRequests()
{
    // This Dorvix never gets a link, so every request finds the link down.
    Dorvix dev;
    OldProto proto(&dev);
    QSignalSpy sent(&proto, SIGNAL(snd_pckt(QByteArray)));
    proto.upd_status();
    proto.gs_cfg(0x0005);
    proto.start_test(0x0005);
    QCOMPARE(sent.size(), 0);
    QVERIFY(!proto.inFlight());
    QCOMPARE(proto.queued(), 0);
    // The drop is logged with exactly this text.
    QVERIFY(logLines.contains("Proto: no link, request 0 dropped"));
}

// A screenshot or download asked for without a link ends at once, so the
// form that started it does not wait for an end that never comes; on the
// next link the same transfer runs to its end.
void tst_OldProto::noLinkEndsTransfers_data()
{
    // requests is the number of frames with that command over a whole successful transfer: 300
    // screenshot pieces, or a single open.
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("requests"); // of that command for the whole transfer
    QTest::newRow("screenshot") << int(FileScreenshot) << int(CmdScreenshot) << 300;
    QTest::newRow("report download") << int(FileReportDownload) << int(CmdReportOpen) << 1;
}

void tst_OldProto::noLinkEndsTransfers()
{
    QFETCH(int, op);
    QFETCH(int, command);
    QFETCH(int, requests);
    QTemporaryDir tmp;
    DirectLink link;
    // sock_disc marks the link as down before the transfer is asked for.
    link.proto.sock_disc();
    link.dev.screenPath = tmp.filePath("shot.png");
    link.dev.fileName = "RESULT_0612";
    link.dev.reportDir = tmp.path();
    // A screenshot reports its PNG path, a download its file name.
    const QString detail = op == FileScreenshot ? link.dev.screenPath : link.dev.fileName;
    QSignalSpy ended(&link.dev, SIGNAL(transferEnded(uchar, int, QString)));
    const ushort id = ushort(TestFiles | op << 8);
    link.proto.start_test(id);
    // Checking without a wait shows the end is signalled before start_test returns.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0][0].value<uchar>(), uchar(op));
    QCOMPARE(ended[0][1].toInt(), int(Dorvix::TransferNoLink));
    QCOMPARE(ended[0][2].toString(), detail);
    QVERIFY(link.sent.isEmpty());

    // The empty host name is enough for this in-process link; the requests sent on connecting are
    // answered before the transfer starts again.
    link.proto.sock_conn(QString());
    link.settle();
    link.proto.start_test(id);
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.size(), 2);
    QCOMPARE(ended[1][1].toInt(), int(Dorvix::TransferDone));
    QCOMPARE(ended[1][2].toString(), detail);
    int asked = 0;
    for (const QByteArray& frame : qAsConst(link.sent))
        asked += quint8(frame[1]) == command;
    QCOMPARE(asked, requests);
    // This waits for the report thread to finish before the link and the temporary folder are
    // destroyed.
    link.dev.reportWriter.wait();
}

// A download whose name no request can hold ends at once and says so,
// rather than as a refusal the tester never made; the next one runs.
void tst_OldProto::unaskableDownloadEndsAtOnce()
{
    QTemporaryDir tmp;
    DirectLink link;
    link.proto.sock_conn(QString());
    link.settle();
    // The frames sent on connecting are cleared, so the isEmpty check below sees only the
    // download.
    link.sent.clear();
    link.dev.reportDir = tmp.path();
    // The Ns are ASCII, one byte each, so the name is exactly one byte over the limit.
    const QString tooLong(DevPacket::MaxNameBytes + 1, QLatin1Char('N'));
    link.dev.fileName = tooLong;
    QSignalSpy ended(&link.dev, SIGNAL(transferEnded(uchar, int, QString)));
    const ushort id = ushort(TestFiles | FileReportDownload << 8);
    link.proto.start_test(id);
    // The end is signalled before start_test returns, and nothing is sent.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0][1].toInt(), int(Dorvix::TransferNotAsked));
    QCOMPARE(ended[0][2].toString(), tooLong);
    QVERIFY(link.sent.isEmpty());

    link.dev.fileName = QStringLiteral("RESULT_0612");
    link.proto.start_test(id);
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended[1][1].toInt(), int(Dorvix::TransferDone));
    link.dev.reportWriter.wait();
}

// The user's Disconnect closes the link that is up, and nothing without one.
void tst_OldProto::discQxByLinkType_data()
{
    // A link type of 0 means no link, 1 a COM port and 2 TCP. ports and sockets are how many
    // disc_port and disc_sock signals disc_qx should emit.
    QTest::addColumn<quint32>("linkType");
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("sockets");
    QTest::newRow("no link") << 0u << 0 << 0;
    QTest::newRow("COM port") << 1u << 1 << 0;
    QTest::newRow("TCP") << 2u << 0 << 1;
}

void tst_OldProto::discQxByLinkType()
{
    QFETCH(quint32, linkType);
    QFETCH(int, ports);
    QFETCH(int, sockets);
    Dorvix dev;
    OldProto proto(&dev);
    dev.linkType = linkType;
    QSignalSpy port(&proto, SIGNAL(disc_port()));
    QSignalSpy sock(&proto, SIGNAL(disc_sock()));
    QSignalSpy disc(&proto, SIGNAL(qx_disc()));
    QSignalSpy status(&proto, SIGNAL(status_upd()));
    proto.disc_qx();
    QCOMPARE(port.size(), ports);
    QCOMPARE(sock.size(), sockets);
    // Link loss itself comes from the transport's disconnect signal.
    QCOMPARE(disc.size(), 0);
    QCOMPARE(status.size(), 0);
    // disc_qx only asks the transport to close; it leaves the link type as it was.
    QCOMPARE(dev.linkType, linkType);
}

void tst_OldProto::misbehavingTester_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("param");
    QTest::addColumn<bool>("staysUp");
    // Split sends the answer in pieces: 200 bytes and then the other 61, or 7 bytes at a time.
    // Duplicate puts two answers in one write. Only Close is expected to take the link down.
    QTest::newRow("split 200+61") << int(FakeTester::Split) << 200 << true;
    QTest::newRow("split in 7s") << int(FakeTester::Split) << 7 << true;
    QTest::newRow("two answers merged") << int(FakeTester::Duplicate) << 0 << true;
    QTest::newRow("garbage") << int(FakeTester::Garbage) << 0 << true;
    QTest::newRow("close") << int(FakeTester::Close) << 0 << false;
}

void tst_OldProto::misbehavingTester()
{
    QFETCH(int, behaviour);
    QFETCH(int, param);
    QFETCH(bool, staysUp);
    static int n = 10;
    const QByteArray address = "127.0.21." + QByteArray::number(++n);
    TcpLink link(address.constData());
    QX_VERIFY_LISTENING(link.tester);
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    link.dev.stopStatusTimer();
    QTRY_VERIFY(!link.proto.inFlight());
    QSignalSpy disc(&link.proto, SIGNAL(qx_disc()));
    QSignalSpy status(&link.proto, SIGNAL(status_upd()));
    link.tester.script(FakeTester::Behaviour(behaviour), param);
    link.proto.upd_status();
    if (!staysUp) {
        QVERIFY(disc.wait(2000));
        QCOMPARE(link.dev.connected, quint8(0));
        // Once the link is closed, the transport stops polling.
        QVERIFY(!link.sock.polling());
        return;
    }
    // Later requests are still answered, one at a time.
    for (int i = 0; i < 3; ++i)
        link.proto.upd_status();
    QTRY_VERIFY(!link.proto.inFlight() && link.proto.queued() == 0);
    QVERIFY(status.size() >= 3);
    QCOMPARE(disc.size(), 0);
    QCOMPARE(link.tester.overlapCount(), 0);
}

void tst_OldProto::peerCloseStopsPolling()
{
    TcpLink link("127.0.20.7");
    QX_VERIFY_LISTENING(link.tester);
    QSignalSpy sockDisc(&link.sock, SIGNAL(sock_disc()));
    QSignalSpy received(&link.sock, SIGNAL(pckt_rcv(QByteArray)));
    link.sock.conn_sock(link.host);
    QTRY_COMPARE(link.dev.connected, quint8(1));
    link.dev.stopStatusTimer();
    QTRY_VERIFY(!link.proto.inFlight());
    // With the request unanswered, the socket keeps polling for an answer.
    link.tester.script(FakeTester::Drop);
    link.proto.upd_status();
    QTRY_VERIFY(link.sock.polling());
    const int got = received.size();
    link.tester.closeClient();
    QVERIFY(sockDisc.wait(2000));
    QVERIFY(!link.sock.polling());
    QVERIFY(!link.sock.connectedNow());
    // No packet is delivered after the peer closed.
    QCOMPARE(received.size(), got);
}

void tst_OldProto::connectTimeout()
{
    TcpSocket sock;
    QSignalSpy disc(&sock, SIGNAL(sock_disc()));
    QSignalSpy conn(&sock, SIGNAL(sock_conn(QString)));
    QSignalSpy fault(&sock, SIGNAL(sock_fault(int)));
    // ClosedAddress reserves an address on which nothing accepts connections.
    ClosedAddress closed;
    QVERIFY2(closed.reserve(QHostAddress(QStringLiteral("127.0.22.1"))), qPrintable(closed.errorString()));
    QElapsedTimer clock;
    clock.start();
    sock.conn_sock(closed.address().toString()); // nothing listens there: refused, told at once with its reason
    QVERIFY(disc.wait(6000));
    // The refusal is reported well before the connect time-out would fire.
    QVERIFY2(clock.elapsed() < 2800, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(conn.size(), 0);
    // The fault is reported exactly once, with the Refused reason.
    QCOMPARE(fault.size(), 1);
    QCOMPARE(fault.at(0).at(0).toInt(), int(TcpSocket::Refused));
    // Only once: the connect time-out does not report it again.
    QTest::qWait(TcpSocket::ConnectTimeoutMs + 200);
    QCOMPARE(disc.size(), 1);
}

// Each row gives the id, dev.process and the leading bytes of each request expected. "multi"
// queues two requests, 0x50 and then 0x51. Codes 12 and 2 queue nothing.
void tst_OldProto::gsCfg_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("process");
    QTest::addColumn<QStringList>("heads");
    QTest::newRow("loopback read") << 0x0000 << 0 << QStringList{"32 00 00"};
    QTest::newRow("rfc write B") << 0x0101 << 1 << QStringList{"43 01 01"};
    QTest::newRow("ping") << 0x0004 << 0 << QStringList{"33 00 00"};
    QTest::newRow("traffic") << 0x0005 << 0 << QStringList{"3d 00 00"};
    QTest::newRow("trace") << 0x0006 << 0 << QStringList{"34 00 00"};
    QTest::newRow("jitter write") << 0x0107 << 0 << QStringList{"35 00 01"};
    QTest::newRow("bert") << 0x0008 << 0 << QStringList{"46 00 00"};
    QTest::newRow("dns") << 0x0009 << 0 << QStringList{"49 00 00"};
    QTest::newRow("oam") << 0x000A << 0 << QStringList{"4e 00 00"};
    QTest::newRow("multi") << 0x000B << 0 << QStringList{"50 00 00", "51 00 00"};
    QTest::newRow("ptp") << 0x000F << 0 << QStringList{"53 00 00"};
    QTest::newRow("iface B read") << 0x4010 << 0 << QStringList{"3e 01 00"};
    QTest::newRow("iface RC write") << 0x8110 << 1 << QStringList{"3e 02 01"};
    QTest::newRow("stats auto reset") << 0x0011 << 0 << QStringList{"3a 00"};
    QTest::newRow("file list") << 0x0112 << 0 << QStringList{"2d"};
    QTest::newRow("code 12") << 0x000C << 0 << QStringList{};
    QTest::newRow("code 2") << 0x0002 << 0 << QStringList{};
}

void tst_OldProto::gsCfg()
{
    QFETCH(int, id);
    QFETCH(int, process);
    QFETCH(QStringList, heads);
    DirectLink link;
    link.dev.process = quint8(process);
    link.proto.gs_cfg(ushort(id));
    link.settle();
    // Only the requests the id queues: a file list goes on by itself.
    QStringList got;
    // Only as many frames as expected are compared. Each expected head sets how many bytes to
    // show: "3e 01 00" has two blanks, so three bytes.
    for (int i = 0; i < qMin(heads.size(), link.sent.size()); ++i)
        got << head(link.sent[i], heads[i].count(' ') + 1);
    QCOMPARE(got, heads);
    if (heads.isEmpty())
        QVERIFY(link.sent.isEmpty());
}

// portState marks a test as already running on that process. The same id then stops it instead of
// starting it: "cable" sends byte 01, and "cable stop", with state 0x4, sends 00. Ids 0x0512,
// 0x000D and 0x0010 send nothing.
void tst_OldProto::startTest_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("process");
    QTest::addColumn<quint32>("portState");
    QTest::addColumn<QStringList>("heads");
    QTest::newRow("traffic A->B") << 0x0005 << 0 << 0u << QStringList{"45 00 00", "3c 00 01 03"};
    QTest::newRow("traffic A->A") << 0x0105 << 0 << 0u << QStringList{"45 00 01", "3c 00 01 03"};
    QTest::newRow("traffic B->A") << 0x0005 << 1 << 0u << QStringList{"45 01 00", "3c 01 01 03"};
    QTest::newRow("traffic stop") << 0x0F05 << 0 << 0x20u << QStringList{"3c 00 00 03"};
    QTest::newRow("rfc") << 0x0001 << 0 << 0u << QStringList{"45 00 00", "3c 00 01 01"};
    QTest::newRow("jitter stop") << 0x0F07 << 0 << 0x80u << QStringList{"3c 00 00 06"};
    QTest::newRow("multi A->A") << 0x010B << 0 << 0u << QStringList{"45 00 01", "3c 00 01 0a"};
    QTest::newRow("bert") << 0x0108 << 0 << 0u << QStringList{"45 00 01", "3c 00 01 02"};
    QTest::newRow("bert stop") << 0x0F08 << 0 << 0x100u << QStringList{"45 00 0f", "3c 00 00 02"};
    QTest::newRow("dns while set") << 0x0009 << 0 << 0x200u << QStringList{"45 00 00", "3c 00 01 08"};
    QTest::newRow("oam start") << 0x010A << 0 << 0u << QStringList{"45 00 01", "3c 00 01 09"};
    QTest::newRow("oam stop") << 0x000A << 0 << 0x400u << QStringList{"45 00 01", "3c 00 00 09"};
    QTest::newRow("ptp") << 0x000F << 0 << 0u << QStringList{"45 00 00", "3c 00 01 0b"};
    QTest::newRow("cable") << 0x0002 << 0 << 0u << QStringList{"3c 00 01 07"};
    QTest::newRow("cable stop") << 0x0002 << 0 << 0x4u << QStringList{"3c 00 00 07"};
    QTest::newRow("ping") << 0x0004 << 1 << 0u << QStringList{"3c 01 01 04"};
    QTest::newRow("trace") << 0x0006 << 0 << 0u << QStringList{"3c 00 01 05"};
    QTest::newRow("loopback level 3") << 0x0300 << 0 << 0u << QStringList{"45 00 05"};
    QTest::newRow("transit on") << 0x0803 << 0 << 0u << QStringList{"45 00 08"};
    QTest::newRow("stats reset") << 0x0011 << 0 << 0u << QStringList{"44"};
    QTest::newRow("screenshot") << 0x0012 << 0 << 0u << QStringList{"20 00 00 00"};
    QTest::newRow("download") << 0x0112 << 0 << 0u << QStringList{"2a"};
    QTest::newRow("save") << 0x0212 << 0 << 0u << QStringList{"4b"};
    QTest::newRow("load") << 0x0312 << 0 << 0u << QStringList{"4c"};
    QTest::newRow("delete") << 0x0412 << 0 << 0u << QStringList{"4d"};
    QTest::newRow("file op 5") << 0x0512 << 0 << 0u << QStringList{};
    QTest::newRow("y1564") << 0x000D << 0 << 0u << QStringList{};
    QTest::newRow("iface") << 0x0010 << 0 << 0u << QStringList{};
}

void tst_OldProto::startTest()
{
    QFETCH(int, id);
    QFETCH(int, process);
    QFETCH(quint32, portState);
    QFETCH(QStringList, heads);
    DirectLink link;
    // The fake is given the same port state, so its answers agree with the engine's view.
    link.fake.status.portState[process] = portState; // the fake's state follows the run command
    link.dev.process = quint8(process);
    link.dev.portState[process] = portState;
    // The file operations in the table need a name to send.
    link.dev.fileName = "SETUP1";
    link.proto.start_test(ushort(id));
    // Only the start: later answers (file lists) may chain further requests.
    QTRY_VERIFY(link.sent.size() >= heads.size());
    link.settle();
    QStringList got;
    for (int i = 0; i < heads.size(); ++i)
        got << head(link.sent[i], heads[i].count(' ') + 1);
    QCOMPARE(got, heads);
    if (heads.isEmpty())
        QVERIFY(link.sent.isEmpty());
}

// The form shown picks which results are polled. modelB cuts the statistics to the first port. The
// interface form polls only when DHCP is on, and then reads all three interfaces.
void tst_OldProto::resultPolling_data()
{
    QTest::addColumn<quint32>("shownForm");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QStringList>("heads");
    QTest::newRow("cable") << quint32(FormCable) << false << false << QStringList{"39 00"};
    QTest::newRow("ping") << quint32(FormPing) << false << false << QStringList{"36 00"};
    QTest::newRow("trace") << quint32(FormTrace) << false << false << QStringList{"37 00"};
    QTest::newRow("traffic") << quint32(FormTraffic) << false << false << QStringList{"3f 00"};
    QTest::newRow("jitter") << quint32(FormJitter) << false << false << QStringList{"38 00"};
    QTest::newRow("bert") << quint32(FormBert) << false << false << QStringList{"48 00"};
    QTest::newRow("dns") << quint32(FormDns) << false << false << QStringList{"4a 00"};
    QTest::newRow("oam") << quint32(FormOam) << false << false << QStringList{"4f 00"};
    QTest::newRow("multi") << quint32(FormMulti) << false << false << QStringList{"5b 00", "5c 00"};
    QTest::newRow("iface dhcp") << quint32(FormIface) << false << true
                                << QStringList{"3e 00 00", "3e 01 00", "3e 02 00"};
    QTest::newRow("iface static") << quint32(FormIface) << false << false << QStringList{};
    QTest::newRow("stats") << quint32(FormStats) << false << false
                           << QStringList{"30 00", "31 00", "30 01", "31 01"};
    QTest::newRow("stats single port") << quint32(FormStats) << true << false << QStringList{"30 00", "31 00"};
    QTest::newRow("loopback") << quint32(FormLoopback) << false << false << QStringList{};
    QTest::newRow("transit") << quint32(FormTransit) << false << false << QStringList{};
    QTest::newRow("files") << quint32(FormFiles) << false << false << QStringList{};
    QTest::newRow("none") << 0u << false << false << QStringList{};
}

void tst_OldProto::resultPolling()
{
    QFETCH(quint32, shownForm);
    QFETCH(bool, modelB);
    QFETCH(bool, dhcp);
    QFETCH(QStringList, heads);
    DirectLink link;
    link.dev.shownForm = shownForm;
    link.dev.modelB = modelB;
    // DHCP is set on the first interface only, yet all three interfaces are read.
    link.dev.testState.iface[0].dhcp = dhcp;
    link.proto.upd_res();
    link.settle();
    QStringList got;
    for (int i = 0; i < link.sent.size(); ++i)
        got << head(link.sent[i], heads.value(i).count(' ') + 1);
    QCOMPARE(got, heads);
}

void tst_OldProto::rfcCycle()
{
    DirectLink link;
    link.dev.shownForm = FormRfc;
    for (int tick = 0; tick < 6; ++tick) {
        link.proto.upd_res();
        link.settle();
    }
    // Six ticks send one request each; the sixth starts the cycle again with the same request as
    // the first.
    QCOMPARE(link.heads(10), (QStringList{
        "40 00 00 00 00 00 20 00 00 00", "40 00 20 00 00 00 80 00 00 00",
        "40 00 a0 00 00 00 c0 00 00 00", "40 00 60 01 00 00 60 00 00 00",
        "41 00 00 00 00 00 00 00 00 00", "40 00 00 00 00 00 20 00 00 00"}));
}

void tst_OldProto::ptpCycle()
{
    DirectLink link;
    link.dev.shownForm = FormPtp;
    for (int tick = 0; tick < 6; ++tick) {
        link.proto.upd_res();
        link.settle();
    }
    // Each tick sends two page requests, so six ticks run through pages 0 to 9 and then start
    // again at 0 and 1.
    QCOMPARE(link.heads(3), (QStringList{"54 00 00", "54 00 01", "54 00 02", "54 00 03", "54 00 04",
                                         "54 00 05", "54 00 06", "54 00 07", "54 00 08", "54 00 09",
                                         "54 00 00", "54 00 01"}));
}

void tst_OldProto::twoRequestsQueueInOrder()
{
    DirectLink link;
    QSignalSpy cfg(&link.proto, SIGNAL(cfg_rcv(ushort)));
    link.proto.gs_cfg(0x0005);
    link.proto.gs_cfg(0x0007);
    // The first request is in flight and the second waits in the queue.
    QVERIFY(link.proto.inFlight());
    QCOMPARE(link.proto.queued(), 1);
    // Only the first frame has been sent before the event loop runs.
    QCOMPARE(link.sent.size(), 1);
    link.settle();
    // The frames go out in the order they were asked for, and cfg_rcv reports the ids in that same
    // order.
    QCOMPARE(link.heads(1), (QStringList{"3d", "35"}));
    QCOMPARE(cfg.size(), 2);
    QCOMPARE(cfg[0][0].value<ushort>(), ushort(0x0005));
    QCOMPARE(cfg[1][0].value<ushort>(), ushort(0x0007));
}

// The engine tests run with a core application only, without a GUI.
QTEST_GUILESS_MAIN(tst_OldProto)
#include "tst_oldproto.moc"
