/*
 * Exercises the Dorvix device object: its translation resource, its zeroed starting state, the
 * order of the two signals each status-timer tick emits, and the report writer it owns. The report
 * tests run the writer on a temporary folder while a BoxCloser is alive. Its texts list must then
 * hold exactly one completion message.
 */
#include <QtTest>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include "boxcloser.h"
#include "dorvix.h"

class tst_Dorvix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void russianText();
    void startState();
    void timerOrder();
    void reportWriterRunsAndTellsOnce();
    void reportFolderCreated();
    void stopRunningWriter();
};

void tst_Dorvix::initTestCase()
{
    // Registers the translations resource so that russianText can load from ":/"; QtTest runs
    // initTestCase before any other slot.
    Q_INIT_RESOURCE(translations);
}

// The compiled translation is in the resources under the name the program loads.
void tst_Dorvix::russianText()
{
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral("QXRemote_ru"), QStringLiteral(":/")));
    QCoreApplication::installTranslator(&ru);
    QCOMPARE(Dorvix::tr("Result PDFs created."), QString::fromUtf8("Создание PDF отчетов завершено."));
    QCOMPARE(QCoreApplication::translate("QApplication", "Kbps"), QString::fromUtf8("Кбит/с"));
    QCoreApplication::removeTranslator(&ru);
    // Once the translator is removed the source text comes back, so no other installed translator
    // supplies it.
    QCOMPARE(Dorvix::tr("Result PDFs created."), QString("Result PDFs created."));
}

void tst_Dorvix::startState()
{
    Dorvix dev;
    QCOMPARE(dev.modelB, quint8(0));
    QCOMPARE(dev.connected, quint8(0));
    QCOMPARE(dev.linkType, 0u);
    QCOMPARE(dev.portState[0] | dev.portState[1], 0u);
    QCOMPARE(dev.serialNumber, quint16(0));
    QCOMPARE(dev.cpuVersion[0] | dev.cpuVersion[1] | dev.cpuVersion[2], 0);
    QVERIFY(dev.releaseName.isEmpty());
    QVERIFY(!dev.statusTimer.isActive());
    QCOMPARE(dev.statusTimer.interval(), 1000);
    // 76800 is 320 × 240, one byte per screen pixel, while screenImage holds the same size as
    // RGB888.
    QCOMPARE(dev.screenBytes.size(), 76800);
    QCOMPARE(dev.screenImage.size(), QSize(320, 240));
    QCOMPARE(dev.screenImage.format(), QImage::Format_RGB888);
    QCOMPARE(dev.screenCount, 0);
    // The whole block starts zeroed.
    const QByteArray block(reinterpret_cast<const char*>(&dev.testState), sizeof(dev.testState));
    QCOMPARE(block.size(), 15528);
    // The count of zero bytes equals the size, so every byte of testState is zero, not just some.
    QCOMPARE(block.count('\0'), 15528);
    QVERIFY(!dev.reportWriter.isRunning());
}

void tst_Dorvix::timerOrder()
{
    Dorvix dev;
    QStringList order;
    connect(&dev, &Dorvix::upd_status, [&order] { order << "status"; });
    connect(&dev, &Dorvix::upd_res, [&order] { order << "res"; });
    dev.statusTimer.setInterval(5); // the order matters here, not the period
    dev.startStatusTimer();
    QVERIFY(dev.statusTimer.isActive());
    // Four entries need at least two ticks; QTRY_VERIFY keeps the event loop running until then or
    // until its timeout.
    QTRY_VERIFY(order.size() >= 4);
    dev.stopStatusTimer();
    QVERIFY(!dev.statusTimer.isActive());
    // Pairs are checked from the start; with an odd count, the i + 1 bound skips the last unpaired
    // "status".
    for (int i = 0; i + 1 < order.size(); i += 2) {
        QCOMPARE(order.at(i), QString("status"));
        QCOMPARE(order.at(i + 1), QString("res"));
    }
}

void tst_Dorvix::reportWriterRunsAndTellsOnce()
{
    QTemporaryDir tmp;
    Dorvix dev;
    BoxCloser closer;
    QSignalSpy finished(&dev.reportWriter, SIGNAL(finished()));
    ReportParams params;
    params.reportMask = 0x20;
    dev.reportWriter.start_report(tmp.path() + "/job", QByteArray(20356, '\0'), &params);
    QVERIFY(finished.wait(5000));
    // The message arrives through the event loop after finished(), so the count is polled rather
    // than read once.
    QTRY_COMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.texts.first(), QString("Result PDFs created."));
    // Nothing else is queued behind it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(closer.texts.size(), 1);
}

void tst_Dorvix::reportFolderCreated()
{
    QTemporaryDir tmp;
    Dorvix dev;
    BoxCloser closer;
    const QString folder = tmp.path() + "/a/b/c";
    QSignalSpy finished(&dev.reportWriter, SIGNAL(finished()));
    dev.reportWriter.start_report(folder, QByteArray(100, '\0'), nullptr);
    // This is checked before waiting, so the nested folder must already exist when start_report
    // returns.
    QVERIFY(QDir(folder).exists());
    QVERIFY(finished.wait(5000));
    QTRY_COMPARE(closer.texts.size(), 1);
}

void tst_Dorvix::stopRunningWriter()
{
    QTemporaryDir tmp;
    Dorvix dev;
    BoxCloser closer;
    dev.reportWriter.start_report(tmp.path(), QByteArray(20356, '\0'), nullptr);
    // stopAndWait must return only after the writer has stopped; isFinished also shows that it had
    // started.
    dev.reportWriter.stopAndWait();
    QVERIFY(!dev.reportWriter.isRunning());
    QVERIFY(dev.reportWriter.isFinished());
}

// QTEST_MAIN supplies the application object and event loop that the timer, signal spies and
// message texts depend on.
QTEST_MAIN(tst_Dorvix)
#include "tst_dorvix.moc"
