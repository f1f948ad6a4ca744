/*
 * Tests the platform serial layer (the qx:: free functions) against a pseudo-terminal pair, with
 * PtyPair's other end acting as the tester. It covers how port names become device paths,
 * exclusive opening and its error kinds, line settings as they land in termios, queued-byte counts
 * and purge, read time-outs, 8-bit transparency both ways, port listing, and the tick clock with
 * sleep. Each test makes its own PtyPair, opens the slave path through qx::serialOpen and closes
 * the handle before it returns. Any assertion ends the test early, so handles are closed before
 * the checks where that matters.
 */
#include <QtTest>

#include <csignal>
#include <string>

#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include "ptypair.h"
#include "qxserialport.h"
#include "qxtime.h"

// These declarations let the two enums be data-table columns and be read back with QFETCH.
Q_DECLARE_METATYPE(qx::Parity)
Q_DECLARE_METATYPE(qx::SerialError)

namespace {

// Every value 0..255 appears once, in order. A byte that gets dropped, added or translated shows
// in the comparison. Examples are 0x0D, 0x11 and 0x13, which a cooked terminal maps or swallows.
QByteArray allByteValues()
{
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

// Flow control is always None here, so each test varies only baud, data bits, parity and stop
// bits.
qx::LineState line(std::uint32_t baud, int dataBits, qx::Parity parity, int stopBits)
{
    qx::LineState s;
    s.baud = baud;
    s.dataBits = dataBits;
    s.parity = parity;
    s.stopBits = stopBits;
    s.flow = qx::FlowControl::None;
    return s;
}

// The handler does nothing. It exists so that SIGALRM interrupts a sleep instead of taking its
// default action, which ends the process.
void noteSignal(int) {}

} // namespace

class TestPlatformSerial : public QObject
{
    Q_OBJECT
private slots:
    void portPath_data();
    void portPath();
    void openIsExclusive();
    void openRefusesWhatIsNotAPort_data();
    void openRefusesWhatIsNotAPort();
    void lineState_data();
    void lineState();
    void bytesWaitingAndPurge();
    void readReturnsWhatArrived();
    void readWaitsTheTotalTimeOut();
    void allByteValuesPass_data();
    void allByteValuesPass();
    void listPortsOffersWhatOpens();
    void tickCountAndSleep();
    void sleepOutlastsSignals();
};

// "present" lists the paths the fake exists callback reports, and an empty expected path means the
// name is refused. The rows show these rules. Absolute paths are kept as given, even with "..".
// Bare tty names get "/dev/". COMn with n up to 255, any case and leading zeros allowed, tries
// ttyUSBn, then ttyACMn, then falls back to ttySn; only the same number counts. COM256 or COMx is
// not read as COM and just gets "/dev/". Empty names, ".." anywhere and relative paths with a
// slash are refused.
void TestPlatformSerial::portPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("path");

    const QStringList none;
    QTest::newRow("absolute pty path") << "/dev/pts/7" << none << "/dev/pts/7";
    QTest::newRow("absolute path kept as given") << "/dev/serial/../ttyS0" << none << "/dev/serial/../ttyS0";
    QTest::newRow("usb tty name") << "ttyUSB0" << none << "/dev/ttyUSB0";
    QTest::newRow("uart tty name") << "ttyS1" << none << "/dev/ttyS1";
    QTest::newRow("COM prefers usb") << "COM3" << QStringList{"/dev/ttyUSB3", "/dev/ttyACM3", "/dev/ttyS3"}
                                     << "/dev/ttyUSB3";
    QTest::newRow("com then acm") << "com3" << QStringList{"/dev/ttyACM3", "/dev/ttyS3"} << "/dev/ttyACM3";
    QTest::newRow("Com falls back to uart") << "Com12" << none << "/dev/ttyS12";
    QTest::newRow("other numbers do not count") << "COM1" << QStringList{"/dev/ttyUSB0", "/dev/ttyACM10"}
                                                << "/dev/ttyS1";
    QTest::newRow("leading zero") << "COM007" << QStringList{"/dev/ttyUSB7"} << "/dev/ttyUSB7";
    QTest::newRow("highest COM number") << "COM255" << none << "/dev/ttyS255";
    QTest::newRow("COM number too big") << "COM256" << none << "/dev/COM256";
    QTest::newRow("COM without number") << "COMx" << none << "/dev/COMx";
    QTest::newRow("empty") << "" << none << "";
    QTest::newRow("parent folder") << ".." << none << "";
    QTest::newRow("climbs out of /dev") << "../etc/passwd" << none << "";
    QTest::newRow("dots inside a name") << "tty..S0" << none << "";
    QTest::newRow("relative path") << "pts/3" << none << "";
}

