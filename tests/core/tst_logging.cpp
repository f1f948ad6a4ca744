// The tester link's trace goes through the qx.* categories: on in the tests
// (they read it), off in the program unless QT_LOGGING_RULES asks for it, and
// warnings always on. A warning reaches the user's console, so it says in
// words what went wrong, behind its component's prefix.
#include <QtTest>

#include "logging.h"
#include "serial.h"

namespace {

struct Line {
    QtMsgType type;
    QString category;
    QString text;
};
QList<Line> lines;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    lines << Line{type, QString::fromLatin1(context.category), msg};
}

// The warnings of the last step, as "category: text".
QStringList warnings()
{
    QStringList out;
    for (const Line& l : lines)
        if (l.type == QtWarningMsg)
            out << l.category + QStringLiteral(": ") + l.text;
    return out;
}

} // namespace

class TestLogging : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void programDefault();
    void serialOpenWarnings_data();
    void serialOpenWarnings();
};

void TestLogging::init()
{
    lines.clear();
    qInstallMessageHandler(capture);
}

void TestLogging::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestLogging::programDefault()
{
    const QLoggingCategory* categories[] = { &lcProto(), &lcTcp(), &lcSerial(), &lcUi() };
    for (const QLoggingCategory* c : categories) {
        QVERIFY2(c->isDebugEnabled(), c->categoryName());
        QVERIFY2(QByteArray(c->categoryName()).startsWith("qx."), c->categoryName());
    }
    qx::quietTraceByDefault();
    for (const QLoggingCategory* c : categories) {
        QVERIFY2(!c->isDebugEnabled(), c->categoryName());
        QVERIFY2(c->isWarningEnabled() && c->isCriticalEnabled(), c->categoryName());
    }
    QLoggingCategory::setFilterRules(QString());
}

void TestLogging::serialOpenWarnings_data()
{
    QTest::addColumn<QString>("name");     // "FILE": a plain file made for the row
    QTest::addColumn<QString>("expected"); // "FILE" stands for its path

    QTest::newRow("not a name") << "../ttyS0"
        << "qx.serial: Serial: \"../ttyS0\" is not a serial port name; use a name such as COM3 or /dev/ttyUSB0.";
    QTest::newRow("no such port") << "/nonexistent-qx-dir/ttyUSB7"
        << "qx.serial: Serial: the port /nonexistent-qx-dir/ttyUSB7 could not be opened: there is no such port.";
    QTest::newRow("a plain file") << "FILE"
        << "qx.serial: Serial: the port FILE could not be opened: it is not a serial port.";
}

void TestLogging::serialOpenWarnings()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryFile file;
    if (name == QLatin1String("FILE")) {
        QVERIFY(file.open());
        name = file.fileName();
        expected.replace(QLatin1String("FILE"), name);
    }
    Serial serial;
    QSignalSpy opened(&serial, SIGNAL(port_conn(QString)));
    serial.conn_port(name);
    QCOMPARE(opened.size(), 0);
    QCOMPARE(warnings(), QStringList{expected});
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
