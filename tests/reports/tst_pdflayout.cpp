// The report page rules, row painters, header, header levels and statistics,
// read back from the PDFs with poppler's tools.
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfcreator.h"
#include "pdfread.h"
#include "resultfile.h"

namespace {

// A report page as the writer sets one up, for drawing single pieces.
struct Page {
    // A high-resolution printer, so positions are in fine device units; pt converts them back to
    // points.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    QString file;

    // The painter is active from construction until end(), which must be called before the file is
    // read back.
    explicit Page(const QString& path) : file(path)
    {
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        painter.begin(&printer);
        painter.setFont(QFont(QStringLiteral("Arial"), 11));
    }
    void end() { painter.end(); }
    // Converts device units to PDF points at 72 per inch; at a resolution of 1200 dpi, 300 units
    // are 18 pt.
    double pt(int units) const { return units * 72.0 / printer.resolution(); }
};

// A regular expression for a text whose blanks may come out as several.
QString loose(const QString& text)
{
    // Splits on blanks dropping empty parts, escapes each part and joins them with \s+, so "TTL
    // 64" becomes TTL\s+64.
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = QRegularExpression::escape(p);
    return parts.join(QStringLiteral("\\s+"));
}

// Q_ASSERT checks the length only in debug builds; the hex gives the 28 bytes read as a frame
// header.
QByteArray frameHeaderBytes(const char* hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    Q_ASSERT(b.size() == 28);
    return b;
}

// Renders each word as text@x,y for failure messages that show what was found and where.
QString wordList(const QList<PdfRead::Word>& words)
{
    QStringList out;
    for (const PdfRead::Word& w : words)
        out << QStringLiteral("%1@%2,%3").arg(w.text).arg(w.xMin).arg(w.yMin);
    return out.join(QLatin1Char(' '));
}

} // namespace

class tst_PdfLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageBreakRule_data();
    void pageBreakRule();
    void twoLineCells_data();
    void twoLineCells();
    void header_data();
    void header();
    void headerLevels_data();
    void headerLevels();
    void headerLevelsMoveWhole_data();
    void headerLevelsMoveWhole();
    void statistics();
    void statisticsKeepsWidthAndColumns();
    void imagesScaledOnce();

private:
    // Writes the chosen reports of a record and returns the folder.
    QString writeReports(const QByteArray& record, const ReportParams& params, PDFCreator* writer = nullptr);
    QTemporaryDir tmp;
    int jobs = 0;
};

void tst_PdfLayout::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    QVERIFY(tmp.isValid());
}

// Uses the given writer or a local one; returns an empty string if the job does not end within a
// minute, so the caller's file checks fail rather than hang.
QString tst_PdfLayout::writeReports(const QByteArray& record, const ReportParams& params, PDFCreator* writer)
{
    PDFCreator own;
    PDFCreator& w = writer ? *writer : own;
    const QString folder = tmp.filePath(QStringLiteral("job%1").arg(++jobs));
    w.start_report(folder, record, &params);
    if (!w.wait(60000))
        return QString();
    return folder;
}

// beyond is how far the announced rows would run past the page limit, and rowsAhead is the count
// passed to drawTitleRow.
void tst_PdfLayout::pageBreakRule_data()
{
    QTest::addColumn<int>("beyond"); // y + rowsAhead * 200 minus the limit
    QTest::addColumn<int>("rowsAhead");
    QTest::addColumn<bool>("breaks");
    QTest::newRow("ends at the limit") << 0 << 5 << false;
    QTest::newRow("one unit more") << 1 << 5 << true;
    QTest::newRow("one row, one unit more") << 1 << 1 << true;
    // A count of zero or below never breaks, even 300 units past the limit.
    QTest::newRow("no rows announced, past the limit") << 300 << 0 << false;
    QTest::newRow("negative count") << 300 << -2 << false;
}