// The lambda stands in for the filesystem check, so the mapping is tested without real devices.
void TestPlatformSerial::portPath()
{
    QFETCH(QString, name);
    QFETCH(QStringList, present);
    QFETCH(QString, path);

    const auto exists = [&present](const std::string& p) {
        return present.contains(QString::fromStdString(p));
    };
    QCOMPARE(QString::fromStdString(qx::serialPortPath(name.toStdString(), exists)), path);
}

void TestPlatformSerial::openIsExclusive()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    const std::string path = pty.slavePath().toStdString();

    // The error starts as Failed, so a successful open must overwrite it with None for the compare
    // to pass.
    qx::SerialError error = qx::SerialError::Failed;
    qx::SerialHandle first = qx::serialOpen(path, &error);
    QVERIFY(first);
    QCOMPARE(error, qx::SerialError::None);

    // While the first handle is held, a second open of the same path fails and reports Busy rather
    // than a generic failure.
    QVERIFY(!qx::serialOpen(path, &error));
    QCOMPARE(error, qx::SerialError::Busy);

    // Closing hands the port back: it opens again, and is again exclusive.
    qx::serialClose(first);
    qx::SerialHandle again = qx::serialOpen(path, &error);
    QVERIFY(again);
    QVERIFY(!qx::serialOpen(path, &error));
    QCOMPARE(error, qx::SerialError::Busy);
    qx::serialClose(again);
}

// "%FILE%" is replaced by the path of a regular temporary file. "../ttyS0" is refused as a name,
// like the refused rows in portPath_data.
void TestPlatformSerial::openRefusesWhatIsNotAPort_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qx::SerialError>("error");

    QTest::newRow("missing device") << "/dev/pts/999999" << qx::SerialError::NotFound;
    QTest::newRow("regular file") << "%FILE%" << qx::SerialError::NotATerminal;
    QTest::newRow("bad name") << "../ttyS0" << qx::SerialError::BadName;
}

void TestPlatformSerial::openRefusesWhatIsNotAPort()
{
    QFETCH(QString, name);
    QFETCH(qx::SerialError, error);

    // The temporary file is made for every row. For rows without the placeholder the replace does
    // nothing.
    QTemporaryFile file;
    QVERIFY(file.open());
    name.replace("%FILE%", file.fileName());

    // The error starts as None, so a failed open that leaves the error unset fails the compare.
    qx::SerialError got = qx::SerialError::None;
    QVERIFY(!qx::serialOpen(name.toStdString(), &got));
    QCOMPARE(got, error);
}

// "untouched" is read only when the settings are refused. True means the refusal came before any
// termios change, so the cooked ICANON flag survives. False means raw mode had already been
// written.
void TestPlatformSerial::lineState_data()
{
    QTest::addColumn<uint>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<qx::Parity>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("untouched");  // refused before anything was changed

    QTest::newRow("tester link 500000 8N1") << 500000u << 8 << qx::Parity::None << 1 << true << false;
    QTest::newRow("115200 8N2") << 115200u << 8 << qx::Parity::None << 2 << true << false;
    // A pty always keeps 8 bits without parity; the layer notices and says so.
    QTest::newRow("parity a pty cannot keep") << 9600u << 7 << qx::Parity::Even << 1 << false << false;
    // 123456 has no termios speed constant, and 9 data bits is outside 5..8. Both rows are refused
    // before anything is written.
    QTest::newRow("speed termios lacks") << 123456u << 8 << qx::Parity::None << 1 << false << true;
    QTest::newRow("nine data bits") << 500000u << 9 << qx::Parity::None << 1 << false << true;
}

