// The report writer's job: which reports a record and mask give, in which
// order and where, what the user is told, stopping, and the download from
// the fake tester that ends in the report folder.
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "boxcloser.h"
#include "dorvix.h"
#include "pdfcreator.h"
#include "pdfread.h"
#include "resultfile.h"
#include "testerrig.h"
#include "testids.h"

namespace {

const QStringList allFiles{"stat.pdf", "bert.pdf", "traffic.pdf", "y1564.pdf", "ping.pdf",
                           "trace.pdf", "jitter.pdf", "rfc2544.pdf", "multi.pdf", "ptp.pdf"};

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class tst_PdfCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsOfMask_data();
    void reportsOfMask();
    void recordSize_data();
    void recordSize();
    void replacesEarlierFiles();
    void unwritableFile();
    void folderNotMade();
    void stopLeavesNoPartialFile();
    void box_data();
    void box();
    void outcomeText_data();
    void outcomeText();
    void boxInRussian();
    void staleFinishTellsOnce();
    void downloadGivesAllReports_data();
    void downloadGivesAllReports();
    void codeWord();

private:
    // Each call names a fresh subfolder of the temporary dir (job1, job2, ...) that does not exist
    // yet, so rows never see each other's files and the writer has to make the folder itself.
    QString newFolder() { return tmp.filePath(QStringLiteral("job%1").arg(++jobs)); }
    QTemporaryDir tmp;
    // Counter behind newFolder; it is incremented before use, so the first folder is job1.
    int jobs = 0;
};

// Registers the two resource collections before any test runs, since the report writer and the
// translation test load from them, and fails at once if the temporary dir could not be made.
void tst_PdfCreator::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    QVERIFY(tmp.isValid());
}

// Each row gives a mask and model, the report files expected in writing order, and the page count
// expected for rfc2544.pdf, where 0 skips the RFC page checks.
void tst_PdfCreator::reportsOfMask_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("rfcPages");
    QTest::newRow("all ten") << ResultFile::AllReports << false << allFiles << 7;
    // The one-port model gets every name but the last, ptp.pdf, and its RFC report is shorter (4
    // pages against 7) because no port B section follows.
    QTest::newRow("one-port tester") << ResultFile::AllReports << true << QStringList(allFiles.mid(0, 9)) << 4;
    QTest::newRow("none") << 0u << false << QStringList() << 0;
    // Loopback, cable, transit, DNS, OAM, interface settings: no report.
    QTest::newRow("bits of no report") << quint32(0x1 | 0x4 | 0x8 | 0x200 | 0x400 | 0x1000 | 0x4000 | 0x10000 | 0x80000000)
                                       << false << QStringList() << 0;
    // The bit that yields ptp.pdf on the two-port model yields nothing on the one-port one,
    // matching the row above.
    QTest::newRow("PTP on the one-port tester") << 0x8000u << true << QStringList() << 0;
    // The expected list keeps ping before rfc2544, the order of allFiles, so the written order
    // follows the report order and not the order of the bits.
    QTest::newRow("RFC and ping") << quint32(0x2 | 0x10) << false << QStringList{"ping.pdf", "rfc2544.pdf"} << 7;
}