// Places the title so that the title and its announced rows end beyond units past the limit, then
// checks y: after a break the row starts at the page top, a fifteenth of the height, and each row
// is 200 units.
void tst_PdfLayout::pageBreakRule()
{
    QFETCH(int, beyond);
    QFETCH(int, rowsAhead);
    QFETCH(bool, breaks);
    PDFCreator w;
    Page page(tmp.filePath(QStringLiteral("break-%1.pdf").arg(QTest::currentDataTag())));
    QPainter* p = &page.painter;
    const int limit = PDFCreator::pageLimit(p);
    // The limit is 28/30 of the viewport height.
    QCOMPARE(limit, p->viewport().height() * 28 / 30);
    // qMax treats a negative count as zero; with 5 rows and beyond 1 the start is limit - 999.
    const int start = limit - qMax(rowsAhead, 0) * 200 + beyond;
    int y = start;
    w.drawTitleRow(1000, &y, p, QStringLiteral("Title"), rowsAhead, QColor(102, 255, 255));
    QCOMPARE(y, (breaks ? p->viewport().height() / 15 : start) + 200);
    page.end();
    // A break shows in the file as a second page.
    QCOMPARE(PdfRead::pages(page.file), breaks ? 2 : 1);
}

// Rows give the text of the second cell and the words expected from it.
void tst_PdfLayout::twoLineCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // empty: drawn whole at a third of the cell
    QTest::newRow("two parts") << "Upper\nLower" << "Upper" << "Lower";
    QTest::newRow("empty second part") << "Alone\n" << "Alone" << "";
    QTest::newRow("no break") << "Whole" << "Whole" << "";
    // With two breaks the text is not split, and it is expected back as a single word.
    QTest::newRow("two breaks") << "One\nTwo\nThree" << "OneTwoThree" << "";
}