void TestPlatformSerial::lineState()
{
    QFETCH(uint, baud);
    QFETCH(int, dataBits);
    QFETCH(qx::Parity, parity);
    QFETCH(int, stopBits);
    QFETCH(bool, accepted);
    QFETCH(bool, untouched);

    PtyPair pty;
    QVERIFY(pty.isValid());
    // Start from a cooked terminal so that raw mode has to be set, not found.
    termios cooked{};
    QCOMPARE(tcgetattr(pty.slaveFd(), &cooked), 0);
    cooked.c_iflag |= ICRNL | IXON | ISTRIP;
    cooked.c_oflag |= OPOST | ONLCR;
    cooked.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    QCOMPARE(tcsetattr(pty.slaveFd(), TCSANOW, &cooked), 0);

    qx::SerialHandle port = qx::serialOpen(pty.slavePath().toStdString());
    QVERIFY(port);
    // Set, get and close all happen before any assertion, so a failing check cannot return with
    // the port still open and held exclusively.
    const bool set = qx::serialSetState(port, line(baud, dataBits, parity, stopBits));
    qx::LineState back;
    const bool got = qx::serialGetState(port, &back);
    qx::serialClose(port);

    QCOMPARE(set, accepted);
    // Reading the state back must succeed even when setting it was refused.
    QVERIFY(got);
    termios t{};
    QCOMPARE(tcgetattr(pty.slaveFd(), &t), 0);
    if (!accepted) {
        QCOMPARE(bool(t.c_lflag & ICANON), untouched);
        return;
    }

    QCOMPARE(back.baud, std::uint32_t(baud));
    QCOMPARE(back.dataBits, dataBits);
    QCOMPARE(back.parity, parity);
    QCOMPARE(back.stopBits, stopBits);
    QCOMPARE(back.flow, qx::FlowControl::None);

    // The array is indexed by dataBits - 5, so 8 data bits gives index 3, which is CS8.
    const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    QCOMPARE(t.c_cflag & CSIZE, sizes[dataBits - 5]);
    QCOMPARE(bool(t.c_cflag & PARENB), parity != qx::Parity::None);
    QCOMPARE(bool(t.c_cflag & PARODD), parity == qx::Parity::Odd);
    QCOMPARE(bool(t.c_cflag & CSTOPB), stopBits == 2);
    // These checks confirm no hardware or software flow control, no input or output translation,
    // and non-canonical input without echo or signals: a raw 8-bit line.
    QCOMPARE(t.c_cflag & CRTSCTS, tcflag_t(0));
    QCOMPARE(t.c_iflag & (IXON | IXOFF | ISTRIP | ICRNL | INLCR | IGNCR | INPCK), tcflag_t(0));
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    // Only the 500000 row checks its speed constant. B500000 is a Linux termios value.
    if (baud == 500000) {
        QCOMPARE(cfgetospeed(&t), speed_t(B500000));
        QCOMPARE(cfgetispeed(&t), speed_t(B500000));
    }
}

void TestPlatformSerial::bytesWaitingAndPurge()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    qx::SerialHandle port = qx::serialOpen(pty.slavePath().toStdString());
    QVERIFY(port);
    QVERIFY(qx::serialSetState(port, line(500000, 8, qx::Parity::None, 1)));

    QCOMPARE(qx::serialBytesWaiting(port), 0);
    // Twelve bytes are sent (24 hex digits), and all of them must show as waiting.
    QVERIFY(pty.testerWrite(QByteArray::fromHex("24000102030405060708090a")));
    QCOMPARE(qx::serialBytesWaiting(port), 12);

    // Purge discards the queued input, so the count drops back to 0.
    QVERIFY(qx::serialPurge(port));
    QCOMPARE(qx::serialBytesWaiting(port), 0);
    qx::serialClose(port);
}

