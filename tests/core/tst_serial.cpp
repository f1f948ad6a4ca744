/*
 * Drives Serial against a pseudo-terminal pair. The Serial instance holds the slave end, while the
 * test plays the tester on the other side: testerRead and testerWrite move raw bytes, and
 * slaveQueued shows what Serial has not yet read. init connects a fresh Serial for each test
 * function and cleanup tears it down, so every case starts on an open, empty line. The cases check
 * the line settings, refused connects, which requests are dropped, and how incoming bytes are cut
 * into answers across polls, all observed through the port_conn, port_disc and pckt_rcv signals.
 */
#include <QtTest>

#include <memory>

#include <termios.h>

#include "crc8.h"
#include "ptypair.h"
#include "qxserialport.h"
#include "serial.h"

namespace {

// A frame is a start byte, a command byte, 260 field bytes, and a check byte at index 262.
constexpr int FrameSize = 263;

// Status request (command 0) and traffic-settings read of port B (command 61).
const QByteArray StatusRequest = QByteArray::fromHex("4000" + QByteArray(520, '0') + "49");
// Each hex string decodes to 263 bytes: 4 + 520 + 2 digits here, and 6 + 518 + 2 digits above.
const QByteArray TrafficRequestB = QByteArray::fromHex("403d01" + QByteArray(518, '0') + "52");

// A frame with the given start byte and command, fields from `fields` padded
// with zeros, and a correct check byte.
QByteArray frame(quint8 start, quint8 command, const QByteArray& fields)
{
    QByteArray f(FrameSize, '\0');
    f[0] = char(start);
    f[1] = char(command);
    // Fields past 260 are cut off, and missing fields stay zero.
    for (int i = 0; i < fields.size() && i < 260; ++i)
        f[2 + i] = fields[i];
    // The check byte is computed over bytes 0..261, so it must be written after every other byte.
    f[262] = char(crc8(reinterpret_cast<const unsigned char*>(f.constData()), 262));
    return f;
}

// An answer whose fields run through many byte values, the start byte among them.
QByteArray answer(quint8 command, quint8 seed)
{
    QByteArray fields(260, '\0');
    // Step 7 is odd, so seed + 7i covers all 256 byte values over i = 0..255 (mod 256); 0x24
    // therefore lands somewhere inside the fields.
    for (int i = 0; i < fields.size(); ++i)
        fields[i] = char(seed + i * 7);
    return frame(0x24, command, fields);
}

QByteArray withBadCheck(QByteArray f)
{
    // XOR with a nonzero value always changes the byte, so the check is sure to fail.
    f[262] = char(quint8(f[262]) ^ 0x5A);
    return f;
}

// Line noise; with startEvery > 0 every so many bytes is a start byte,
// otherwise it holds none.
QByteArray noise(int n, int startEvery, quint32 seed)
{
    QByteArray out(n, '\0');
    quint32 x = seed;
    for (int i = 0; i < n; ++i) {
        // A linear congruential step, so the same seed gives the same noise on every run.
        x = x * 1103515245u + 12345u;
        char c = char(x >> 16);
        // Positions 0, startEvery, 2·startEvery… become start bytes; noise(40, 8, 1) has them at
        // 0, 8, 16, 24 and 32. Any other 0x24 is moved to 0x25, so start bytes appear only where
        // they were placed.
        if (startEvery > 0 && i % startEvery == 0)
            c = 0x24;
        else if (c == 0x24)
            c = 0x25;
        out[i] = c;
    }
    return out;
}

} // namespace

class TestSerial : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void connectSetsUpTheLine();
    void connectFails_data();
    void connectFails();
    void connectWhileOpenDoesNothing();
    void exchange_data();
    void exchange();
    void sendDropsWrongSizes_data();
    void sendDropsWrongSizes();
    void sendWhileClosedIsDropped();
    void receive_data();
    void receive();
    void queuedBeyondOnePoll_data();
    void queuedBeyondOnePoll();
    void disconnect_data();
    void disconnect();
    void destroyingFreesThePort();

