// The main window says why no tester is connected: a connect refused or
// left unanswered, a tester that stops answering, a link the tester closes
// and an address that is no address each leave a short reason in the device
// text area, in the language on show, until the next Connect. From Connect
// until the link is up or has failed the area says it is connecting, and a
// second Connect in that time dials nothing.
#include <QtTest>
#include <QAbstractButton>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>

#include "dorvix.h"
#include "faketester.h"
#include "loopback.h"
#include "mainform.h"

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")))
        fprintf(stderr, "%s\n", qPrintable(message));
}

// A listener that never accepts, its short queue filled by connects of its
// own: the kernel leaves any further connect unanswered. It sits on a closed
// address, which keeps other runs' fakes away from it.
struct SilentListener {
    ClosedAddress place;
    QString error;
    QList<QTcpSocket*> fillers;

    bool open(const QString& preferred)
    {
        if (!place.reserve(QHostAddress(preferred))) {
            error = place.errorString();
            return false;
        }
        if (::listen(place.descriptor(), 0) != 0) {
            error = QStringLiteral("could not listen on %1: %2")
                        .arg(address(), QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            auto s = new QTcpSocket;
            s->connectToHost(place.address(), loopback::TesterPort);
            s->waitForConnected(300);
            fillers << s;
        }
        return true;
    }
    QString address() const { return place.address().toString(); }
    ~SilentListener() { qDeleteAll(fillers); }
};

QString nextAddress()
{
    static int n = 10;
    return QStringLiteral("127.0.112.%1").arg(++n);
}

QString connectingText(bool russian, const QString& address)
{
    return (russian ? QStringLiteral("Подключение к %1…") : QStringLiteral("Connecting to %1…")).arg(address);
}

} // namespace

class TestLinkReasons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reasons_data();
    void reasons();
    void badAddressDialsNothing_data();
    void badAddressDialsNothing();
    void connectingDialsOnce_data();
    void connectingDialsOnce();
};

void TestLinkReasons::initTestCase()
{
    qInstallMessageHandler(quiet);
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
}

void TestLinkReasons::reasons_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("otherLanguage");
    const struct {
        const char* what;
        const char* en;
        const char* ru;
    } cases[] = {
        { "nothing listening", "Cannot connect:\n%1 refused the connection.", "Нет связи:\n%1 отклонил подключение." },
        { "stops answering", "Link closed:\nthe tester stopped answering.", "Связь прервана:\nтестер перестал отвечать." },
        { "closes the link", "Link closed by the tester.", "Тестер закрыл связь." },
        { "nobody answers", "Cannot connect:\n%1 did not answer within 3 s.", "Нет связи:\n%1 не ответил за 3 с." },
    };
    for (const auto& c : cases) {
        QTest::newRow(qPrintable(QStringLiteral("%1, en").arg(QLatin1String(c.what))))
            << QString::fromLatin1(c.what) << false << QString::fromUtf8(c.en) << QString::fromUtf8(c.ru);
        QTest::newRow(qPrintable(QStringLiteral("%1, ru").arg(QLatin1String(c.what))))
            << QString::fromLatin1(c.what) << true << QString::fromUtf8(c.ru) << QString::fromUtf8(c.en);
    }
}

void TestLinkReasons::reasons()
{
    QFETCH(QString, what);
    QFETCH(bool, russian);
    QFETCH(QString, expected);
    QFETCH(QString, otherLanguage);
    const bool connects = what != QLatin1String("nothing listening") && what != QLatin1String("nobody answers");
    FakeTester tester;
    ClosedAddress closed;
    SilentListener silent;
    QString address;
    if (connects) {
        tester.listenOnLoopback(QHostAddress(nextAddress()));
        QX_VERIFY_LISTENING(tester);
        address = tester.address().toString();
    } else if (what == QLatin1String("nobody answers")) {
        QVERIFY2(silent.open(nextAddress()), qPrintable(silent.error));
        address = silent.address();
    } else {
        QVERIFY2(closed.reserve(QHostAddress(nextAddress())), qPrintable(closed.errorString()));
        address = closed.address().toString();
    }

    MainForm window;
    window.show();
    auto button = [&window](const char* name) { return window.findChild<QAbstractButton*>(name); };
    auto info = window.findChild<QLabel*>(QStringLiteral("lEthInfo"));
    button(russian ? "bRus" : "bEng")->click();
    window.findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(address);
    button("bEthConnect")->click();
    QCOMPARE(info->text(), connectingText(russian, address));

    QElapsedTimer clock;
    clock.start();
    if (what == QLatin1String("nothing listening")) {
        // Told at once, not after the connect time-out.
        QTRY_COMPARE_WITH_TIMEOUT(info->text(), expected.arg(address), 2500);
        QVERIFY(clock.elapsed() < 2500);
    } else if (!connects) {
        // The connect hangs until the program gives up.
        QTRY_COMPARE_WITH_TIMEOUT(info->text(), expected.arg(address), 6000);
        QVERIFY(clock.elapsed() >= 2800);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(window.device()->connected, 5000);
        QVERIFY(!info->text().contains(expected));
        if (what == QLatin1String("stops answering")) {
            window.device()->stopStatusTimer();
            for (int i = 0; i < 8; ++i)
                tester.script(FakeTester::Drop);
            window.device()->startStatusTimer();
            QTRY_VERIFY_WITH_TIMEOUT(!window.device()->connected, 8000);
        } else {
            tester.closeClient();
            QTRY_VERIFY_WITH_TIMEOUT(!window.device()->connected, 3000);
        }
        QTRY_COMPARE(info->text(), expected);
    }
    QVERIFY(button("bEthConnect")->isVisible());

    // The reason follows the language and stays until the next Connect.
    button(russian ? "bEng" : "bRus")->click();
    QCOMPARE(info->text(), otherLanguage.contains("%1") ? otherLanguage.arg(address) : otherLanguage);
    QTest::qWait(50); // a turn of the event loop must not clear it
    QVERIFY(!info->text().isEmpty());
    if (connects)
        tester.clearScript();
    // The next Connect replaces it, in the language now on show.
    button("bEthConnect")->click();
    QCOMPARE(info->text(), connectingText(!russian, address));
}