// Runs a whole job on a bare writer, so no box is shown, then checks the outcome, the exact folder
// contents, the page size, and the model name and port B label on page 1 of each file.
void tst_PdfCreator::reportsOfMask()
{
    QFETCH(quint32, mask);
    QFETCH(bool, modelB);
    QFETCH(QStringList, written);
    QFETCH(int, rfcPages);
    PDFCreator w;
    const QString folder = newFolder();
    const ReportParams params = ResultFile::params(modelB, mask);
    w.start_report(folder, ResultFile::build(), &params);
    // wait returns false on timeout, so a hung job fails the row instead of blocking; two minutes
    // allows for all ten reports.
    QVERIFY(w.wait(120000));
    const ReportOutcome& out = w.outcome();
    QCOMPARE(out.written, written); // also the order: statistics first, PTP last
    QVERIFY(out.failed.isEmpty());
    // selected counts the reports the mask and model choose, so it equals the written count only
    // when nothing failed or stopped.
    QCOMPARE(out.selected, written.size());
    QVERIFY(out.finished);
    QStringList sorted = written;
    sorted.sort();
    QCOMPARE(filesIn(folder), sorted); // nothing else, no temporary file left
    for (const QString& f : written) {
        QVERIFY2(PdfRead::isA4(folder + '/' + f), qPrintable(f));
        const QString text = PdfRead::text(folder + '/' + f, 1);
        QVERIFY2(text.contains(modelB ? "DORV-QXB" : "DORV-QX"), qPrintable(f));
        // The port B label on page 1 must appear exactly when the model has two ports.
        QCOMPARE(text.contains("(Port B)"), !modelB);
    }
    if (rfcPages > 0) {
        const QString rfc = folder + "/rfc2544.pdf";
        QCOMPARE(PdfRead::pages(rfc), rfcPages);
        // Page 1 holds the header only; each port's sub-title opens a page of its own.
        QVERIFY(!PdfRead::text(rfc, 1).contains("RFC-2544"));
        QVERIFY(PdfRead::text(rfc, 2).contains(QRegularExpression("RFC-2544\\s+\\(Port A\\)")));
        // Port B's sub-title opens a later page, after all of port A's.
        int portBPage = 0;
        // The search starts at page 3 because page 2 opens port A, and ends at the first page that
        // opens port B.
        for (int page = 3; page <= rfcPages && !portBPage; ++page) {
            if (PdfRead::text(rfc, page).contains(QRegularExpression("RFC-2544\\s+\\(Port B\\)")))
                portBPage = page;
        }
        // A port B page is found for the two-port model and none for the one-port one.
        QCOMPARE(portBPage > 0, !modelB);
    }
}

// Rows give the record length and whether reports result; only a record of at least 20356 bytes is
// written.
void tst_PdfCreator::recordSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("written");
    QTest::newRow("exactly a result file") << 20356 << true;
    QTest::newRow("one byte short") << 20355 << false;
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("longer: the rest is ignored") << 30000 << true;
}

void tst_PdfCreator::recordSize()
{
    QFETCH(int, size);
    QFETCH(bool, written);
    // resize cuts the built record or lengthens it past its full size, depending on the row.
    QByteArray record = ResultFile::build();
    record.resize(size);
    PDFCreator w;
    const QString folder = newFolder();
    // The mask chooses the statistics and ping reports, as the expected file list shows.
    const ReportParams params = ResultFile::params(false, 0x20000 | 0x10);
    w.start_report(folder, record, &params);
    QVERIFY(QDir(folder).exists()); // made before the record is looked at
    QVERIFY(w.wait(60000));
    // recordSize keeps the length passed in, also when it exceeds a full record, as in the 30000
    // row.
    QCOMPARE(w.outcome().tooShort, !written);
    QCOMPARE(w.outcome().recordSize, size);
    // filesIn sorts by name, so ping.pdf comes before stat.pdf here although stat.pdf is written
    // first.
    QCOMPARE(filesIn(folder), written ? (QStringList{"ping.pdf", "stat.pdf"}) : QStringList());
}