void tst_PdfLayout::twoLineCells()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, second);
    PDFCreator w;
    Page page(tmp.filePath(QStringLiteral("two-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_')));
    const int x = 1000;
    const int width = 3000;
    int y = 2000;
    // Cells of 1500 and 3000 units; the row is 400 units high, taking y from 2000 to 2400.
    w.drawRowWidths2(x, &y, &page.painter, {QStringLiteral("Label"), text}, {1500, width});
    QCOMPARE(y, 2400);
    page.end();
    const QList<PdfRead::Word> words = PdfRead::words(page.file);
    const PdfRead::Word a = PdfRead::find(words, first);
    QVERIFY2(a.page == 1, qPrintable(wordList(words)));
    // Only a text with exactly one line break is split into two parts.
    const bool split = text.count(QLatin1Char('\n')) == 1;
    // Split texts start 30 units into the cell, whole ones at a third of it.
    const double expectedX = page.pt(x + 1500 + (split ? 30 : width / 3));
    QVERIFY2(qAbs(a.xMin - expectedX) < 2.0, qPrintable(QStringLiteral("%1 at %2, expected %3").arg(first).arg(a.xMin).arg(expectedX)));
    if (!second.isEmpty()) {
        const PdfRead::Word b = PdfRead::find(words, second);
        QCOMPARE(b.page, 1);
        QVERIFY(qAbs(b.xMin - a.xMin) < 1.0);
        QVERIFY(qAbs((b.yMax - a.yMax) - page.pt(150)) < 1.0); // baselines 150 units apart
    }
    // For "Alone\n" the empty second part adds no word to the page.
    if (split && second.isEmpty())
        QCOMPARE(words.size(), 2); // the label and the first part only
}

// Rows give the model, patches to the built record, and texts that must and must not appear on
// page 1 of stat.pdf.
void tst_PdfLayout::header_data()
{
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<QByteArray>("patch"); // offset:hex pairs applied to the record
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList common{"Statistics report.", "Device information", "CJSC \"RP Enterprise Velmora\"",
                             "Serial number 1234", "Date & time 09/03/00 05:07:14", "MAC 00:1a:2b:3c:4d:5e",
                             "Interface settings (Port A)"};
    // Port A has DHCP: the addresses obtained, never the record's own.
    QTest::newRow("two ports")
        << false << QByteArray()
        << (common + QStringList{"Device DORV-QX\n", "Interface settings (Port B)", "No Sync", "IP address 010.000.000.005",
                                 "Subnet mask 255.255.255.000", "Gateway 010.000.000.001", "192.168.001.010",
                                 "255.255.000.000", "192.168.001.001", "0 8100 5 100", "1 88a8 7 4095",
                                 "0 12345 5 64", "1 fffff 7 255"})
        << QStringList{"192.168.010.099", "011.011.011.011", "DORV-QXB"};
    QTest::newRow("one port")
        << true << QByteArray()
        << (common + QStringList{"Device DORV-QXB", "Link speed 1000"})
        << QStringList{"(Port B)", "No Sync", "192.168.001.010"};
    // A patch item is a decimal offset, a colon and hex bytes; items are separated by blanks.
    QTest::newRow("three-digit time byte") << false << QByteArray("16:64") << QStringList{"09/03/00 100:07:14"}
                                           << QStringList{};
    QTest::newRow("speed byte 0") << true << QByteArray("15501:00") << QStringList{"Link speed 1\n"}
                                  << QStringList{"Link speed 1000"};
    QTest::newRow("speed byte 10") << true << QByteArray("15501:0a") << QStringList{"Link speed 1\n"}
                                   << QStringList{};
    QTest::newRow("speed byte 9") << true << QByteArray("15501:09") << QStringList{"Link speed 1000000000"}
                                  << QStringList{};
    QTest::newRow("no sync whatever the speed") << true << QByteArray("15503:00") << QStringList{"No Sync"}
                                                << QStringList{"Link speed 1000"};
}

// Patches the built record, writes the statistics report alone, and searches page 1 with blanks
// made even.
void tst_PdfLayout::header()
{
    QFETCH(bool, modelB);
    QFETCH(QByteArray, patch);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QByteArray record = ResultFile::build();
    ResultFile::Writer rw(record);
    // An empty patch splits into one empty item, which is skipped, so the record stays as built.
    for (const QByteArray& item : patch.split(' ')) {
        if (item.isEmpty())
            continue;
        const QList<QByteArray> parts = item.split(':');
        // The offset is read as decimal and the value as hex bytes, written at that offset.
        rw.bytes(parts.at(0).toInt(), QByteArray::fromHex(parts.at(1)));
    }
    const QString folder = writeReports(record, ResultFile::params(modelB, 0x20000));
    const QString pdf = folder + QStringLiteral("/stat.pdf");
    QVERIFY(PdfRead::isA4(pdf));
    // One blank between words, so rows read as "label value".
    QString text = PdfRead::text(pdf, 1);
    // Trailing blanks are dropped first, so an expected text ending in "\n" matches a whole value
    // at the end of a line and not the start of a longer number.
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+\n")), QStringLiteral("\n"));
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    for (const QString& s : present)
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing in:\n") + text));
    for (const QString& s : absent)
        QVERIFY2(!text.contains(s), qPrintable(s));
}

// Rows give 28 header bytes and loose patterns that must or must not appear.
void tst_PdfLayout::headerLevels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("present"); // loose patterns
    QTest::addColumn<QStringList>("absent");
    // 4: IP, 8: MAC, 14: ARP, 15: QoS mode, 16: ToS, 17: TTL, 18: DSCP, 20/22: UDP ports
    QTest::newRow("ARP, EF, ToS 0100")
        << frameHeaderBytes("00000000" "ca00a8c0" "0a1b2c3d4e5f" "01" "02" "28" "40" "b8" "00" "3930" "d204" "01010000")
        << QStringList{"Header level 2", "IP destination 192.168.000.202", "Tos 0100", "Precedence 1",
                       "EF ( 101110 )", "TTL 64", "UDP source 12345", "UDP destination 1234", "Header level 4"}
        << QStringList{"0a:1b:2c:3d:4e:5f", "Unknown"};
    QTest::newRow("MAC, unknown ToS, unlisted DSCP")
        << frameHeaderBytes("00000000" "01020304" "0a1b2c3d4e5f" "00" "00" "06" "ff" "04" "00" "0000" "ffff" "00000000")
        << QStringList{"MAC destination 0a:1b:2c:3d:4e:5f", "Tos Unknown", "Precedence 0",
                       "default ( 000000 )", "TTL 255", "IP destination 004.003.002.001", "UDP destination 65535"}
        << QStringList{"EF"};
    QTest::newRow("precedence 7, CS1") << frameHeaderBytes("00000000" "00000000" "000000000000" "00" "01" "f0" "01" "20" "00"
                                                 "0000" "0000" "00000000")
                                       << QStringList{"Tos 1000", "Precedence 7", "CS1 ( 001000 )"} << QStringList{};
}

// Draws the header levels alone and checks that y moves down 14 rows of 200 units whatever the
// bytes hold.
void tst_PdfLayout::headerLevels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    PDFCreator w;
    Page page(tmp.filePath(QStringLiteral("levels-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_')));
    int y = 1000;
    // The byte array is read in place as a FrameHeader, which is why it must hold exactly 28
    // bytes.
    w.printHeaderLevels(1000, &y, &page.painter, reinterpret_cast<const FrameHeader*>(bytes.constData()));
    QCOMPARE(y, 1000 + 14 * 200);
    page.end();
    QString text = PdfRead::text(page.file);
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    for (const QString& s : present)
        QVERIFY2(text.contains(QRegularExpression(loose(s))), qPrintable(s + QStringLiteral(" missing in:\n") + text));
    for (const QString& s : absent)
        QVERIFY2(!text.contains(s), qPrintable(s));
    // With ARP on, the MAC row holds no address.
    if (bytes.at(14))
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("MAC destination *\\n"))));
}

