#ifndef PDFCREATOR_H
#define PDFCREATOR_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QThread>

#include "records.h"

class QPainter;
class QPrinter;

// What the protocol object hands over with a completed download, besides the
// file itself: the live values a stored file does not carry.
struct ReportParams {
    quint32 reportMask = 0;   // bit n = report of TestCode n
    quint16 serialNumber = 0;
    quint8 modelB = 0;
    quint64 ip[2] = {0, 0};   // DHCP-obtained, ports A and B, low 32 bits
    quint64 mask[2] = {0, 0};
    quint64 gateway[2] = {0, 0};
};

// How the last job ended, read by the owner after finished() (the thread has
// ended by then, so no lock is needed).
struct ReportOutcome {
    quint32 job = 0;            // start_report count; tells one job's end from another's
    QString folder;
    int selected = 0;           // reports the mask asked for on this model
    QStringList written;        // file names, e.g. "stat.pdf"
    QStringList failed;         // file names that could not be written
    bool tooShort = false;      // the record was shorter than a result file
    int recordSize = 0;
    bool folderMissing = false; // the report folder could not be made
    bool stopped = false;       // the owner stopped the job
    bool finished = false;      // run() went to its end (or returned early on a failure)
};

// Turns one downloaded result file into PDF reports in a thread of its own.
// Stopping a job is cooperative: whoever stops it calls stopAndWait() (or
// requestInterruption() and then wait()); run() checks between reports and
// between sections, and a report cut short leaves no file behind.
class PDFCreator : public QThread
{
    Q_OBJECT
public:
    explicit PDFCreator(QObject* parent = nullptr);
    ~PDFCreator() override;

    void start_report(const QString& folder, const QByteArray& data, const ReportParams* params);
    void stopAndWait();

    // Valid once the job's thread has ended.
    const ReportOutcome& outcome() const { return lastOutcome; }

    // The word for a code from the record, or "---" for a code its list has
    // no word for; the record is outside input.
    static QString codeWord(const QStringList& words, int code);

    // The reports in the order run() writes them.
    enum ReportKind {
        StatReport, BertReport, TrafficReport, Y1564Report, PingReport,
        TraceReport, JitterReport, RfcReport, MultiReport, PtpReport,
        ReportKindCount
    };
    static quint32 reportBit(int kind);
    static QString reportFileName(int kind); // "/stat.pdf", ...

protected:
    void run() override;

private:
    using Section = void (PDFCreator::*)(int x, int* y, QPainter* painter, int port);

    // One open report file: the printer writes into a temporary name in the
    // folder that becomes the report's own name only when it is complete.
    struct ReportPage;

    void fillStatusNames();
    void copySections();
    bool stopRequested() const;

    // --- Report writers, one file each
    void makeStatReport();
    void makeBertReport();
    void makeTrafficReport();
    void makeY1564Report();
    void makePingReport();
    void makeTraceReport();
    void makeJitterReport();
    void makeRfcReport();
    void makeMultiReport();
    void makePtpReport();
    // The common writer: header, sub-title, the sections for port A and,
    // on the two-port model, port B.
    void writePortReport(int kind, const QList<Section>& sections, bool bothPorts);

    // --- Page set-up and page rules
    bool beginReport(ReportPage& page, int kind);
    void endReport(ReportPage& page, int kind);
    static int pageTop(const QPainter* painter);       // viewport height / 15
    static int pageLimit(const QPainter* painter);     // (viewport height * 28) / 30
    static int pageLeft(const QPainter* painter);      // (2 * viewport width) / 21
    // Starts a new page on the painter's device and puts y at the top.
    static void startNewPage(QPainter* painter, int* y);
    // The page-break rule: a new page when y + needed passes the limit.
    static bool breakPageIfNeeded(QPainter* painter, int* y, int needed);