// A file of the same name from an earlier job is replaced, and a file that is not a report is left
// in place.
void tst_PdfCreator::replacesEarlierFiles()
{
    const QString folder = newFolder();
    QVERIFY(QDir().mkpath(folder));
    QFile old(folder + "/stat.pdf");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier job's file");
    old.close();
    QFile keep(folder + "/notes.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    PDFCreator w;
    const ReportParams params = ResultFile::params(false, 0x20000);
    w.start_report(folder, ResultFile::build(), &params);
    QVERIFY(w.wait(60000));
    QCOMPARE(w.outcome().written, QStringList{"stat.pdf"});
    // Two pages show that the new statistics report has replaced the short text file.
    QCOMPARE(PdfRead::pages(folder + "/stat.pdf"), 2);
    QCOMPARE(filesIn(folder), (QStringList{"notes.txt", "stat.pdf"}));
}

void tst_PdfCreator::unwritableFile()
{
    // A folder where the report's file should go makes that one file fail;
    // the others are still written, and the box says which failed and where.
    const QString folder = newFolder();
    // Folders block both the final name and the .part name, so ping.pdf fails whichever of the two
    // the writer opens.
    QVERIFY(QDir().mkpath(folder + "/ping.pdf.part"));
    QVERIFY(QDir().mkpath(folder + "/ping.pdf"));
    // Dorvix owns a report writer whose end shows a message box; boxes.texts receives the text of
    // each box shown.
    Dorvix dev;
    BoxCloser boxes;
    const ReportParams params = ResultFile::params(false, 0x20000 | 0x10 | 0x100);
    dev.reportWriter.start_report(folder, ResultFile::build(), &params);
    // Polls the event loop until exactly one box has been shown, for at most 60 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
    const ReportOutcome& out = dev.reportWriter.outcome();
    QCOMPARE(out.failed, QStringList{"ping.pdf"});
    // The files keep their writing order here, statistics before the bit-error report, with 0x100
    // being the bit that adds bert.pdf.
    QCOMPARE(out.written, (QStringList{"stat.pdf", "bert.pdf"}));
    const QString text = boxes.texts.first();
    QVERIFY2(text.contains("ping.pdf") && text.contains(folder) && text.contains("could not be written"),
             qPrintable(text));
    // The success line is left out as soon as any file failed.
    QVERIFY(!text.contains("Result PDFs created."));
}

// A plain file stands where a parent folder is needed, so the report folder beneath it cannot be
// made.
void tst_PdfCreator::folderNotMade()
{
    const QString blocker = newFolder();
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + "/reports";
    Dorvix dev;
    BoxCloser boxes;
    const ReportParams params = ResultFile::params(false, 0x20000);
    dev.reportWriter.start_report(folder, ResultFile::build(), &params);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
    QVERIFY(dev.reportWriter.outcome().folderMissing);
    QVERIFY2(boxes.texts.first().contains(folder) && boxes.texts.first().contains("could not be created"),
             qPrintable(boxes.texts.first()));
}

void tst_PdfCreator::stopLeavesNoPartialFile()
{
    PDFCreator w;
    const QString folder = newFolder();
    const ReportParams params = ResultFile::params(false, ResultFile::AllReports);
    w.start_report(folder, ResultFile::build(), &params);
    // Stop while the writer is at work: once the first report is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + "/stat.pdf") || w.isFinished(), 60000);
    // Asks the job to stop and blocks until its thread has ended, so the outcome is final when
    // read below.
    w.stopAndWait();
    const ReportOutcome& out = w.outcome();
    QVERIFY(out.stopped);
    // At least one chosen report must be left unwritten, or the stop came too late to test
    // anything.
    QVERIFY(out.written.size() < out.selected);
    QStringList sorted = out.written;
    sorted.sort();
    // Only complete reports stand; the one cut short left nothing.
    QCOMPARE(filesIn(folder), sorted);
    // Every file left behind must open as a PDF with at least one page.
    for (const QString& f : out.written)
        QVERIFY(PdfRead::pages(folder + '/' + f) > 0);
}

// Rows give a mask, a record length and the text the box must begin with.
void tst_PdfCreator::box_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("expected");
    QTest::newRow("written") << 0x20000u << 20356 << "Result PDFs created.";
    // 0x4 is one of the bits the reportsOfMask rows show give no report.
    QTest::newRow("no report bit") << 0x4u << 20356 << "No report was selected: nothing was written.";
    QTest::newRow("short record") << 0x20000u << 600
                                  << "No report was written: the result file holds 600 bytes, a complete one 20356.";
}

void tst_PdfCreator::box()
{
    QFETCH(quint32, mask);
    QFETCH(int, size);
    QFETCH(QString, expected);
    Dorvix dev;
    BoxCloser boxes;
    const QString folder = newFolder();
    const ReportParams params = ResultFile::params(false, mask);
    // left(size) keeps the first size bytes, so 600 gives a record too short to write.
    dev.reportWriter.start_report(folder, ResultFile::build().left(size), &params);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
    QVERIFY2(boxes.texts.first().startsWith(expected), qPrintable(boxes.texts.first()));
    // Only the short-record text is checked for the folder, which its second line names.
    if (size < ReportRecord::Size)
        QVERIFY(boxes.texts.first().contains(folder));
}

