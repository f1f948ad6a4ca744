// The BERT, traffic, jitter, multistream, ping and trace reports, written
// from the test result file and read back with poppler's tools.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "pdfcreator.h"
#include "pdfread.h"
#include "resultfile.h"
#include "resultfile_load.h"

namespace {

// BERT, traffic, ping, trace, jitter, multistream.
constexpr quint32 LoadReports = 0x100 | 0x20 | 0x10 | 0x40 | 0x80 | 0x800;
const QStringList loadFiles = {QStringLiteral("bert.pdf"), QStringLiteral("traffic.pdf"),
                               QStringLiteral("ping.pdf"), QStringLiteral("trace.pdf"),
                               QStringLiteral("jitter.pdf"), QStringLiteral("multi.pdf")};

// Text that stands whole (not as the start of a longer word), whatever
// blanks and line breaks the layout puts between its words.
QRegularExpression standing(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = QRegularExpression::escape(p);
    return QRegularExpression(QStringLiteral("(^|\\s)") + parts.join(QStringLiteral("\\s+"))
                              + QStringLiteral("(\\s|$)"));
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

class tst_PdfSectionsLoad : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QHash<QString, QString> texts; // "variant/file#page" -> text

    // Writes the six reports of record into a folder named after variant.
    void write(const QString& variant, const QByteArray& record, bool modelB)
    {
        PDFCreator writer;
        const ReportParams params = ResultFile::params(modelB, LoadReports);
        writer.start_report(dir.filePath(variant), record, &params);
        QVERIFY(writer.wait(120000));
        const ReportOutcome& out = writer.outcome();
        QVERIFY2(out.failed.isEmpty(), qPrintable(out.failed.join(' ')));
        QCOMPARE(out.written.size(), loadFiles.size());
    }
    QString path(const QString& variant, const QString& file) const
    {
        return dir.filePath(variant + QLatin1Char('/') + file);
    }
    // Page 0: the whole report.
    QString text(const QString& variant, const QString& file, int page)
    {
        const QString key = QStringLiteral("%1/%2#%3").arg(variant, file).arg(page);
        if (!texts.contains(key))
            texts.insert(key, PdfRead::text(path(variant, file), page));
        return texts.value(key);
    }
    // Status codes without a word, one per trace hop and ping entry of port
    // A: hop i has number 11 + i, entry i sequence number 21 + i. The trace
    // ends at hop 6 (status 0, yet a number, an address and a time), with an
    // answered hop after it that must not print.
    static constexpr quint8 wordlessCodes[] = {4, 6, 7, 9, 0x80, 0xFF};
    static void fillStatusCodes(ResultFile::Writer& w)
    {
        using namespace ResultFile;
        auto hop = [&w](int index, quint8 status, quint8 number) {
            const int at = TraceHops + index * LoadArea::TraceHopSize;
            w.u8(at, status);
            w.bytes(at + 1, QByteArray::fromHex("0a141e28")); // 010.020.030.040
            w.u32(at + 5, 77);
            w.u8(at + 9, number);
        };
        for (int i = 0; i < 6; ++i)
            hop(i, wordlessCodes[i], quint8(11 + i));
        hop(6, 0, 17);
        hop(7, 2, 18);
        const quint8 pingCodes[] = {0, 6, 7, 9, 0x80, 0xFF};
        for (int i = 0; i < 6; ++i) {
            const int at = PingEntries + i * LoadArea::PingEntrySize;
            w.u8(at, pingCodes[i]);
            w.u16(at + 1, quint16(21 + i));
            w.u32(at + 3, 5);
        }
    }
    static QByteArray record(void (*fill)(ResultFile::Writer&))
    {
        QByteArray bytes = ResultFile::build();
        ResultFile::Writer w(bytes);
        fill(w);
        return bytes;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(remote);
        Q_INIT_RESOURCE(translations);
        QVERIFY(dir.isValid());
        write(QStringLiteral("full"), ResultFile::build(), false);
        write(QStringLiteral("edge"), record(ResultFile::fillLoadEdges), false);
        write(QStringLiteral("qxb"), record(ResultFile::fillLoadEdges), true);

        write(QStringLiteral("codes"), record(fillStatusCodes), false);

        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/QXRemote_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        write(QStringLiteral("ru"), ResultFile::build(), false);
        QCoreApplication::removeTranslator(&russian);
    }

    // What the reports print, where they print it, and what they must not.
    void printedTexts_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page"); // 0: anywhere in the report
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("present");

        auto row = [](const char* variant, const char* file, int page, const char* expected, bool present = true) {
            QTest::addRow("%s %s p%d: %s%s", variant, file, page, present ? "" : "no ", expected)
                << QString::fromLatin1(variant) << QString::fromLatin1(file) << page
                << QString::fromUtf8(expected) << present;
        };

        // BERT: names and codes, durations, ratios of zero counts.
        row("full", "bert.pdf", 1, "BERT settings (Port A) Pattern type 2E31-1 User pattern 000000ab "
                                   "Frame size 1518 Units bps Rate 100 Duration 00:10:00 Offset, bytes 3");
        row("full", "bert.pdf", 1, "Elapsed time 00:02:00 Estimate time 00:08:00 Rx bits 2000000000 "
                                   "Rx ebits 3 BER 1.5e-09 LSS 60 LOS 3 LSS% 0.5 LOS% 0.025");
        row("full", "bert.pdf", 0, "Pattern type User User pattern deadbeef Frame size 64 Units Mbps");
        row("full", "bert.pdf", 2, "BERT results (Port B) Elapsed time 00:00:00 Estimate time 00:00:00 "
                                   "Rx bits 0 Rx ebits 0 BER 0 LSS 0 LOS 0 LSS% 0 LOS% 0");
        row("edge", "bert.pdf", 1, "Pattern type ---");
        // Past its duration nothing remains: no wrapped estimate.
        row("edge", "bert.pdf", 1, "Elapsed time 00:04:10 Estimate time 00:00:00");
        row("edge", "bert.pdf", 2, "Elapsed time 100:00:00");

        // Traffic: header levels inside, the result table with its ratios.
        row("full", "traffic.pdf", 1, "Traffic test settings (Port A) Header level 2");
        row("full", "traffic.pdf", 1, "Advanced Loading type Constant Units kbps Rate 5000 "
                                      "Threshold FLR 0.00100 Frame size 1024 Duration 00:01:30");
        row("full", "traffic.pdf", 2, "Traffic test results (Port A) Elapsed time 00:00:00 Estimate time 00:01:30 "
                                      "Count Coef Load 75% Tx frames 3 Rx frames 2 Tx bytes 3072 Vrt 1000Kbps "
                                      "PDV 1us Loss frames 1 0.333333 runt 1 0.333333 jabber 0 0 CRC 2 0.666667 "
                                      "runt+jabber+CRC 3 1 Pause 4");
        row("full", "traffic.pdf", 0, "Threshold FLR 0.00000");
        // Nothing sent: every ratio 0; more received than sent is no loss;
        // the error sum and the PDV product do not wrap at 32 bits.
        row("full", "traffic.pdf", 0, "Load 0% Tx frames 0 Rx frames 5 Tx bytes 0 Vrt 1.000Mbps PDV 4.29497s "
                                      "Loss frames 0 0 runt 4294967295 0 jabber 1 0 CRC 1 0 "
                                      "runt+jabber+CRC 4294967297 0 Pause 0");
        row("edge", "traffic.pdf", 2, "Tx frames 3 Rx frames 5 Tx bytes 3072 Vrt 1000Kbps PDV 1us Loss frames 0 0");

        // Jitter: scientific counts, percentages, bucket labels.
        row("full", "jitter.pdf", 1, "Duration 01:00:00 Threshold,s 10");
        row("full", "jitter.pdf", 2, "Jitter results (Port A) Elapsed time 00:00:00 Estimate time 01:00:00 "
                                     "Rx frames Count % All 2.000E+02 In order 1.500E+02 75.00 "
                                     "Not in order 5.000E+01 25.00");
        row("full", "jitter.pdf", 2, "Jitter distribution (Port A) Jitter,ms % 0.000-1.250 50 1.250-2.500 25 "
                                     "2.500-3.750 12.5 3.750-5.000 5 5.000-6.250 2.5 6.250-7.500 2 "
                                     "7.500-8.750 1.5 8.750-10.000 1 >=10.000 0.5");
        // Nothing received: empty percentages and "---" buckets.
        row("full", "jitter.pdf", 0, "All 0.000E+00 In order 0.000E+00 Not in order 0.000E+00 "
                                     "Jitter distribution (Port B)");
        row("full", "jitter.pdf", 0, "750.000-875.000 --- 875.000-1000.000 --- >=1000.000 ---");
        row("edge", "jitter.pdf", 2, "In order 5.000E+00 166.67 Not in order 0.000E+00 0.00");
        row("edge", "jitter.pdf", 2, "0.000-0.125 33.3333 0.125-0.250 1666.67");
        row("edge", "jitter.pdf", 2, "0.875-1.000 66.6667 >=1.000 33.3333");

        // Multistream: active streams only, two columns, products and ratios.
        row("full", "multi.pdf", 1, "Multistream settings (Port A) Stream #1 Stream #3");
        row("full", "multi.pdf", 0, "Stream #2", false);
        row("full", "multi.pdf", 0, "777", false);
        row("full", "multi.pdf", 0, "Units kbps Rate 300 Frame size 1518 Multistream test results (Port A) "
                                    "Elapsed time 00:00:00 Estimate time 00:02:00 Stream #1 Stream #3");
        row("full", "multi.pdf", 0, "Loss frames 0 0 Loss frames 0 0 Latency 1us Latency 999ns Stream #4");
        row("full", "multi.pdf", 0, "Tx bytes 640 Tx bytes 0");
        row("full", "multi.pdf", 0, "Tx frames 1000 Rx frames 990 Tx bytes 1518000 Loss frames 10 0.01 "
                                    "Latency 2.5ms Multistream settings (Port B) Multistream test results (Port B) "
                                    "Elapsed time 00:00:00 Estimate time 00:00:30");
        row("edge", "multi.pdf", 0, "Tx bytes --- Tx bytes 0");
        row("edge", "multi.pdf", 0, "Tx frames 5 Rx frames 7 Tx bytes 7590 Loss frames 0 0");

        // Ping: rows by sequence number, words for status codes, counts.
        row("full", "ping.pdf", 1, "Ping settings (Port A) IP destination 010.000.000.001 Frame size 64 "
                                   "Pause, ms 1000");
        row("full", "ping.pdf", 1, "Ping results (Port A) # Status Frame,b Lat,ms 5 OK 10 6 --- 7 OK 11 "
                                   "8 Request 9 OK 12 10 Timeout Ping statistics (Port A)");
        row("full", "ping.pdf", 1, "Sent 10 Recieved 12 Lost 2 Ping latency, ms (Port A) Average 11.5 "
                                   "Minimum 0 Maximum 12");
        row("full", "ping.pdf", 0, "77", false);
        row("full", "ping.pdf", 0, "Ping results (Port B) # Status Frame,b Lat,ms Ping statistics (Port B) "
                                   "Sent 2147483648 Recieved 0 Lost 2147483648");
        row("full", "ping.pdf", 0, "Average 0 Minimum 5 Maximum 9");
        row("edge", "ping.pdf", 1, "7 OK 11 8 --- 9 OK 12");

        // Trace: words and marks per status, the end of the trace.
        row("full", "trace.pdf", 1, "Trace settings (Port A) IP destination 008.008.004.004 Packet size, b 128 "
                                    "Pause, ms 500 Trace results (Port A) # IP Latency,ms 1 010.000.000.001 1 "
                                    "2 timeout 3 ... 4 5 008.008.008.008 15 Trace settings (Port B)");
        row("full", "trace.pdf", 0, "009.009.009.009", false);
        row("full", "trace.pdf", 0, "99 010.000.098.001 99 100 010.000.099.001 100");

        // Russian: every word of the sections translated.
        row("ru", "jitter.pdf", 2, "Джиттер распределение (Порт A) Джиттер,мс %");
        row("ru", "jitter.pdf", 0, "Поток №", false);
        row("ru", "multi.pdf", 1, "Многопотоковый тест настройки (Порт A) Поток №1 Поток №3");
        row("ru", "ping.pdf", 1, "Отправлено 10 Получено 12 Потеряно 2 Ping задержка, мс (Порт A)");
        row("ru", "trace.pdf", 1, "2 тайм-аут 3 ...");
        for (const char* word : {"settings", "results", "Elapsed", "Count", "Frame", "Rate", "Stream", "Lost",
                                 "Timeout", "timeout", "Pattern", "User", "distribution", "Port"}) {
            for (const QString& file : loadFiles)
                row("ru", file.toLatin1().constData(), 0, word, false);
        }
    }