    // --- Row painters
    void drawTitleRow(int x, int* y, QPainter* painter, const QString& text, int rowsAhead,
                      const QColor& colour);
    void drawTextRow(int x, int* y, QPainter* painter, const QString& label, const QString& value,
                     bool greyWhole = false);
    void drawCheckRow(int x, int* y, QPainter* painter, const QString& label, bool checked);
    void drawRow3(int x, int* y, QPainter* painter, const QString& text1, const QString& text2,
                  const QString& text3);
    void drawRow4(int x, int* y, QPainter* painter, const QString& text1, const QString& text2,
                  const QString& text3, const QString& text4, bool fifths = false);
    void drawRowList(int x, int* y, QPainter* painter, const QStringList& texts);
    void drawRowWidths(int x, int* y, QPainter* painter, const QStringList& texts,
                       const QList<int>& widths);
    void drawRowWidths2(int x, int* y, QPainter* painter, const QStringList& texts,
                        const QList<int>& widths);
    // One bordered cell with its text; the fill is painted by the caller.
    static void drawCell(QPainter* painter, int left, int top, int width, int height,
                         const QString& text);
    // Draws text at (x, baseline), smaller when it is wider than room, but
    // never below SmallestPointSize.
    static void drawFittedText(QPainter* painter, int x, int baseline, int room, const QString& text);
    // True when drawFittedText can draw text within room.
    static bool fitsRoom(QPainter* painter, int room, const QString& text);
    static constexpr double SmallestPointSize = 4.0;
    // A page coordinate from a computed value: truncated towards zero, not a
    // number as 0, and anything beyond the pages held at a bound far off the
    // paper (a float-to-int conversion out of range is undefined).
    static int coordinate(double value);

    // --- Header
    void printHeader(int x, int* y, QPainter* painter, const QString& title);
    void printIfaceSettings(int x, int* y, QPainter* painter, int port);

    // --- Header levels and statistics
    void printHeaderLevels(int x, int* y, QPainter* painter, const FrameHeader* header);
    void printStatistics(int x, int* y, QPainter* painter);

    // --- BERT and traffic sections
    void printBertSettings(int x, int* y, QPainter* painter, int port);
    void printBertResults(int x, int* y, QPainter* painter, int port);
    void printTrafficSettings(int x, int* y, QPainter* painter, int port);
    void printTrafficResults(int x, int* y, QPainter* painter, int port);

    // --- Jitter and multistream sections
    void printJitterSettings(int x, int* y, QPainter* painter, int port);
    void printJitterResults(int x, int* y, QPainter* painter, int port);
    void printMultiSettings(int x, int* y, QPainter* painter, int port);
    void printMultiResults(int x, int* y, QPainter* painter, int port);

    // --- Ping and trace sections
    void printPingSettings(int x, int* y, QPainter* painter, int port);
    void printPingResults(int x, int* y, QPainter* painter, int port);
    void printTraceSettings(int x, int* y, QPainter* painter, int port);
    void printTraceResults(int x, int* y, QPainter* painter, int port);

    // --- RFC 2544 sections and charts
    struct BenchRows; // rows and titles the RFC 2544, Y.1564 and PTP sections share
    void printRfcSettings(int x, int* y, QPainter* painter, int port);
    void printThroughput(int x, int* y, QPainter* painter, int port);
    void printLatency(int x, int* y, QPainter* painter, int port);
    void printBackToBack(int x, int* y, QPainter* painter, int port);
    void printFrameLoss(int x, int* y, QPainter* painter, int port);
    void drawChart(int x, int* y, QPainter* painter, const QString& title, const QStringList& labels,
                   const QList<double>& values, int width, int height);
    void drawFrameLossChart(int x, int* y, QPainter* painter, const QString& title,
                            const QList<QPointF>& points, int width, int height);
    QString latencyWithUnit(float ns);

    // --- Y.1564 sections
    void printY1564Settings(int x, int* y, QPainter* painter, int port);
    void printY1564Results(int x, int* y, QPainter* painter, int port);
    QString timeWithUnit(float ns);
    QString rateWithUnit(float value, int stream);

    // --- PTP sections
    void printPtpSettings(int x, int* y, QPainter* painter, int port);
    void printPtpResults(int x, int* y, QPainter* painter, int port);

    QByteArray data;
    QString folder;
    quint32 reportMask = 0;
    bool modelB = false;
    quint16 serialNumber = 0;
    PingEntry pingEntries[2][6];
    PingStats pingStats[2];
    TraceHop traceHops[2][100];
    PtpResults ptpResults[2];
    PortCounters portCounters[4];
    TestStateBlock testState;
    bool imagesScaled = false;
    int tableWidth = 5000;
    QStringList statusNames;
    QImage checkImage;
    QImage uncheckImage;
    quint64 ip[2] = {0, 0};
    quint64 mask[2] = {0, 0};
    quint64 gateway[2] = {0, 0};
    const Y1564Settings* y1564Settings = nullptr; // the port being printed

    quint32 jobCount = 0;
    bool folderMade = false;
    ReportOutcome lastOutcome;

    friend class PDFCreatorTest;
    friend class tst_PdfCreator;
    friend class tst_PdfLayout;
    friend class tst_PdfSectionsLoad;
    friend class tst_PdfSectionsBench;
    friend class ReportBench;
};

#endif // PDFCREATOR_H