// Rows build an outcome by hand; flags packs the three booleans, and success and text are what
// reportOutcomeText must give.
void tst_PdfCreator::outcomeText_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<int>("flags"); // 1 too short, 2 folder missing, 4 stopped
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("text");
    const QStringList two{"stat.pdf", "bert.pdf"};
    QTest::newRow("all written") << 2 << two << QStringList() << 0 << true << "Result PDFs created.";
    QTest::newRow("nothing selected") << 0 << QStringList() << QStringList() << 0 << false
                                      << "No report was selected: nothing was written.";
    // The nothing-selected text wins over the too-short one when both apply.
    QTest::newRow("nothing selected, short") << 0 << QStringList() << QStringList() << 1 << false
                                             << "No report was selected: nothing was written.";
    // The byte count comes from recordSize, which outcomeText sets to 7 for every row.
    QTest::newRow("short") << 2 << QStringList() << QStringList() << 1 << false
                           << "No report was written: the result file holds 7 bytes, a complete one 20356.\nFolder: /r/x";
    QTest::newRow("no folder") << 2 << QStringList() << QStringList() << 2 << false
                               << "No report was written: the folder /r/x could not be created.";
    QTest::newRow("all failed") << 2 << QStringList() << two << 0 << false
                                << "These reports could not be written: stat.pdf, bert.pdf.\nFolder: /r/x";
    QTest::newRow("one failed") << 3 << two << QStringList{"ping.pdf"} << 0 << false
                                << "These reports could not be written: ping.pdf.\nFolder: /r/x\nWritten: stat.pdf, bert.pdf.";
    QTest::newRow("stopped") << 3 << two << QStringList() << 4 << false
                             << "Report writing was stopped: 2 of 3 reports written.\nFolder: /r/x";
    // Fewer written than selected reads as stopped even with the stopped flag clear.
    QTest::newRow("fewer than selected") << 3 << two << QStringList() << 0 << false
                                         << "Report writing was stopped: 2 of 3 reports written.\nFolder: /r/x";
}

void tst_PdfCreator::outcomeText()
{
    QFETCH(int, selected);
    QFETCH(QStringList, written);
    QFETCH(QStringList, failed);
    QFETCH(int, flags);
    QFETCH(bool, success);
    QFETCH(QString, text);
    ReportOutcome out;
    out.folder = "/r/x";
    out.selected = selected;
    out.written = written;
    out.failed = failed;
    out.recordSize = 7;
    out.tooShort = flags & 1;
    out.folderMissing = flags & 2;
    out.stopped = flags & 4;
    // ok starts as the opposite of the expected value, so the compare below proves
    // reportOutcomeText set it.
    bool ok = !success;
    QCOMPARE(Dorvix::reportOutcomeText(out, &ok), text);
    QCOMPARE(ok, success);
}

void tst_PdfCreator::boxInRussian()
{
    QTranslator ru;
    QVERIFY(ru.load(":/QXRemote_ru.qm"));
    QCoreApplication::installTranslator(&ru);
    ReportOutcome out;
    out.folder = "/x/y";
    out.selected = 3;
    out.failed = QStringList{"ping.pdf"};
    out.written = QStringList{"stat.pdf", "bert.pdf"};
    bool ok = true;
    const QString failed = Dorvix::reportOutcomeText(out, &ok);
    out.failed.clear();
    out.written.clear();
    out.tooShort = true;
    out.recordSize = 5;
    // The ok pointer is left out here; the success flag is not needed for this text.
    const QString shortText = Dorvix::reportOutcomeText(out);
    // The report texts follow the language at the moment they are drawn.
    PDFCreator w;
    const QString word = w.tr("Statistics report.");
    // Removed before any compare, since a failing QCOMPARE returns from the function and would
    // leave the translator installed for the tests that follow.
    QCoreApplication::removeTranslator(&ru);
    QVERIFY(!ok);
    QCOMPARE(failed, QString::fromUtf8("Не удалось записать отчёты: ping.pdf.\nПапка: /x/y\nЗаписаны: stat.pdf, bert.pdf."));
    QCOMPARE(shortText, QString::fromUtf8("Отчёты не созданы: в файле результатов 5 байт, в полном файле 20356.\nПапка: /x/y"));
    QCOMPARE(word, QString::fromUtf8("Отчёт по статистике."));
}

