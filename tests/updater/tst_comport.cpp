#include <QtTest>

#include <memory>

#include "comport.h"
#include "fakeqxup.h"
#include "qxuprig.h"

using Fault = FakeQxup::Fault;

class TestComPort : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void realLineWaitsByDefault();
    void openReadsStatus();
    void versionText_data();
    void versionText();
    void answerChecks_data();
    void answerChecks();
    void oldFirmwareClosesThePort_data();
    void oldFirmwareClosesThePort();
    void openFailsOnMissingDevice();
    void closedLinkIsAnError();
    void attemptCounts_data();
    void attemptCounts();
    void lateAnswerDoesNotShiftLaterOnes();
    void failedExchangeKeepsNoOldAnswer();
    void requestFrames();

private:
    int openFake();

    std::unique_ptr<FakeQxup> fake;
    std::unique_ptr<ComPort> port;
};

void TestComPort::init()
{
    fake.reset(new FakeQxup);
    QVERIFY(fake->isValid());
    fake->setLateMs(qxuprig::LateMs);
    port.reset(new ComPort);
    port->setTiming(qxuprig::quickTiming());
}

void TestComPort::cleanup()
{
    port.reset();
    fake.reset();
}

int TestComPort::openFake()
{
    return port->open(fake->devicePath());
}

// Only the tests shorten the waits; a link as the program makes it has the
// real line's.
void TestComPort::realLineWaitsByDefault()
{
    const ComPort fresh;
    QCOMPARE(fresh.timing().readMs, 1000u);
    QCOMPARE(fresh.timing().cpuErasePauseMs, 2000u);
    QVERIFY(fresh.timing().eraseDeadlineMs >= 300000u);
}

void TestComPort::openReadsStatus()
{
    fake->setVersions(1, 17, 3, 2, 5, 9);
    fake->setSerial(0xABCD);
    QCOMPARE(openFake(), 0);
    QVERIFY(port->isConnected());
    QCOMPARE(port->cpuVersion(), QStringLiteral("1.17.3"));
    QCOMPARE(port->fpgaVersion(), QStringLiteral("2.5.9"));
    QCOMPARE(port->serialNumber(), quint16(0xABCD));
    QCOMPARE(fake->commands(), QList<unsigned char>() << 0);
    // Set mode: the mode, then a status request whose answer changes nothing kept.
    fake->setSerial(7);
    QCOMPARE(port->setMode(4), 0);
    QCOMPARE(fake->commands(), QList<unsigned char>() << 0 << 71 << 0);
    QCOMPARE(fake->modes(), QList<quint32>() << 4);
    QCOMPARE(port->serialNumber(), quint16(0xABCD));
    QCOMPARE(port->close(), 0);
    QVERIFY(!port->isConnected());
    QCOMPARE(port->close(), 0);
}

void TestComPort::versionText_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 1 << 2 << 17 << "1.2.17";
    QTest::newRow("200 is signed") << 1 << 2 << 200 << "1.2.-56";
    QTest::newRow("0xFF") << 0xFF << 0 << 128 << "-1.0.-128";
}

void TestComPort::versionText()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(QString, text);
    fake->setVersions(static_cast<signed char>(a), static_cast<signed char>(b), static_cast<signed char>(c),
                      static_cast<signed char>(c), static_cast<signed char>(b), static_cast<signed char>(a));
    QCOMPARE(openFake(), 0);
    QCOMPARE(port->cpuVersion(), text);
    QStringList parts = text.split(QLatin1Char('.'));
    std::reverse(parts.begin(), parts.end());
    QCOMPARE(port->fpgaVersion(), parts.join(QLatin1Char('.')));
}

// The status request at open is tried 11 times; each answer fault costs one attempt.
void TestComPort::answerChecks_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("faultCount");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("attempts");
    QTest::newRow("short answer every time") << int(Fault::Short) << 11 << 104 << 11;
    QTest::newRow("wrong start byte every time") << int(Fault::WrongStart) << 11 << 105 << 11;
    QTest::newRow("bad crc every time") << int(Fault::BadCrc) << 11 << 106 << 11;
    QTest::newRow("no answer every time") << int(Fault::Drop) << 11 << 104 << 11;
    QTest::newRow("bad crc once, then retried") << int(Fault::BadCrc) << 1 << 0 << 2;
    QTest::newRow("wrong start, then retried") << int(Fault::WrongStart) << 3 << 0 << 4;
    QTest::newRow("ten lost answers, the last attempt answered") << int(Fault::Drop) << 10 << 0 << 11;
    QTest::newRow("late answer") << int(Fault::Late) << 1 << 0 << 2;
}

void TestComPort::answerChecks()
{
    QFETCH(int, fault);
    QFETCH(int, faultCount);
    QFETCH(int, code);
    QFETCH(int, attempts);
    fake->addFault(Fault(fault), 0, faultCount);
    QCOMPARE(openFake(), code);
    QCOMPARE(port->isConnected(), code == 0);
    QCOMPARE(fake->count(0), attempts);
}

void TestComPort::oldFirmwareClosesThePort_data()
{
    QTest::addColumn<int>("byte3");
    QTest::addColumn<int>("code");
    QTest::newRow("FD FC: too old") << 0xFC << 107;
    QTest::newRow("FD FB: accepted") << 0xFB << 0;
}