    void printedTexts()
    {
        QFETCH(QString, variant);
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(QString, expected);
        QFETCH(bool, present);
        const QString content = text(variant, file, page);
        QVERIFY2(!content.isEmpty(), "no text read");
        const bool found = content.contains(standing(expected));
        QVERIFY2(found == present, qPrintable(content.simplified()));
    }

    // A trace hop whose status has no word prints its number and an empty
    // address and latency cell; a ping entry without a word prints "---".
    void wordlessStatusCodes_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 6; ++i)
            QTest::addRow("status %d", wordlessCodes[i]) << i;
    }

    void wordlessStatusCodes()
    {
        QFETCH(int, index);
        // Port A's results: port B keeps the full record's hundred hops.
        const QString all = text(QStringLiteral("codes"), QStringLiteral("trace.pdf"), 0);
        const int from = all.indexOf(QLatin1String("Trace results (Port A)"));
        const int to = all.indexOf(QLatin1String("Trace settings (Port B)"));
        QVERIFY(from >= 0 && to > from);
        const QString trace = all.mid(from, to - from);
        const QRegularExpression hopAlone(QStringLiteral("^\\s*%1\\s*$").arg(11 + index),
                                          QRegularExpression::MultilineOption);
        QVERIFY2(trace.contains(hopAlone), qPrintable(trace));
        QVERIFY(!trace.contains(QLatin1String("---")));
        QVERIFY(!trace.contains(QLatin1String("010.020.030.040")));
        QVERIFY(!trace.contains(standing(QStringLiteral("77"))));
        // The end of the trace: an empty row, and nothing after it.
        QVERIFY(!trace.contains(standing(QStringLiteral("17"))));
        QVERIFY(!trace.contains(standing(QStringLiteral("18"))));

        const QString ping = text(QStringLiteral("codes"), QStringLiteral("ping.pdf"), 0);
        QVERIFY(!all.contains(QLatin1String("---")));
        const QRegularExpression pingDashes(QStringLiteral("^\\s*%1\\s+---\\s*$").arg(21 + index),
                                            QRegularExpression::MultilineOption);
        QVERIFY2(ping.contains(pingDashes), qPrintable(ping));
    }

    // The one-port tester: port A's sections only, and the whole of them.
    void qxbHasPortAOnly()
    {
        for (const QString& file : loadFiles) {
            const QString content = text(QStringLiteral("qxb"), file, 0);
            QVERIFY2(content.contains(QLatin1String("(Port A)")), qPrintable(file));
            QVERIFY2(!content.contains(QLatin1String("(Port B)")), qPrintable(file));
            QVERIFY2(!content.contains(QLatin1String("Interface settings (Port B)")), qPrintable(file));
        }
        QVERIFY(text(QStringLiteral("qxb"), QStringLiteral("trace.pdf"), 0)
                    .contains(standing(QStringLiteral("100 010.000.099.001 100"))));
    }

    // A long trace goes on at the top of the next page when less than a
    // fifteenth of the page is left below a row, without a head row.
    void traceBreaksPageBelowLastFifteenth()
    {
        const QString pdf = path(QStringLiteral("edge"), QStringLiteral("trace.pdf"));
        const QList<PdfRead::Word> words = PdfRead::words(pdf);
        const double height = 842.0;
        const double top = height / 15.0;
        const double row = 200 * 72.0 / 1200.0;
        const double left = 2.0 * 595.0 / 21.0;

        // Port A's hop numbers: first-column numbers below its table's head,
        // in page and row order (poppler lists the words column by column).
        auto before = [](const PdfRead::Word& a, const PdfRead::Word& b) {
            return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
        };
        const PdfRead::Word head = PdfRead::find(words, QStringLiteral("Latency,ms"));
        QVERIFY(head.page > 0);
        QList<PdfRead::Word> hops;
        for (const PdfRead::Word& w : words)
            if (isNumber(w.text) && w.xMin < left + row && before(head, w))
                hops << w;
        std::sort(hops.begin(), hops.end(), before);
        hops = hops.mid(0, 100);
        QCOMPARE(hops.size(), 100);

        int breaks = 0;
        for (int i = 0; i < hops.size(); ++i) {
            const PdfRead::Word& w = hops.at(i);
            QCOMPARE(w.text.toInt(), i + 1);
            // No row ever reaches into the last fifteenth by more than itself.
            QVERIFY2(w.yMax < height - top + row, qPrintable(w.text));
            if (i == 0 || w.page == hops.at(i - 1).page)
                continue;
            ++breaks;
            const PdfRead::Word& last = hops.at(i - 1);
            QCOMPARE(w.page, last.page + 1);
            // The page ran out: the last row's bottom passed the fifteenth,
            // the row before did not.
            QVERIFY2(last.yMin + row > height - top - 2 && last.yMin < height - top + 2,
                     qPrintable(QStringLiteral("hop %1 at %2").arg(last.text).arg(last.yMin)));
            // Continued right at the top margin, nothing (no head row) above.
            QVERIFY2(w.yMin > top - 2 && w.yMin < top + row - 2,
                     qPrintable(QStringLiteral("hop %1 at %2").arg(w.text).arg(w.yMin)));
            for (const PdfRead::Word& other : words)
                if (other.page == w.page)
                    QVERIFY2(other.yMin >= w.yMin - 1, qPrintable(other.text));
        }
        QVERIFY(breaks >= 1);
    }

    // Two stream blocks side by side: the right one level with the left one,
    // 4100 units to its right; the next pair one empty row below the blocks.
    void streamBlocksStandSideBySide()
    {
        const QList<PdfRead::Word> words = PdfRead::words(path(QStringLiteral("full"), QStringLiteral("multi.pdf")));
        // The results' blocks: the second title of each stream.
        auto resultTitle = [&words](const QString& tag) {
            int seen = 0;
            for (const PdfRead::Word& w : words)
                if (w.text == tag && ++seen == 2)
                    return w;
            return PdfRead::Word();
        };
        const PdfRead::Word one = resultTitle(QStringLiteral("#1"));
        const PdfRead::Word three = resultTitle(QStringLiteral("#3"));
        const PdfRead::Word four = resultTitle(QStringLiteral("#4"));
        const double unit = 72.0 / 1200.0;
        QVERIFY(one.page > 0 && three.page == one.page && four.page == one.page);
        QVERIFY(qAbs(three.yMin - one.yMin) < 0.5);
        QVERIFY(qAbs((three.xMin - one.xMin) - 4100 * unit) < 1.0);
        // Stream #4 under Stream #1: its 8 rows and one empty row further down.
        QVERIFY(qAbs(four.xMin - one.xMin) < 0.5);
        QVERIFY2(qAbs((four.yMin - one.yMin) - 9 * 200 * unit) < 1.0,
                 qPrintable(QString::number(four.yMin - one.yMin)));
    }

    // Codes, counts and indices out of every range in the six reports' areas:
    // the reports are written whole, without a read outside the record.
    void corruptRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");      // in bert and ping
        QTest::addColumn<QString>("traceExpected"); // in trace
        auto fill = [](quint8 value) {
            QByteArray b = ResultFile::build();
            ResultFile::Writer w(b);
            ResultFile::fillLoadAreas(w, value);
            return b;
        };
        auto noise = [](quint32 seed) {
            QByteArray b = ResultFile::build();
            ResultFile::Writer w(b);
            ResultFile::fillLoadNoise(w, seed);
            return b;
        };
        QTest::newRow("0xFF") << fill(0xFF) << QStringLiteral("---") << QStringLiteral("255");
        QTest::newRow("zeros") << fill(0x00) << QStringLiteral("(Port B)") << QStringLiteral("(Port B)");
        QTest::newRow("0x80") << fill(0x80) << QStringLiteral("---") << QStringLiteral("128");
        for (quint32 seed : {1u, 7u, 1234567u})
            QTest::addRow("noise %u", seed) << noise(seed) << QStringLiteral("(Port B)")
                                            << QStringLiteral("(Port B)");
    }

    void corruptRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QString, traceExpected);
        const QString variant = QStringLiteral("corrupt-") + QTest::currentDataTag();
        write(variant, bytes, false);
        for (const QString& file : loadFiles)
            QVERIFY2(PdfRead::pages(path(variant, file)) > 0, qPrintable(file));
        for (const char* file : {"bert.pdf", "ping.pdf"})
            QVERIFY2(text(variant, QLatin1String(file), 0).contains(expected), file);
        QVERIFY(text(variant, QStringLiteral("trace.pdf"), 0).contains(standing(traceExpected)));
    }

    // Every status byte of 0xFF: a full trace of hops with empty cells, six
    // ping rows with "---", and no hop or row beyond the record's arrays.
    void corruptCountsStayInTheRecord()
    {
        if (!QDir(dir.filePath(QStringLiteral("corrupt-0xFF"))).exists()) {
            QByteArray b = ResultFile::build();
            ResultFile::Writer w(b);
            ResultFile::fillLoadAreas(w, 0xFF);
            write(QStringLiteral("corrupt-0xFF"), b, false);
        }
        const QString trace = text(QStringLiteral("corrupt-0xFF"), QStringLiteral("trace.pdf"), 0);
        const QRegularExpression hopAlone(QStringLiteral("^\\s*255\\s*$"), QRegularExpression::MultilineOption);
        QCOMPARE(trace.count(hopAlone), 200);
        QVERIFY(!trace.contains(QLatin1String("---")));
        const QString ping = text(QStringLiteral("corrupt-0xFF"), QStringLiteral("ping.pdf"), 0);
        QCOMPARE(ping.count(standing(QStringLiteral("65535 ---"))), 12);
        const QString multi = text(QStringLiteral("corrupt-0xFF"), QStringLiteral("multi.pdf"), 0);
        QVERIFY(multi.contains(QLatin1String("Stream #10")));
        QVERIFY(!multi.contains(QLatin1String("Stream #11")));
    }
};

QTEST_MAIN(tst_PdfSectionsLoad)
#include "tst_pdfsectionsload.moc"