private:
    void sendRequest();

    // Destroyed after serial, both by member order and in cleanup, so the port is closed before
    // the pair goes away.
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<Serial> serial;
};

void TestSerial::init()
{
    pty.reset(new PtyPair);
    QVERIFY(pty->isValid());
    serial.reset(new Serial);
    QSignalSpy connected(serial.get(), SIGNAL(port_conn(QString)));
    // Connects to the slave end and expects exactly one port_conn, carrying the same path.
    serial->conn_port(pty->slavePath());
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), pty->slavePath());
}

void TestSerial::cleanup()
{
    // Serial is released first so its port is closed while the pty still exists.
    serial.reset();
    pty.reset();
}

// The request every answer test starts with: polling runs only after one.
void TestSerial::sendRequest()
{
    serial->snd_pckt(StatusRequest);
    // Reading exactly one frame's worth shows that the request arrived whole and unaltered.
    QCOMPARE(pty->testerRead(FrameSize).toHex(), StatusRequest.toHex());
}

void TestSerial::connectSetsUpTheLine()
{
    termios t{};
    QCOMPARE(tcgetattr(pty->slaveFd(), &t), 0);
    // Expected line: 500000 baud, 8 data bits, no parity, one stop bit, no hardware flow control.
    QCOMPARE(cfgetospeed(&t), speed_t(B500000));
    QCOMPARE(t.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    // Raw input: no line editing, no echo, no signal characters.
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));

    // Bytes waiting from before the port was opened are purged.
    PtyPair other;
    QVERIFY(other.isValid());
    // These 40 bytes sit on the line before any Serial opens it; a queue count of 0 after
    // connecting shows they were thrown away.
    QVERIFY(other.testerWrite(noise(40, 8, 1)));
    Serial second;
    QSignalSpy connected(&second, SIGNAL(port_conn(QString)));
    second.conn_port(other.slavePath());
    QCOMPARE(connected.count(), 1);
    QCOMPARE(other.slaveQueued(), 0);
}

void TestSerial::connectFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing device") << "/dev/pts/999999";
    QTest::newRow("not a terminal") << "%FILE%";
    QTest::newRow("climbs out of /dev") << "../ttyS0";
    QTest::newRow("COM number out of range") << "COM999";
    // %SLAVE% is the port that init's Serial already holds, so a second open must be refused.
    QTest::newRow("busy") << "%SLAVE%";
}

void TestSerial::connectFails()
{
    QFETCH(QString, name);
    QTemporaryFile file;
    QVERIFY(file.open());
    // Turns the placeholders into a real temporary file and the slave path that is in use.
    name.replace("%FILE%", file.fileName()).replace("%SLAVE%", pty->slavePath());

    Serial other;
    QSignalSpy connected(&other, SIGNAL(port_conn(QString)));
    QSignalSpy disconnected(&other, SIGNAL(port_disc()));
    other.conn_port(name);
    // A failed connect emits neither signal.
    QCOMPARE(connected.count(), 0);
    QCOMPARE(disconnected.count(), 0);
}

void TestSerial::connectWhileOpenDoesNothing()
{
    PtyPair other;
    QVERIFY(other.isValid());
    QSignalSpy connected(serial.get(), SIGNAL(port_conn(QString)));
    serial->conn_port(other.slavePath());
    QCOMPARE(connected.count(), 0);

    // Still on the first port, and the second one was never taken.
    serial->snd_pckt(TrafficRequestB);
    QCOMPARE(pty->testerRead(FrameSize).toHex(), TrafficRequestB.toHex());
    // Opening the other slave succeeds, so the refused conn_port left it free.
    qx::SerialHandle port = qx::serialOpen(other.slavePath().toStdString());
    QVERIFY(port);
    qx::serialClose(port);
}