// beyond is how far below the fitting start the block begins.
void tst_PdfLayout::headerLevelsMoveWhole_data()
{
    QTest::addColumn<int>("beyond");
    QTest::newRow("fits") << 0;
    QTest::newRow("one unit too low") << 1;
}

// With beyond 0 the block starts 13 rows above the limit and stays; one unit lower and the whole
// block moves to the next page, starting at pageTop.
void tst_PdfLayout::headerLevelsMoveWhole()
{
    QFETCH(int, beyond);
    PDFCreator w;
    Page page(tmp.filePath(QStringLiteral("move-%1.pdf").arg(beyond)));
    // All-zero bytes are enough here, since only positions are checked.
    const QByteArray bytes(28, '\0');
    const int start = PDFCreator::pageLimit(&page.painter) - 13 * 200 + beyond;
    int y = start;
    w.printHeaderLevels(1000, &y, &page.painter, reinterpret_cast<const FrameHeader*>(bytes.constData()));
    const int top = PDFCreator::pageTop(&page.painter);
    QCOMPARE(y, (beyond > 0 ? top : start) + 14 * 200);
    page.end();
    QCOMPARE(PdfRead::pages(page.file), beyond > 0 ? 2 : 1);
    // The level-3 and level-4 rows never break: all on one page.
    const QList<PdfRead::Word> words = PdfRead::words(page.file);
    for (const PdfRead::Word& word : words)
        QCOMPARE(word.page, beyond > 0 ? 2 : 1);
}