void TestPlatformSerial::readReturnsWhatArrived()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    qx::SerialHandle port = qx::serialOpen(pty.slavePath().toStdString());
    QVERIFY(port);
    QVERIFY(qx::serialSetState(port, line(500000, 8, qx::Parity::None, 1)));
    qx::Timeouts timeouts;
    timeouts.readTotalMs = 1000;
    QVERIFY(qx::serialSetTimeouts(port, timeouts));

    // The bytes include 0x0D, 0x0A, 0x11 and 0x13, which must pass unchanged in raw mode. Sending
    // 14 bytes and reading 7 shows that a read returns once its buffer is full and leaves the rest
    // queued.
    const QByteArray sent = QByteArray::fromHex("2400ff0d0a1113");
    QVERIFY(pty.testerWrite(sent + sent));
    char buf[16] = {};
    QCOMPARE(qx::serialRead(port, buf, 7), 7L);
    QCOMPARE(QByteArray(buf, 7), sent);
    QCOMPARE(qx::serialBytesWaiting(port), 7);
    QCOMPARE(qx::serialRead(port, buf, 7), 7L);
    QCOMPARE(QByteArray(buf, 7), sent);

    // With no time to wait, a read takes what is queued and returns at once.
    timeouts.readTotalMs = 0;
    QVERIFY(qx::serialSetTimeouts(port, timeouts));
    // Nothing is queued, so with a total time of 0 the read returns 0 at once instead of blocking.
    QCOMPARE(qx::serialRead(port, buf, sizeof buf), 0L);
    QVERIFY(pty.testerWrite("abc"));
    QCOMPARE(qx::serialRead(port, buf, sizeof buf), 3L);
    QCOMPARE(QByteArray(buf, 3), QByteArray("abc"));
    qx::serialClose(port);
}

void TestPlatformSerial::readWaitsTheTotalTimeOut()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    qx::SerialHandle port = qx::serialOpen(pty.slavePath().toStdString());
    QVERIFY(port);
    QVERIFY(qx::serialSetState(port, line(500000, 8, qx::Parity::None, 1)));
    qx::Timeouts timeouts;
    timeouts.readTotalMs = 1000;
    QVERIFY(qx::serialSetTimeouts(port, timeouts));

    // Part of a frame arrived: the read waits out the total time for the
    // rest and then returns the part.
    const QByteArray part = QByteArray::fromHex("2400c0a800ca");
    // Only six bytes arrive and the buffer is larger. The read does not return early on partial
    // data; it returns the six bytes once the 1000 ms total has passed.
    QVERIFY(pty.testerWrite(part));
    char buf[263] = {};
    const std::uint32_t start = qx::tickCount();
    QCOMPARE(qx::serialRead(port, buf, sizeof buf), long(part.size()));
    // The difference is taken unsigned, so it stays right across a 32-bit wrap of the tick count.
    QVERIFY(qx::tickCount() - start >= 1000u);
    QCOMPARE(QByteArray(buf, part.size()), part);
    qx::serialClose(port);
}

void TestPlatformSerial::allByteValuesPass_data()
{
    QTest::addColumn<bool>("toTester");
    QTest::newRow("port to tester") << true;
    QTest::newRow("tester to port") << false;
}

void TestPlatformSerial::allByteValuesPass()
{
    QFETCH(bool, toTester);

    PtyPair pty;
    QVERIFY(pty.isValid());
    qx::SerialHandle port = qx::serialOpen(pty.slavePath().toStdString());
    QVERIFY(port);
    QVERIFY(qx::serialSetState(port, line(500000, 8, qx::Parity::None, 1)));
    qx::Timeouts timeouts;
    timeouts.readTotalMs = 1000;
    QVERIFY(qx::serialSetTimeouts(port, timeouts));

    const QByteArray bytes = allByteValues();
    QByteArray received;
    if (toTester) {
        // serialWrite returns the count written, and testerRead collects exactly that many bytes
        // at the other end.
        QCOMPARE(qx::serialWrite(port, bytes.constData(), size_t(bytes.size())), long(bytes.size()));
        received = pty.testerRead(bytes.size());
    } else {
        QVERIFY(pty.testerWrite(bytes));
        QByteArray buf(bytes.size(), '\0');
        QCOMPARE(qx::serialRead(port, buf.data(), size_t(buf.size())), long(bytes.size()));
        received = buf;
    }
    qx::serialClose(port);
    // Comparing hex text makes a failure show which byte value differs.
    QCOMPARE(received.toHex(), bytes.toHex());
}