void TestSerial::exchange_data()
{
    QTest::addColumn<QByteArray>("request");

    QByteArray everyValue(260, '\0');
    // Fields 0..255 hold each byte value once, and the last four stay zero.
    for (int i = 0; i < 256; ++i)
        everyValue[i] = char(i);
    QTest::newRow("status") << StatusRequest;
    QTest::newRow("traffic settings, port B") << TrafficRequestB;
    QTest::newRow("every byte value") << frame(0x40, 30, everyValue);
}

// The tester reads the request as written and answers with the same fields;
// the answer is handed on as sent.
void TestSerial::exchange()
{
    QFETCH(QByteArray, request);
    const int command = quint8(request[1]);
    QSignalSpy received(serial.get(), SIGNAL(pckt_rcv(QByteArray)));

    // ignoreMessage also makes the test fail if this debug line is never printed.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Serial: snd packet ID: %1").arg(command)));
    serial->snd_pckt(request);
    const QByteArray onWire = pty->testerRead(FrameSize);
    QCOMPARE(onWire.toHex(), request.toHex());

    // The reply echoes field bytes 2..261 under start byte 0x24, with a fresh check byte.
    const QByteArray reply = frame(0x24, quint8(command), onWire.mid(2, 260));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Serial: rcv packet ID: %1").arg(command)));
    QVERIFY(pty->testerWrite(reply));
    QVERIFY(received.wait());
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toByteArray().toHex(), reply.toHex());
}

void TestSerial::sendDropsWrongSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("one short") << 262;
    QTest::newRow("one over") << 264;
}

void TestSerial::sendDropsWrongSizes()
{
    QFETCH(int, size);
    // The exact warning is required; without it, or with a different size in it, the test fails.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QString("Serial: a request of %1 bytes is not a whole request of 263 bytes; "
                                            "it was not sent.").arg(size)));
    // Sizes 0, 1, 262 and 264 bracket the 263-byte frame.
    serial->snd_pckt(QByteArray(size, char(0xEE)));

    // The next good request is the first thing on the line.
    serial->snd_pckt(StatusRequest);
    // If any part of the dropped buffer had been written, it would be read ahead of the request
    // and the comparison would fail.
    QCOMPARE(pty->testerRead(FrameSize).toHex(), StatusRequest.toHex());
}

void TestSerial::sendWhileClosedIsDropped()
{
    Serial neverOpened;
    QSignalSpy anyReceived(&neverOpened, SIGNAL(pckt_rcv(QByteArray)));
    // A Serial that was never opened drops the request and emits nothing.
    neverOpened.snd_pckt(TrafficRequestB);

    serial->disc_port();
    // Sent while closed; if it were queued and sent on reconnect, it would be read before the
    // status request below.
    serial->snd_pckt(TrafficRequestB);
    QSignalSpy connected(serial.get(), SIGNAL(port_conn(QString)));
    serial->conn_port(pty->slavePath());
    QCOMPARE(connected.count(), 1);
    serial->snd_pckt(StatusRequest);
    QCOMPARE(pty->testerRead(FrameSize).toHex(), StatusRequest.toHex());
    QCOMPARE(anyReceived.count(), 0);
}

void TestSerial::receive_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray a = answer(0, 0x11);
    // The seed equals the start byte, so field byte 0 is 0x24 and forms a false start inside the
    // answer.
    const QByteArray b = answer(62, 0x24);
    QTest::newRow("answer") << QList<QByteArray>{a} << a;
    // This noise holds no 0x24, so it is skipped byte by byte.
    QTest::newRow("5 bytes of noise first") << QList<QByteArray>{QByteArray::fromHex("0102030405") + a} << a;
    QTest::newRow("noise with start bytes first")
        << QList<QByteArray>{QByteArray::fromHex("2411240024") + a} << a;
    // 100 + 100 + 63 = 263, the answer split across three polls.
    QTest::newRow("pieces of 100, 100, 63") << QList<QByteArray>{a.left(100), a.mid(100, 100), a.mid(200)} << a;
    // The damaged frame is dropped without a signal; only b is handed on.
    QTest::newRow("bad check byte, then a good answer") << QList<QByteArray>{withBadCheck(a), b} << b;
    // The candidate at a's start takes 120 bytes of a plus 143 bytes of b and fails its check; b
    // must then be found again from its own start byte.
    QTest::newRow("answer cut short, then a whole one") << QList<QByteArray>{a.left(120), b} << b;
    // The trailing start byte opens a candidate that never completes, and a must still be emitted
    // alone.
    QTest::newRow("bytes after the answer") << QList<QByteArray>{a + QByteArray::fromHex("24a1b2")} << a;
    // Every start byte in noise opens a candidate that fails its check with
    // odds of 255 in 256; this noise happens to hold no accidental frame.
    QTest::newRow("long noise over many polls")
        << QList<QByteArray>{noise(1500, 97, 7), noise(1500, 0, 8), noise(1500, 211, 9), b} << b;
}