void TestComPort::oldFirmwareClosesThePort()
{
    QFETCH(int, byte3);
    QFETCH(int, code);
    fake->setVersions(static_cast<signed char>(0xFD), static_cast<signed char>(byte3), 1, 1, 1, 1);
    QCOMPARE(openFake(), code);
    QCOMPARE(port->isConnected(), code == 0);
    if (code == 0)
        return;
    // No handle is kept: the same device opens again at once.
    fake->setVersions(1, 2, 3, 4, 5, 6);
    QCOMPARE(openFake(), 0);
    QCOMPARE(port->cpuVersion(), QStringLiteral("1.2.3"));
}

void TestComPort::openFailsOnMissingDevice()
{
    QCOMPARE(port->open(QStringLiteral("/dev/no-such-qxup-port")), 101);
    QVERIFY(!port->isConnected());
    // A path that is no serial line.
    QCOMPARE(port->open(QStringLiteral("/dev/null")), 101);
    QVERIFY(!port->isConnected());
}

void TestComPort::closedLinkIsAnError()
{
    port->buildPacket(nullptr, 0, 0);
    QCOMPARE(port->exchange(1), 102);
    QCOMPARE(openFake(), 0);
    QCOMPARE(port->rxBuffer()[0], 0x24);
    port->close();
    // The answer of the open is not taken for an answer now.
    port->buildPacket(nullptr, 0, 0);
    QCOMPARE(port->exchange(10), 102);
    QCOMPARE(port->rxBuffer()[0], 0);
    QCOMPARE(port->setMode(1), 102);
    QCOMPARE(port->writeSerialNumber(5), 102);
    QCOMPARE(fake->commands(), QList<unsigned char>() << 0);
}

void TestComPort::attemptCounts_data()
{
    QTest::addColumn<int>("retries");
    QTest::newRow("1 retry: 2 attempts") << 1;
    QTest::newRow("20 retries: 21 attempts") << 20;
}

void TestComPort::attemptCounts()
{
    QFETCH(int, retries);
    QCOMPARE(openFake(), 0);
    fake->addFault(Fault::Drop, 1, 100);
    QByteArray block(256, 'x');
    port->buildPacket(reinterpret_cast<const unsigned char*>(block.constData()), 0, 1);
    QCOMPARE(port->exchange(retries), 104);
    QCOMPARE(fake->count(1), retries + 1);
    // The serial number is tried twice.
    fake->addFault(Fault::Drop, 254, 2);
    QCOMPARE(port->writeSerialNumber(9), 104);
    QCOMPARE(fake->count(254), 2);
}

// A late answer arrives while the request is repeated, and the answer to the
// repeat follows it. The input is emptied before every attempt, so the
// surplus answer is never taken for the answer to the next request.
void TestComPort::lateAnswerDoesNotShiftLaterOnes()
{
    QCOMPARE(openFake(), 0);
    fake->addFault(Fault::Late, 71);
    QCOMPARE(port->setMode(2), 0);
    QCOMPARE(fake->count(71), 2);
    // The status request that followed got the status answer, not the mode's.
    QCOMPARE(port->rxBuffer()[1], 0);
    QCOMPARE(port->writeSerialNumber(77), 0);
    QCOMPARE(port->rxBuffer()[1], 254);
    QCOMPARE(port->answerValue(), 77u);
}

// An answer holding "ready" followed by an exchange that fails: nothing of
// the old answer may pass for the failed one's.
void TestComPort::failedExchangeKeepsNoOldAnswer()
{
    QCOMPARE(openFake(), 0);
    fake->addFault(Fault::Ready, 1);
    const QByteArray block(256, 'b');
    port->buildPacket(reinterpret_cast<const unsigned char*>(block.constData()), 0, 1);
    QCOMPARE(port->exchange(0), 0);
    QVERIFY(port->answerText().contains("ready"));
    fake->addFault(Fault::Drop, 1, 2);
    QCOMPARE(port->exchange(1), 104);
    QVERIFY(!port->answerText().contains("ready"));
    QCOMPARE(port->answerValue(), 0u);
    // A short answer keeps what came, but fails all the same.
    fake->addFault(Fault::Short, 1, 1);
    QCOMPARE(port->exchange(0), 104);
    QCOMPARE(port->rxBuffer()[0], 0x24);
    QCOMPARE(port->rxBuffer()[262], 0);
}

void TestComPort::requestFrames()
{
    QCOMPARE(openFake(), 0);
    QCOMPARE(port->writeSerialNumber(40000), 0);
    QByteArray block = qxuprig::pattern(256, 3);
    port->buildPacket(reinterpret_cast<const unsigned char*>(block.constData()), 0x00030201, 11);
    QCOMPARE(port->exchange(0), 0);
    // A command without data carries no stale data bytes.
    port->buildPacket(reinterpret_cast<const unsigned char*>(block.constData()), 0, 0);
    QCOMPARE(port->exchange(0), 0);
    const QList<FakeQxup::Request> r = fake->requests();
    QCOMPARE(r.size(), 4);
    QCOMPARE(r.at(1).command, 254);
    QCOMPARE(r.at(1).value, 40000u);   // above 32767, unchanged
    QCOMPARE(r.at(2).command, 11);
    QCOMPARE(r.at(2).value, 0x00030201u);
    QCOMPARE(r.at(2).data, block);
    QCOMPARE(r.at(3).data, QByteArray(256, '\0'));
}

QTEST_GUILESS_MAIN(TestComPort)
#include "tst_comport.moc"
