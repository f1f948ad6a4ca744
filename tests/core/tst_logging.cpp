// The tester link's trace goes through the qx.* categories: on in the tests
// (they read it), off in the program unless QT_LOGGING_RULES asks for it, and
// warnings always on.
#include <QtTest>

#include "logging.h"

class TestLogging : public QObject {
    Q_OBJECT
private slots:
    void programDefault();
};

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
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