void TestLinkReasons::badAddressDialsNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("expected");
    const QString en = QStringLiteral("Invalid address:\ntype four numbers from 0 to 255,\nsuch as 192.168.0.202.");
    const QString ru = QStringLiteral("Неверный адрес:\nвведите четыре числа от 0 до 255,\nнапример 192.168.0.202.");
    QTest::newRow("zero address") << "0.0.0.0" << false << en;
    QTest::newRow("three fields") << "127.0.112" << false << en;
    QTest::newRow("octet above 255, ru") << "127.0.112.256" << true << ru;
    QTest::newRow("a name, ru") << "tester.local" << true << ru;
}

void TestLinkReasons::badAddressDialsNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, russian);
    QFETCH(QString, expected);
    MainForm window;
    window.show();
    auto button = [&window](const char* name) { return window.findChild<QAbstractButton*>(name); };
    button(russian ? "bRus" : "bEng")->click();
    auto field = window.findChild<QLineEdit*>(QStringLiteral("iIP"));
    // An emptied field shows the address Connect would use.
    QCOMPARE(field->placeholderText(), QStringLiteral("192.168.000.202"));
    field->setText(typed);
    const quint32 before = window.device()->testState.iface[2].ip;
    button("bEthConnect")->click();
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lEthInfo"))->text(), expected);
    // Nothing was dialled: the window stays idle, the address unchanged.
    QTest::qWait(100);
    QCOMPARE(window.device()->linkType, quint32(0));
    QCOMPARE(window.device()->testState.iface[2].ip, before);
    QCOMPARE(field->text(), typed);
}

void TestLinkReasons::connectingDialsOnce_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("switchLanguage");
    QTest::newRow("tester answers") << "127.0.150.1" << true << false;
    QTest::newRow("tester answers, language switched") << "127.0.150.2" << true << true;
    QTest::newRow("nobody answers, language switched") << "127.0.150.3" << false << true;
}

void TestLinkReasons::connectingDialsOnce()
{
    QFETCH(QString, preferred);
    QFETCH(bool, answers);
    QFETCH(bool, switchLanguage);
    FakeTester tester;
    SilentListener silent;
    QString address;
    if (answers) {
        tester.listenOnLoopback(QHostAddress(preferred));
        QX_VERIFY_LISTENING(tester);
        address = tester.address().toString();
    } else {
        QVERIFY2(silent.open(preferred), qPrintable(silent.error));
        address = silent.address();
    }
    QSignalSpy dials(&tester, SIGNAL(clientConnected()));

    MainForm window;
    window.show();
    auto button = [&window](const char* name) { return window.findChild<QAbstractButton*>(name); };
    auto info = window.findChild<QLabel*>(QStringLiteral("lEthInfo"));
    button("bEng")->click();
    window.findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(address);
    QElapsedTimer clock;
    clock.start();
    button("bEthConnect")->click();
    QCOMPARE(info->text(), connectingText(false, address));
    if (switchLanguage) {
        button("bRus")->click();
        QCOMPARE(info->text(), connectingText(true, address));
    }
    // Pressed again while the first dial is under way, by the button or its
    // slot: nothing is dialled a second time.
    QVERIFY(!button("bEthConnect")->isEnabled());
    button("bEthConnect")->click();
    QVERIFY(QMetaObject::invokeMethod(&window, "bEthConnectClicked"));
    QCOMPARE(info->text(), connectingText(switchLanguage, address));

    if (answers) {
        QTRY_VERIFY_WITH_TIMEOUT(window.device()->connected, 5000);
        QTRY_VERIFY(info->text().contains(QLatin1String("DORV-QX")));
        QVERIFY(!info->text().contains(address));
        QCOMPARE(dials.count(), 1);
        return;
    }
    // A second before the dial gives up it still says so, and Connect then
    // would start the 3 s over again if it dialled.
    QString midway;
    QTimer::singleShot(1000, &window, [&] {
        midway = info->text();
        QMetaObject::invokeMethod(&window, "bEthConnectClicked");
    });
    QTRY_VERIFY(!midway.isEmpty());
    QCOMPARE(midway, connectingText(switchLanguage, address));
    const QString failed = switchLanguage ? QStringLiteral("Нет связи:\n%1 не ответил за 3 с.")
                                          : QStringLiteral("Cannot connect:\n%1 did not answer within 3 s.");
    QTRY_COMPARE_WITH_TIMEOUT(info->text(), failed.arg(address), 6000);
    QVERIFY2(clock.elapsed() < 3800, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(button("bEthConnect")->isEnabled());
}

QTEST_MAIN(TestLinkReasons)
#include "tst_linkreasons.moc"