void TestPlatformSerial::listPortsOffersWhatOpens()
{
    // free0 stays free for the whole listing, while busy2 is held open through holder so that it
    // reports Busy.
    PtyPair free0;
    PtyPair busy2;
    QVERIFY(free0.isValid());
    QVERIFY(busy2.isValid());
    qx::SerialHandle holder = qx::serialOpen(busy2.slavePath().toStdString());
    QVERIFY(holder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary directory stands in for /dev. Each entry is either a plain file, a symlink to
    // one of the two ptys, or a name the listing must skip.
    QFile plain(dir.filePath("ttyS0"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QFile::link(free0.slavePath(), dir.filePath("ttyUSB0")));
    QVERIFY(QFile::link(free0.slavePath(), dir.filePath("ttyS1")));
    QVERIFY(QFile::link(busy2.slavePath(), dir.filePath("ttyUSB2")));
    QVERIFY(QFile::link(free0.slavePath(), dir.filePath("ttyACM9")));
    QVERIFY(QFile::link(free0.slavePath(), dir.filePath("ttyACMx")));
    QVERIFY(QFile::link(free0.slavePath(), dir.filePath("ttyUSB256")));
    QVERIFY(QFile::link(free0.slavePath(), dir.filePath("console")));

    QStringList names;
    for (const std::string& n : qx::serialListPorts(dir.path().toStdString()))
        names << QString::fromStdString(n);
    // The holder is released only after the listing, so ttyUSB2 was busy while the ports were
    // probed.
    qx::serialClose(holder);

    // Only terminals that open now, by kind and number; each one is closed
    // again, so it still opens afterwards.
    QCOMPARE(names, (QStringList{"ttyS1", "ttyUSB0", "ttyACM9"}));
    // The same pty sits behind three listed names. It opens here, which shows the listing closed
    // every handle it opened. The expected list also shows that an earlier probe did not leave the
    // port busy for the next name. ttyS0 is a plain file. ttyUSB2 is busy. ttyACMx has no number,
    // ttyUSB256 is above 255, and console is not a tty name. The kinds come out in the order ttyS,
    // ttyUSB, ttyACM.
    qx::SerialHandle again = qx::serialOpen(free0.slavePath().toStdString());
    QVERIFY(again);
    qx::serialClose(again);
}

void TestPlatformSerial::tickCountAndSleep()
{
    // Differences are taken unsigned, as across the 32-bit wrap; a clock
    // that went back would show as a huge difference.
    std::uint32_t last = qx::tickCount();
    // For each duration the sleep must last at least that many ms. Both gaps must stay under
    // 60000, because a clock that went back would show as a huge unsigned difference.
    for (std::uint32_t ms : {0u, 1u, 5u, 20u}) {
        const std::uint32_t before = qx::tickCount();
        qx::sleepMs(ms);
        const std::uint32_t after = qx::tickCount();
        QVERIFY(before - last < 60000u);
        QVERIFY(after - before >= ms);
        QVERIFY(after - before < 60000u);
        last = after;
    }
}

// SIGALRM fires every 2 ms, so a 30 ms sleep is interrupted about fifteen times. sleepMs must
// resume after each interruption until the full time has passed.
void TestPlatformSerial::sleepOutlastsSignals()
{
    struct sigaction quiet{};
    struct sigaction old{};
    quiet.sa_handler = noteSignal;  // no SA_RESTART: the signal cuts nanosleep short
    sigemptyset(&quiet.sa_mask);
    QCOMPARE(sigaction(SIGALRM, &quiet, &old), 0);
    itimerval every2ms{};
    every2ms.it_interval.tv_usec = 2000;
    every2ms.it_value.tv_usec = 2000;
    // it_value starts the first alarm and it_interval repeats it, both at 2000 µs.
    QCOMPARE(setitimer(ITIMER_REAL, &every2ms, nullptr), 0);

    const std::uint32_t start = qx::tickCount();
    qx::sleepMs(30);
    const std::uint32_t slept = qx::tickCount() - start;

    // The timer is stopped and the old handler restored before the verdict, so a failure does not
    // leave alarms firing into later tests.
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &old, nullptr);
    // The failure message carries the measured milliseconds.
    QVERIFY2(slept >= 30u, qPrintable(QString::number(slept)));
}

QTEST_GUILESS_MAIN(TestPlatformSerial)
#include "tst_platformserial.moc"