// Writes the built record's statistics report, two pages long, and checks counter rows and rates
// as text.
void tst_PdfLayout::statistics()
{
    const QString folder = writeReports(ResultFile::build(), ResultFile::params(false, 0x20000));
    const QString pdf = folder + QStringLiteral("/stat.pdf");
    QCOMPARE(PdfRead::pages(pdf), 2);
    QString text = PdfRead::text(pdf);
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    const QStringList present{
        "Quant. frames 987654321 987650000", "Quant. bytes 1234567890123 1234500000000",
        "Broadcast 1200 100", "Sleep 42 0", "Layer 1 1000bps 1000Kbps", "Layer 2 1.008Kbps 1000Mbps",
        "Layer 3 1.000Mbps 8.000bps", "<64 5 0", ">1518 7000 6900", "CRC 3", "Runts 8", "Jabber 2",
        "Quant. frames 4294967296 0", "CRC 11", "Jabber 13",
        // Runts of port B: 2^64 - 1 small frames and 11 CRC errors stay at the largest count.
        "Runts 18446744073709551615"};
    for (const QString& s : present)
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing in:\n") + text));

    // A 20-digit count stays inside its cell instead of running over the next.
    const QList<PdfRead::Word> words = PdfRead::words(pdf);
    // A default word whose page stays unset fails the compare below if the 20-digit number is not
    // on page 1.
    PdfRead::Word big;
    for (const PdfRead::Word& word : words)
        if (word.page == 1 && word.text == QLatin1String("18446744073709551615"))
            big = word;
    QCOMPARE(big.page, 1);
    QPrinter probe(QPrinter::HighResolution);
    probe.setFullPage(true);
    probe.setPageSize(QPageSize(QPageSize::A4));
    // The bound is a table start of 2/21 of the page width plus two thirds of 4000 units,
    // converted to points.
    const int x0 = 2 * probe.width() / 21;
    QVERIFY2(big.xMax < (x0 + 2 * 4000 / 3) * 72.0 / probe.resolution(), qPrintable(QString::number(big.xMax)));
}

void tst_PdfLayout::statisticsKeepsWidthAndColumns()
{
    PDFCreator w;
    QByteArray record = ResultFile::build();
    // Copies the record's port counters straight into the writer, so printStatistics can be called
    // without a job.
    std::memcpy(w.portCounters, record.constData() + ResultFile::PortCounters, sizeof(w.portCounters));
    Page page(tmp.filePath(QStringLiteral("stat-columns.pdf")));
    // An odd width, to prove printStatistics leaves tableWidth as it found it.
    w.tableWidth = 1234;
    const int top = 3000;
    int y = top;
    w.printStatistics(800, &y, &page.painter);
    QCOMPARE(w.tableWidth, 1234);
    page.end();
    const QList<PdfRead::Word> words = PdfRead::words(page.file);
    const PdfRead::Word common = PdfRead::find(words, QStringLiteral("Common"));
    const PdfRead::Word types = PdfRead::find(words, QStringLiteral("types"));
    QCOMPARE(common.page, 1);
    QCOMPARE(types.page, 1);
    // "Common" and "types" stand on the same line.
    QVERIFY(qAbs(common.yMin - types.yMin) < 0.5);
    // "Frame types" stands 100 units right of the left column's 4000.
    PdfRead::Word frame;
    for (const PdfRead::Word& word : words)
        if (word.text == QLatin1String("Frame") && qAbs(word.yMin - types.yMin) < 0.5)
            frame = word;
    // 800 + 4100 + 30 = 4930 units, the 30 being the text inset within a cell seen in
    // twoLineCells.
    QVERIFY2(qAbs(frame.xMin - page.pt(800 + 4100 + 30)) < 1.0, qPrintable(wordList(words)));
}

// checkImage is 26 by 26 before the first job and 200 by 200 after it; an unchanged cacheKey after
// the second job shows the image was not scaled again.
void tst_PdfLayout::imagesScaledOnce()
{
    PDFCreator w;
    QCOMPARE(w.checkImage.size(), QSize(26, 26));
    QVERIFY(!w.imagesScaled);
    writeReports(ResultFile::build(), ResultFile::params(false, 0x20000), &w);
    QVERIFY(w.imagesScaled);
    QCOMPARE(w.checkImage.size(), QSize(200, 200));
    const qint64 key = w.checkImage.cacheKey();
    writeReports(ResultFile::build(), ResultFile::params(false, 0x20000), &w);
    QCOMPARE(w.checkImage.cacheKey(), key); // reused, not scaled again
    // A job leaves tableWidth at 5000.
    QCOMPARE(w.tableWidth, 5000);
}

QTEST_MAIN(tst_PdfLayout)
#include "tst_pdflayout.moc"