void tst_PdfCreator::staleFinishTellsOnce()
{
    // A job stopped for a new one ends while the new one runs: one box, for
    // the new job.
    Dorvix dev;
    BoxCloser boxes;
    const ReportParams all = ResultFile::params(false, ResultFile::AllReports);
    dev.reportWriter.start_report(newFolder(), ResultFile::build(), &all);
    // The first job is stopped at once; a finish from it may still be queued when the second job
    // starts.
    dev.reportWriter.stopAndWait();
    const QString second = newFolder();
    const ReportParams one = ResultFile::params(false, 0x20000);
    dev.reportWriter.start_report(second, ResultFile::build(), &one);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
    QCOMPARE(boxes.texts.first(), QString("Result PDFs created."));
    // The outcome now describes the second job only.
    QCOMPARE(dev.reportWriter.outcome().folder, second);
    // Lets the event loop deliver anything the stopped job still had queued; a late box would
    // raise the count above one.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.texts.size(), 1);
}

// Runs the download once per model.
void tst_PdfCreator::downloadGivesAllReports_data()
{
    QTest::addColumn<bool>("modelB");
    QTest::newRow("DORV-QX") << false;
    QTest::newRow("DORV-QXB") << true;
}

// Drives the protocol against the fake tester: the downloaded record must equal the built one, and
// the reports land in a subfolder named after the stored file.
void tst_PdfCreator::downloadGivesAllReports()
{
    QFETCH(bool, modelB);
    BoxCloser boxes;
    TesterRig rig(modelB ? "127.0.51.2" : "127.0.51.1");
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    rig.dev.modelB = modelB ? 1 : 0;
    rig.dev.fileName = "$TRAF10"; // stored as " $TRAF10  "
    rig.dev.reportDir = tmp.filePath(modelB ? "download-qxb" : "download-qx");
    rig.dev.reportMask = ResultFile::AllReports;
    QVERIFY(QDir().mkpath(rig.dev.reportDir));
    // The test code goes in the low byte and the download step in the high byte of the value
    // passed.
    rig.proto.start_test(ushort(TestFiles | FileReportDownload << 8));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
    QCOMPARE(boxes.texts.first(), QString("Result PDFs created."));
    QCOMPARE(rig.dev.reportData, ResultFile::build());
    // The subfolder name drops the leading $ and the blanks of the stored name.
    const QString folder = rig.dev.reportDir + "/TRAF10";
    QStringList expected = modelB ? QStringList(allFiles.mid(0, 9)) : allFiles;
    expected.sort();
    QCOMPARE(filesIn(folder), expected);
    QString stat = PdfRead::text(folder + "/stat.pdf");
    // Runs of blanks become one, so rows read as "label value".
    stat.replace(QRegularExpression("[ \\t]+"), " ");
    QVERIFY(stat.contains("Date & time 09/03/00 05:07:14"));
    QVERIFY(stat.contains("Runts 8"));
    QVERIFY(stat.contains(modelB ? "DORV-QXB" : "DORV-QX"));
}

// codeWord returns the entry at the index, or "---" for any index outside the list, negative or
// past the end, and for an empty list.
void tst_PdfCreator::codeWord()
{
    const QStringList words{"Wait", "OK"};
    QCOMPARE(PDFCreator::codeWord(words, 1), QString("OK"));
    QCOMPARE(PDFCreator::codeWord(words, 2), QString("---"));
    QCOMPARE(PDFCreator::codeWord(words, -1), QString("---"));
    QCOMPARE(PDFCreator::codeWord(QStringList(), 0), QString("---"));
}

QTEST_MAIN(tst_PdfCreator)
#include "tst_pdfcreator.moc"