// Each piece is written and taken in by a poll before the next one comes;
// nothing is handed on before the last piece.
void TestSerial::receive()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, expected);
    // Polling runs only after a request is sent, so this comes before any write.
    sendRequest();
    QSignalSpy received(serial.get(), SIGNAL(pckt_rcv(QByteArray)));

    for (int i = 0; i < pieces.size() - 1; ++i) {
        QVERIFY(pty->testerWrite(pieces[i]));
        // Waits until a poll has read this piece off the line, then checks that nothing was
        // emitted early.
        QTRY_COMPARE(pty->slaveQueued(), 0);
        QCOMPARE(received.count(), 0);
    }
    QVERIFY(pty->testerWrite(pieces.last()));
    // QTRY_COMPARE keeps polling the event loop until the single answer arrives or the timeout
    // passes.
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toByteArray().toHex(), expected.toHex());
}

void TestSerial::queuedBeyondOnePoll_data()
{
    QTest::addColumn<QByteArray>("queued");
    QTest::addColumn<int>("leftUnread");

    const QByteArray a = answer(63, 0x80);
    // 1737 bytes of noise with no start byte, making 2000 bytes queued in all.
    const QByteArray rest = noise(2000 - FrameSize, 0, 3);
    // One poll reads 1024 bytes; an answer among them stops polling.
    QTest::newRow("answer first") << a + rest << 2000 - 1024;
    // The answer occupies bytes 1737..1999, so every byte must be read before it is found.
    QTest::newRow("answer last") << rest + a << 0;
}

void TestSerial::queuedBeyondOnePoll()
{
    QFETCH(QByteArray, queued);
    QFETCH(int, leftUnread);
    QCOMPARE(queued.size(), 2000);
    sendRequest();
    QSignalSpy received(serial.get(), SIGNAL(pckt_rcv(QByteArray)));

    QVERIFY(pty->testerWrite(queued));
    QVERIFY(received.wait());
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toByteArray().toHex(), answer(63, 0x80).toHex());
    // The unread count shows whether polling stopped after the answer or kept reading.
    QCOMPARE(pty->slaveQueued(), leftUnread);
}

void TestSerial::disconnect_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("open port") << false;
    QTest::newRow("already closed") << true;
}

void TestSerial::disconnect()
{
    QFETCH(bool, closeFirst);
    // Closes first, so the call below runs on an already closed port.
    if (closeFirst)
        serial->disc_port();

    QSignalSpy disconnected(serial.get(), SIGNAL(port_disc()));
    serial->disc_port();
    // Exactly one port_disc is expected whether or not the port was open.
    QCOMPARE(disconnected.count(), 1);

    // The port is free for the next user.
    qx::SerialHandle port = qx::serialOpen(pty->slavePath().toStdString());
    QVERIFY(port);
    qx::serialClose(port);
}

void TestSerial::destroyingFreesThePort()
{
    // Destroying Serial without calling disc_port must still let the port be opened again.
    serial.reset();
    qx::SerialHandle port = qx::serialOpen(pty->slavePath().toStdString());
    QVERIFY(port);
    qx::serialClose(port);
}

// Builds main on QCoreApplication; no widgets are needed.
QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
