// The RFC 2544, Y.1564 and PTP reports, written from the test result file and
// read back with poppler: the values at their edges, the page rules, the
// one-port model, and records whose codes and indices are out of range.
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfcreator.h"
#include "pdfread.h"
#include "resultfile.h"
#include "resultfile_bench.h"

namespace {

constexpr quint32 BenchReports = 0x2 | 0x2000 | 0x8000; // RFC 2544, Y.1564, PTP

// pdftotext's layout with every run of blanks made one, so a table row reads
// as its cells joined by single blanks.
QString pageText(const QString& pdf, int page)
{
    QString text = PdfRead::text(pdf, page);
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return text;
}

} // namespace

class tst_PdfSectionsBench : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString qxFolder;

    // Writes the reports of record into folder and waits for the job.
    static ReportOutcome write(const QString& folder, const QByteArray& record, bool modelB,
                               quint32 mask = BenchReports)
    {
        PDFCreator writer;
        const ReportParams params = ResultFile::params(modelB, mask);
        writer.start_report(folder, record, &params);
        if (!writer.wait(180000))
            qFatal("report job did not end");
        return writer.outcome();
    }

    QString pdf(const QString& name) const { return qxFolder + QLatin1Char('/') + name; }

    // Pages of report whose text holds what.
    static QList<int> pagesWith(const QString& file, const QString& what)
    {
        QList<int> found;
        const int n = PdfRead::pages(file);
        for (int p = 1; p <= n; ++p)
            if (pageText(file, p).contains(what))
                found << p;
        return found;
    }

    // Red pixels (bars, curves) of a chart drawn on an image, outside the
    // rectangle given.
    static int redOutside(const QImage& image, const QRect& allowed)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = line[x];
                if (qRed(c) > 100 && qGreen(c) < 60 && qBlue(c) < 60 && !allowed.contains(x, y))
                    ++count;
            }
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(remote);
        QVERIFY(dir.isValid());
        qxFolder = dir.filePath(QStringLiteral("qx"));
        const ReportOutcome out = write(qxFolder, ResultFile::build(), false);
        QCOMPARE(out.written, (QStringList{QStringLiteral("y1564.pdf"), QStringLiteral("rfc2544.pdf"),
                                           QStringLiteral("ptp.pdf")}));
        QVERIFY(out.failed.isEmpty());
    }

    // What a reader finds on each page, edge values included. Page 0: the
    // text must stand on no page of the report.
    void texts_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* report, int page, const QString& expected) {
            QTest::newRow(name) << QString::fromLatin1(report) << page << expected;
        };
        const char* rfc = "rfc2544.pdf";
        const char* y = "y1564.pdf";
        const char* ptp = "ptp.pdf";

        // RFC 2544, port A.
        row("rfc settings frame sizes beside the header", rfc, 2, QStringLiteral("Precedence 1 9600"));
        row("rfc advanced", rfc, 2, QStringLiteral("Wait interval, ms 2000"));
        row("thr: 0.5 Mbps in Kbps, L2 too", rfc, 2, QStringLiteral("OK 64 100.0000 500Kbps 250Kbps"));
        row("thr: off row dashes", rfc, 2, QStringLiteral("Off 128 -- -- --"));
        row("thr: g3 Mbps", rfc, 2, QStringLiteral("OK 256 99.9990 988Mbps 750Mbps"));
        row("thr: bps", rfc, 2, QStringLiteral("OK 512 99.9800 500bps 400bps"));
        row("thr: status without a word", rfc, 2, QStringLiteral("--- 1024 50.0000 500Mbps 400Mbps"));
        row("thr chart: 100 and 99.999 as 100, 99.98 kept", rfc, 2, QStringLiteral("100.00 100 100 99.98"));
        row("thr chart: enabled sizes only", rfc, 2, QStringLiteral("64 256 512 1024 1518\n"));
        row("lat: ms", rfc, 3, QStringLiteral("OK 64 100 2.000, ms"));
        row("lat: us", rfc, 3, QStringLiteral("OK 256 100 500.000, us"));
        row("lat: exactly 1000 ns", rfc, 3, QStringLiteral("OK 512 100 1000, ns"));
        row("lat: 1.5 us", rfc, 3, QStringLiteral("OK 1024 50 1.500, us"));
        row("lat: RxTx in ns", rfc, 3, QStringLiteral("RxTx 1280 0 800, ns"));
        row("lat chart: unit of the last measured row", rfc, 3, QStringLiteral("Latency, us"));
        row("lat chart: 2 ms as 2000 us", rfc, 3, QStringLiteral("2000.00 2000.00"));
        row("btb: g4 quantity", rfc, 3, QStringLiteral("OK 64 1.235e+05 2"));
        row("btb: no word", rfc, 3, QStringLiteral("--- 1024 77 5"));
        row("btb chart title", rfc, 3, QStringLiteral("Back to back Max T, s"));
        row("frl settings: no blank after the comma", rfc, 3, QStringLiteral("Interval,s 30"));
        row("frl charts: titles", rfc, 4, QStringLiteral("Frameloss, frame 64b Frameloss, frame 256b"));
        row("frl table: enabled sizes", rfc, 4, QStringLiteral("\n 64 256 512 1024 1518\n"));
        row("frl table: status words", rfc, 4, QStringLiteral("OK Wait --- OK OK"));
        row("frl table: first load", rfc, 4, QStringLiteral("100 12.5 0 50 62.5 87.5"));
        row("frl table: negative loss printed as stored", rfc, 4, QStringLiteral("20 -1 0 -1 -1 -1"));
        row("frl table: last load", rfc, 4, QStringLiteral("10 1.25 0 5 6.25 8.75"));
        // RFC 2544, port B.
        row("port B sub-title", rfc, 5, QStringLiteral("RFC-2544 (Port B)"));
        row("port B thr", rfc, 5, QStringLiteral("OK 64 75.5000 755Mbps 700Mbps"));
        row("port B user loads", rfc, 6, QStringLiteral("OK 64 15 3.500, s"));
        row("port B latency chart in s", rfc, 6, QStringLiteral("Latency, s"));
        row("port B frl table: header rows only", rfc, 7, QStringLiteral("Frameloss\n 64 128\n OK OK\n"));

        // Y.1564, port A.
        row("y settings", y, 1, QStringLiteral("Duration 00:01:05"));
        row("y settings FDX", y, 1, QStringLiteral("Duplex FDX"));
        row("y stream title without a blank", y, 2, QStringLiteral("Y.1564 settings. Stream 1(Port A)"));
        row("y units Mbps", y, 2, QStringLiteral("Units < Mbps >"));
        row("y CIR duration: active streams incl. active 2", y, 3, QStringLiteral("CIR test Pass Duration 30 s"));
        row("y own flags: fail", y, 3,
            QStringLiteral("Step 1 Fail 12.346 Mbps 18.000 Mbps 23.457 Mbps 0 0\n"));
        row("y step flr", y, 3, QStringLiteral("Step 2 Pass 12.346 Mbps 18.000 Mbps 23.457 Mbps 1 0.001"));
        row("y times", y, 3, QStringLiteral("999.00 ns 1.00 us 2.50 ms -1.50 us 12.00 ns 1000.00 ms"));
        row("y EIR+CIR duration", y, 3, QStringLiteral("EIR+CIR test Pass Duration 10 s"));
        row("y policy duration", y, 3, QStringLiteral("Policy Pass Duration 10 s"));
        row("y perf flr 5 of 1000", y, 3, QStringLiteral("FLR 0.005\nAVAIL 999\nAVAIL,% 99\n"));
        row("y perf duration", y, 3, QStringLiteral("Duration 65 s"));
        row("y Kbps", y, 4, QStringLiteral("12.346 Kbps 18.000 Kbps 23.457 Kbps"));
        row("y nothing sent, no periods", y, 4, QStringLiteral("FL 7\nFLR 0\nAVAIL 0\nAVAIL,% 0\n"));
        row("y inactive stream: no EIR+CIR time", y, 5, QStringLiteral("EIR+CIR test Pass Duration 0 s"));
        row("y unit 0 is %", y, 5, QStringLiteral("12.346 % 18.000 % 23.457 %"));
        row("y availability past 32 bits", y, 5, QStringLiteral("AVAIL 50000000\nAVAIL,% 100\n"));
        row("y unit 255 is %", y, 6, QStringLiteral("IR 12.346 % 18.000 % 23.457 %"));
        row("y availability sum past 32 bits", y, 6, QStringLiteral("AVAIL 4294967295\nAVAIL,% 99\n"));
        row("y port B settings below port A's results", y, 6, QStringLiteral("Settings. (Port B)"));
        row("y port B streams", y, 7, QStringLiteral("Y.1564 settings. Stream 1(Port B)"));

        // PTP, port A.
        row("ptp domain", ptp, 1, QStringLiteral("Domain 005"));
        row("ptp master", ptp, 1, QStringLiteral("IP PTP Master 192.168.000.001"));
        row("ptp duration", ptp, 1, QStringLiteral("Duration 00:01:05"));
        row("ptp servers from 0", ptp, 1, QStringLiteral("0 Server 192.168.000.010"));
        row("ptp bmca", ptp, 1, QStringLiteral("2 BMCA 192.168.000.012"));
        row("ptp empty entry", ptp, 1, QStringLiteral("9 None 000.000.000.000"));
        row("ptp selected server", ptp, 2, QStringLiteral("IP 192.168.000.012"));
        row("ptp clock id upper case", ptp, 2, QStringLiteral("ID AA-BB-CC-FF-FE-00-11-24"));
        row("ptp signed interval", ptp, 2, QStringLiteral("Messages interval -2"));
        row("ptp port number", ptp, 2, QStringLiteral("Port number 258"));
        row("ptp rx frames past 32 bits", ptp, 2, QStringLiteral("Rx frames 4294967462"));
        row("ptp tx frames", ptp, 2, QStringLiteral("Tx frames 77\nDelay request 77"));
        row("ptp negative time", ptp, 2, QStringLiteral("Tsm -2ms"));
        row("ptp no port B settings", ptp, 0, QStringLiteral("PTP settings (Port B)"));
        row("ptp no port B results", ptp, 0, QStringLiteral("PTP results (Port B)"));
    }

    void texts()
    {
        QFETCH(QString, report);
        QFETCH(int, page);
        QFETCH(QString, expected);
        const QString file = pdf(report);
        if (page == 0) {
            QVERIFY2(!PdfRead::text(file).contains(expected), qPrintable(expected));
            return;
        }
        const QString text = pageText(file, page);
        QVERIFY2(text.contains(expected),
                 qPrintable(QStringLiteral("page %1 lacks \"%2\":\n%3").arg(page).arg(expected, text)));
    }

    // Port A's pages begin on page 2 below the header page, port B's on a
    // page of their own; every result page is where its sub-title says.
    void rfcPortsOnPagesOfTheirOwn()
    {
        const QString file = pdf(QStringLiteral("rfc2544.pdf"));
        QCOMPARE(pagesWith(file, QStringLiteral("RFC 2544 testing report.")), QList<int>{1});
        QCOMPARE(pagesWith(file, QStringLiteral("RFC-2544 (Port A)")), QList<int>{2});
        const QList<int> portB = pagesWith(file, QStringLiteral("RFC-2544 (Port B)"));
        QCOMPARE(portB.size(), 1);
        QVERIFY(!pageText(file, 1).contains(QStringLiteral("Throughput")));
        // Nothing of port A shares port B's first page, nothing of port B
        // stands before it.
        QVERIFY(!pageText(file, portB.first()).contains(QStringLiteral("(Port A)")));
        for (int p = 2; p < portB.first(); ++p)
            QVERIFY2(!pageText(file, p).contains(QStringLiteral("(Port B)")), qPrintable(QString::number(p)));
        QCOMPARE(PdfRead::pages(file), 7);
        QVERIFY(PdfRead::isA4(file));
    }

    // Charts of the enabled frame sizes go in pairs: first left, second
    // beside it, the third on the left below.
    void frameLossChartsInPairs()
    {
        const QList<PdfRead::Word> words = PdfRead::words(pdf(QStringLiteral("rfc2544.pdf")));
        const PdfRead::Word c64 = PdfRead::find(words, QStringLiteral("64b"));
        const PdfRead::Word c256 = PdfRead::find(words, QStringLiteral("256b"));
        const PdfRead::Word c512 = PdfRead::find(words, QStringLiteral("512b"));
        const PdfRead::Word c1024 = PdfRead::find(words, QStringLiteral("1024b"));
        const PdfRead::Word c1518 = PdfRead::find(words, QStringLiteral("1518b"));
        QCOMPARE(c64.page, 4);
        QCOMPARE(c1518.page, 4);
        QCOMPARE(c256.yMin, c64.yMin);
        QVERIFY(c256.xMin > c64.xMin + 200);
        QCOMPARE(c1024.yMin, c512.yMin);
        QVERIFY(c512.yMin > c64.yMin + 100);
        QVERIFY(qAbs(c512.xMin - c64.xMin) < 1.0);
        QVERIFY(qAbs(c1518.xMin - c64.xMin) < 1.0);
        QVERIFY(c1518.yMin > c512.yMin + 100);
        // The table stands below the last chart.
        bool tableBelow = false;
        for (const PdfRead::Word& w : words)
            if (w.page == 4 && w.text == QStringLiteral("87.5"))
                tableBelow = w.yMin > c1518.yMin + 100;
        QVERIFY(tableBelow);
    }

    // All hundred load steps measured: the table runs on over the next page,
    // every row drawn once and none below the page's bottom margin.
    void frameLossTableOfAHundredSteps()
    {
        QByteArray record = ResultFile::build();
        ResultFile::Writer w(record);
        const int frl0 = ResultFile::rfcResults(0) + 448;
        for (int m = 0; m < 100; ++m) {
            w.u8(frl0 + 404 + m, quint8(100 - m));
            w.f32(frl0 + 4 + 4 * m, float(m) + 0.5f);
        }
        const QString folder = dir.filePath(QStringLiteral("frl100"));
        QCOMPARE(write(folder, record, true, 0x2).written, QStringList{QStringLiteral("rfc2544.pdf")});
        const QString file = folder + QStringLiteral("/rfc2544.pdf");
        const int pages = PdfRead::pages(file);
        QString all;
        for (int p = 1; p <= pages; ++p)
            all += pageText(file, p) + QLatin1Char('\n');
        for (int m = 0; m < 100; ++m) {
            const QRegularExpression row(QStringLiteral("^ ?%1 %2 ").arg(100 - m).arg(m + 0.5),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(all.count(row) == 1, qPrintable(row.pattern()));
        }
        QVERIFY(pagesWith(file, QStringLiteral("1 99.5 ")).first()
                > pagesWith(file, QStringLiteral("100 0.5 ")).first());
        for (const PdfRead::Word& word : PdfRead::words(file))
            QVERIFY2(word.yMax < 842.0 * 14 / 15 + 12.5, qPrintable(word.text));
    }

    // The one-port tester: port A's pages only, and no PTP report.
    void qxbModel()
    {
        const QString folder = dir.filePath(QStringLiteral("qxb"));
        const ReportOutcome out = write(folder, ResultFile::build(), true);
        QCOMPARE(out.written, (QStringList{QStringLiteral("y1564.pdf"), QStringLiteral("rfc2544.pdf")}));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/ptp.pdf")));
        for (const QString& name : out.written) {
            const QString text = PdfRead::text(folder + QLatin1Char('/') + name);
            QVERIFY2(!text.contains(QStringLiteral("(Port B)")) && !text.contains(QStringLiteral("Port B.")),
                     qPrintable(name));
            QVERIFY(text.contains(QStringLiteral("DORV-QXB")));
        }
        QCOMPARE(PdfRead::pages(folder + QStringLiteral("/rfc2544.pdf")), 4);
        QCOMPARE(pagesWith(folder + QStringLiteral("/rfc2544.pdf"), QStringLiteral("RFC-2544 (Port A)")),
                 QList<int>{2});
    }

    // A selected row or BMCA index outside the ten entries selects and names
    // no server; the other rows print as usual.
    void ptpSelectionOutsideTheServers_data()
    {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("bmcaIndex");
        QTest::newRow("no selection (0xFF)") << 0xFF << 0xFF;
        QTest::newRow("ten") << 10 << 10;
        QTest::newRow("0x80") << 0x80 << 0x7F;
        QTest::newRow("BMCA on an empty entry") << 0xFF << 7;
    }

    void ptpSelectionOutsideTheServers()
    {
        QFETCH(int, selectedRow);
        QFETCH(int, bmcaIndex);
        QByteArray record = ResultFile::build();
        ResultFile::Writer w(record);
        w.u8(ResultFile::PtpSettingsA + 12, quint8(selectedRow));
        w.u8(ResultFile::PtpSettingsA + 13, quint8(bmcaIndex));
        const QString folder = dir.filePath(QStringLiteral("ptp-%1-%2").arg(selectedRow).arg(bmcaIndex));
        const ReportOutcome out = write(folder, record, false, 0x8000);
        QCOMPARE(out.written, QStringList{QStringLiteral("ptp.pdf")});
        const QString text = PdfRead::text(folder + QStringLiteral("/ptp.pdf"));
        const QString flat = QString(text).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                                   QStringLiteral(" "));
        QVERIFY(!flat.contains(QStringLiteral("BMCA")));
        QVERIFY(flat.contains(QStringLiteral("2 Server 192.168.000.012")));
        QVERIFY(flat.contains(QStringLiteral("7 None 000.000.000.000")));
        QVERIFY(flat.contains(QStringLiteral("Selected server None")));
        QVERIFY(!flat.contains(QStringLiteral("Rx frames")));
    }

    // Every byte of the record is outside input: codes, indices, counts and
    // floats out of range everywhere still write every report, and the
    // codes without a word print "---".
    void corruptRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("all 0xFF") << QByteArray(ResultFile::Size, char(0xFF));
        for (quint32 seed : {1u, 2u, 3u}) {
            QByteArray record = ResultFile::build();
            QRandomGenerator random(seed);
            // The areas of these reports, byte for byte at random, and the
            // rest of the record kept: both ports' RFC 2544 records, the
            // Y.1564 records, the PTP settings and servers.
            auto scramble = [&](int from, int length) {
                for (int i = 0; i < length; ++i)
                    record[from + i] = char(random.bounded(256));
            };
            scramble(ResultFile::rfcSettings(0), 2 * 112);
            scramble(ResultFile::rfcResults(0), 2 * 4480);
            scramble(ResultFile::y1564Settings(0), 2 * 272 + 2 * 1592);
            scramble(ResultFile::PtpSettingsA, 32);
            scramble(ResultFile::PtpResults, 2024);
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(seed))) << record;
        }
    }

    void corruptRecord()
    {
        QFETCH(QByteArray, record);
        const QString folder = dir.filePath(QStringLiteral("corrupt-%1").arg(QTest::currentDataTag()).replace(
            QLatin1Char(' '), QLatin1Char('-')));
        const ReportOutcome out = write(folder, record, false, ResultFile::AllReports);
        QVERIFY2(out.failed.isEmpty(), qPrintable(out.failed.join(QLatin1Char(' '))));
        QCOMPARE(out.written.size(), 10);
        for (const QString& name : out.written)
            QVERIFY2(PdfRead::pages(folder + QLatin1Char('/') + name) > 0, qPrintable(name));
        if (QByteArray(QTest::currentDataTag()) == "all 0xFF") {
            const QString rfc = PdfRead::text(folder + QStringLiteral("/rfc2544.pdf"));
            QVERIFY(rfc.contains(QStringLiteral("---")));
            QVERIFY(!rfc.contains(QStringLiteral("RxTx")));
            const QString ptp = PdfRead::text(folder + QStringLiteral("/ptp.pdf"));
            QVERIFY(ptp.contains(QStringLiteral("Selected server")));
        }
    }

    // The latency chart with a long first row and a later row that puts the
    // chart in microseconds: one form of number for the whole chart, two
    // decimals wherever the labels can be drawn in their places, and every
    // word on the paper. The longest bar fills the plot.
    void latencyChartNumbers_data()
    {
        QTest::addColumn<double>("latencyNs");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("otherForm");
        const QString scientific = QStringLiteral("^[0-9.]+e[-+][0-9]+$");
        const QString decimals = QStringLiteral("^[0-9]+\\.[0-9]{2}$");
        QTest::newRow("200 ms")
            << 2e8
            << QStringList{"0.00", "50000.00", "100000.00", "150000.00", "200000.00", "500.00", "1.50"}
            << scientific;
        QTest::newRow("near the double maximum")
            << std::numeric_limits<double>::max() / 1.05
            << QStringList{"0.00e+00", "4.28e+304", "8.56e+304", "1.28e+305", "1.71e+305", "5.00e+02", "1.50e+00"}
            << decimals;
    }

    void latencyChartNumbers()
    {
        QFETCH(double, latencyNs);
        QFETCH(QStringList, labels);
        QFETCH(QString, otherForm);
        QByteArray record = ResultFile::build();
        ResultFile::Writer w(record);
        const int lat0 = ResultFile::rfcResults(0) + 160;
        w.f64(lat0 + 8, latencyNs); // row 0 (64 bytes) measured; row 2 (500 us) sets the unit
        const QString folder = dir.filePath(QStringLiteral("lat-%1").arg(QTest::currentDataTag()));
        QCOMPARE(write(folder, record, true, 0x2).written, QStringList{QStringLiteral("rfc2544.pdf")});
        const QString file = folder + QStringLiteral("/rfc2544.pdf");

        const QList<int> pages = pagesWith(file, QStringLiteral("Latency, us"));
        QCOMPARE(pages.size(), 1);
        const int page = pages.first();
        const QRegularExpression numeric(QStringLiteral("^[-+0-9.e]+$"));
        const QList<PdfRead::Word> words = PdfRead::words(file);
        PdfRead::Word title; // the chart's title; the table's head has no comma
        for (const PdfRead::Word& word : words) {
            if (word.page != page)
                continue;
            if (word.text == QStringLiteral("Latency,"))
                title = word;
            QVERIFY2(word.xMin >= 0.0 && word.xMax <= 595.0, qPrintable(word.text));
            if (numeric.match(word.text).hasMatch())
                QVERIFY2(word.text.size() <= 9, qPrintable(word.text));
        }
        QVERIFY(title.page == page);

        // The chart's box starts 600 units left of its title and 300 above
        // it, and is 4000 x 2000 units; the tables beside it have numbers of
        // their own.
        const double unit = 72.0 / 1200.0; // points per unit
        const QRectF chart(title.xMin - 600 * unit, title.yMin - 300 * unit, 4000 * unit, 2000 * unit);
        const QRegularExpression other(otherForm);
        QStringList shown;
        for (const PdfRead::Word& word : words) {
            if (word.page == page && chart.contains(QPointF(word.xMin, word.yMin))) {
                shown << word.text;
                QVERIFY2(!other.match(word.text).hasMatch(), qPrintable(word.text));
            }
        }
        for (const QString& label : qAsConst(labels))
            QVERIFY2(shown.contains(label), qPrintable(label + QStringLiteral(" among: ") + shown.join(' ')));

        // The page as a picture: the longest bar is red from the axis up to
        // the top of the plot, 1200 units (60 pixels at 60 dpi) high.
        const QString png = folder + QStringLiteral("/latency");
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                  QString::number(page), QStringLiteral("-singlefile"), file, png});
        QVERIFY(render.waitForFinished(30000) && render.exitCode() == 0);
        const QImage image(png + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        const double pixel = 60.0 / 72.0; // pixels per point
        const QRect box(int(chart.left() * pixel), int(chart.top() * pixel), int(chart.width() * pixel),
                        int(chart.height() * pixel));
        QVERIFY(image.rect().contains(box));
        int tallest = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            int run = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const QRgb c = image.pixel(x, y);
                const bool red = qRed(c) > 100 && qGreen(c) < 60 && qBlue(c) < 60;
                run = red ? run + 1 : 0;
                tallest = qMax(tallest, run);
            }
        }
        QVERIFY2(tallest >= 57 && tallest <= 62, qPrintable(QString::number(tallest)));
    }

    // Every computed coordinate of the charts and row painters: truncated
    // like a cast, and defined for values no cast could take.
    void coordinates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("12.7") << 12.7 << 12;
        QTest::newRow("-12.7") << -12.7 << -12;
        QTest::newRow("-1200 x 0.5") << -600.0 << -600;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("infinity") << inf << (1 << 24);
        QTest::newRow("minus infinity") << -inf << -(1 << 24);
        QTest::newRow("double maximum") << std::numeric_limits<double>::max() << (1 << 24);
        QTest::newRow("past int") << 3e9 << (1 << 24);
        QTest::newRow("below int") << -3e9 << -(1 << 24);
        QTest::newRow("the bound") << double(1 << 24) << (1 << 24);
    }

    void coordinates()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(PDFCreator::coordinate(value), expected);
    }

    // Values a chart cannot place (not a number, infinite, negative, far
    // beyond the scale) never draw outside the chart's plot.
    void chartsStayInTheirBox_data()
    {
        QTest::addColumn<bool>("lossChart");
        QTest::addColumn<QList<double>>("values");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("bars: nan, inf, negative") << false << QList<double>{nan, -inf, -5e30, 10.0};
        QTest::newRow("bars: all zero") << false << QList<double>{0.0, 0.0};
        QTest::newRow("bars: huge") << false << QList<double>{3.4e38, 1.0, -1.0};
        QTest::newRow("bars: near the double maximum")
            << false << QList<double>{std::numeric_limits<double>::max(), 2.0, 1e300};
        QTest::newRow("curve: far out of range") << true << QList<double>{255, 1e30, 100, -1e30, 50, nan, 0, 5};
        QTest::newRow("curve: infinite") << true << QList<double>{10, inf, 20, -inf, 30, 250};
    }

    void chartsStayInTheirBox()
    {
        QFETCH(bool, lossChart);
        QFETCH(QList<double>, values);
        PDFCreator writer;
        QImage image(5000, 3000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        int y = 300;
        const int x = 300;
        if (lossChart) {
            QList<QPointF> points;
            for (int i = 0; i + 1 < values.size(); i += 2)
                points << QPointF(values.at(i), values.at(i + 1));
            writer.drawFrameLossChart(x, &y, &painter, QStringLiteral("loss"), points, 4000, 2000);
        } else {
            QStringList labels;
            for (int i = 0; i < values.size(); ++i)
                labels << QString::number(i);
            writer.drawChart(x, &y, &painter, QStringLiteral("bars"), labels, values, 4000, 2000);
        }
        painter.end();
        QCOMPARE(y, 300 + 2000 + 200);
        // The plot runs from 400 inside the box's left and top edges to 400
        // inside its right and bottom ones; a pixel of slack for the pen.
        const QRect plot(QPoint(x + 400 - 2, 300 + 400 - 2), QPoint(x + 4000 - 401 + 2, 300 + 2000 - 400 + 2));
        QCOMPARE(redOutside(image, plot), 0);
        QVERIFY(redOutside(image, QRect()) > 0); // the bars or the curve were drawn
    }
};

QTEST_MAIN(tst_PdfSectionsBench)
#include "tst_pdfsectionsbench.moc"
