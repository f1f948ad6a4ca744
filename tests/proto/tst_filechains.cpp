// The file chains against the fake tester over loopback: the stored-file
// list, save/load/delete, the screenshot and the report download.
#include <QtTest>
#include <QTemporaryDir>

#include "boxcloser.h"
#include "devpacket.h"
#include "fakedevice.h"
#include "formathelpers.h"
#include "screenimage.h"
#include "testerrig.h"
#include "testids.h"

// Reads what the report writer was handed.
class PDFCreatorTest
{
public:
    // Each accessor returns one field of the report writer as the protocol object left it when it
    // handed the download over, so the tests can compare it with what the fake tester sent.
    static QString folder(const PDFCreator& w) { return w.folder; }
    static QByteArray data(const PDFCreator& w) { return w.data; }
    static quint32 mask(const PDFCreator& w) { return w.reportMask; }
    static quint16 serial(const PDFCreator& w) { return w.serialNumber; }
    static bool modelB(const PDFCreator& w) { return w.modelB; }
    // port indexes the writer's address array; the download test reads index 0, which holds the
    // address refreshed from port A's interface answer.
    static quint64 ip(const PDFCreator& w, int port) { return w.ip[port]; }
};

namespace {
// Drops every Qt message, so the protocol's log lines do not flood the test output; initTestCase
// installs it once for the whole run.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QString nextAddress()
{
    static int n = 0;
    return QStringLiteral("127.0.50.%1").arg(++n);
}

// Counts every request with that command byte that the fake received over the whole connection,
// including the requests sent while connecting.
int countCommand(const FakeTester& t, quint8 command)
{
    return t.commands().count(command);
}
} // namespace

class tst_FileChains : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qInstallMessageHandler(quiet); }
    void fileList_data();
    void fileList();
    void fileOps_data();
    void fileOps();
    void screenshot();
    void strayScreenshotPiece();
    void download_data();
    void download();
    void downloadRefusals_data();
    void downloadRefusals();
    void reportFolderName_data();
    void reportFolderName();
    void hostileNameStaysInside();
    void transferEnds_data();
    void transferEnds();
};

// Each row pairs the names stored on the fake with the names the list should show. In "many,
// padded", leading and trailing blanks are trimmed, but the inner blank of "C 3" and the leading $
// of "$B2" are kept.
void tst_FileChains::fileList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("one") << QStringList{"SETUP1"} << QStringList{"SETUP1"};
    QTest::newRow("many, padded") << QStringList{"  A1", "$B2  ", " C 3 ", "D4"} << QStringList{"A1", "$B2", "C 3", "D4"};
}

void tst_FileChains::fileList()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    // The stored names must be set before the request, because the fake answers from this list.
    rig.tester.device().storedFiles = stored;
    // The list is filled with "stale" first, so the compare proves the old list is replaced, not
    // added to; for "none" the result must be empty.
    rig.dev.fileList << "stale";
    QSignalSpy cfg(&rig.proto, SIGNAL(cfg_rcv(ushort)));
    // The count includes the requests made while connecting, so only the difference belongs to
    // this chain.
    const int before = rig.tester.requests.size();
    rig.proto.gs_cfg(TestFiles);
    QVERIFY(cfg.wait(3000));
    QVERIFY(rig.settle());
    QCOMPARE(rig.dev.fileList, shown);
    QCOMPARE(cfg.size(), 1);
    // There is one cfg_rcv for the whole chain, not one per name, and it carries the id that
    // gs_cfg was given.
    QCOMPARE(cfg[0][0].value<ushort>(), ushort(0x0012));
    // One exchange per name and one that says the list is over.
    QCOMPARE(rig.tester.requests.size() - before, stored.size() + 1);
    // The first-name command goes out exactly once, so the later names in the chain use other
    // commands; with no names stored it is the only request.
    QCOMPARE(countCommand(rig.tester, CmdFileListFirst), 1);
}

// forced replaces the fake's own answer to the file command, and an empty value lets the fake
// answer by itself. sent is the fake's log of the operation: the command number in decimal, then
// the name.
void tst_FileChains::fileOps_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QStringList>("after");
    // Save puts a $ in front of the name, so "NEW" goes out as "$NEW", and the new list gains
    // "$NEW" after the fake's three stored names.
    QTest::newRow("save") << int(FileSaveSettings) << "NEW" << QByteArray() << "75 $NEW" << true
                          << QStringList{"SETUP1", "$TRAF10", "RESULT_0612", "$NEW"};
    QTest::newRow("load") << int(FileLoadSettings) << "SETUP1" << QByteArray() << "76 SETUP1" << true
                          << QStringList{"SETUP1", "$TRAF10", "RESULT_0612"};
    QTest::newRow("delete") << int(FileDelete) << "$TRAF10" << QByteArray() << "77 $TRAF10" << true
                            << QStringList{"SETUP1", "RESULT_0612"};
    // With no forced answer, the fake itself refuses a name it does not store, so no new list is
    // asked for.
    QTest::newRow("load missing: NO") << int(FileLoadSettings) << "GONE" << QByteArray() << "76 GONE" << false
                                      << QStringList{};
    QTest::newRow("save answered OX") << int(FileSaveSettings) << "X" << QByteArray("OX") << "75 $X" << false
                                      << QStringList{};
    QTest::newRow("delete answered NO") << int(FileDelete) << "SETUP1" << QByteArray("NO") << "77 SETUP1" << false
                                        << QStringList{};
}

void tst_FileChains::fileOps()
{
    QFETCH(int, op);
    QFETCH(QString, name);
    QFETCH(QByteArray, forced);
    QFETCH(QString, sent);
    QFETCH(bool, listed);
    QFETCH(QStringList, after);
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    // An empty QByteArray leaves the fake to answer by itself.
    rig.tester.device().forcedFileAnswer = forced;
    rig.dev.fileName = name;
    QSignalSpy cfg(&rig.proto, SIGNAL(cfg_rcv(ushort)));
    // << binds tighter than |, so the operation goes into the high byte of the id and TestFiles
    // stays in the low byte.
    rig.proto.start_test(ushort(TestFiles | op << 8));
    QVERIFY(rig.settle());
    // Exactly one operation reaches the fake, whether it was confirmed or refused.
    QCOMPARE(rig.tester.device().fileOps, QStringList{sent});
    // Only a confirmed operation asks for the new list.
    QCOMPARE(countCommand(rig.tester, CmdFileListFirst), listed ? 1 : 0);
    QCOMPARE(cfg.size(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(rig.dev.fileList, after);
    // The $ prefix stays on dev.fileName even when the tester did not confirm the save, as in the
    // "save answered OX" row.
    if (op == FileSaveSettings)
        QCOMPARE(rig.dev.fileName, "$" + name);
}

void tst_FileChains::screenshot()
{
    QTemporaryDir tmp;
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    // The PNG is written inside the temporary folder, which is removed when tmp goes out of scope.
    rig.dev.screenPath = tmp.filePath("shot.png");
    // The form's repaint: the image follows the bytes after every piece.
    int repaints = 0;
    // Only res_rcv with the TestFiles id repaints; each call redraws the whole image from the
    // bytes received so far.
    QObject::connect(&rig.proto, &OldProto::res_rcv, [&rig, &repaints](ushort id) {
        if (id == TestFiles) {
            ++repaints;
            paintScreenImage(rig.dev.screenBytes, rig.dev.screenImage);
        }
    });
    rig.proto.start_test(ushort(TestFiles | FileScreenshot << 8));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.dev.screenPath), 20000);
    QVERIFY(rig.settle());
    // The screen is 320 by 240 pixels at one byte each, so 76800 bytes; at 256 bytes per piece
    // that makes 300 pieces, each with its own request and its own res_rcv.
    QCOMPARE(repaints, 300);
    QCOMPARE(countCommand(rig.tester, CmdScreenshot), 300);
    QCOMPARE(rig.dev.screenCount, 76800);
    QCOMPARE(rig.dev.screenBytes, rig.tester.device().screen);

    QImage png(rig.dev.screenPath);
    QCOMPARE(png.size(), QSize(320, 240));
    const QByteArray& screen = rig.tester.device().screen;
    // Every 97th byte is sampled. Byte i maps to column i % 320 and row i / 320, so i = 970 is
    // pixel (10, 3). The mask drops the alpha channel before comparing.
    for (int i = 0; i < screen.size(); i += 97) {
        const QRgb want = pixelToRgb(quint8(screen[i]));
        QCOMPARE(png.pixel(i % 320, i / 320) & 0xFFFFFF, want & 0xFFFFFF);
    }
    // The last pixel is checked on its own because the stride of 97 never reaches byte 76799: 97 ×
    // 791 = 76727, and the next step, 76824, is past the end.
    QCOMPARE(png.pixel(319, 239) & 0xFFFFFF, pixelToRgb(quint8(screen[76799])) & 0xFFFFFF);
}

// A piece that nobody asked for, or one past the end, leaves the buffer alone.
void tst_FileChains::strayScreenshotPiece()
{
    // There is no transport and no screenshot has been started, so the piece arrives unasked.
    Dorvix dev;
    OldProto proto(&dev);
    QSignalSpy res(&proto, SIGNAL(res_rcv(ushort)));
    // The answer body is four zero bytes followed by 256 bytes of 0x3f.
    QByteArray piece = FakeDevice::answerFrame(CmdScreenshot, QByteArray(4, '\0') + QByteArray(256, '\x3f'));
    piece.chop(1);
    // dec decodes the frame directly, without any socket.
    proto.dec(&piece);
    QCOMPARE(res.size(), 0);
    QCOMPARE(dev.screenCount, 0);
    // The buffer keeps its full size of 76800 bytes, all still zero.
    QCOMPARE(dev.screenBytes.count('\0'), 76800);
    // With the count already at the end, the same piece is now one past the end and must be
    // dropped as well.
    dev.screenCount = 76800;
    proto.dec(&piece);
    QCOMPARE(res.size(), 0);
    QCOMPARE(dev.screenCount, 76800);
}

// pieces lists the piece sizes the fake is asked for. 600 bytes gives 256 + 256 + 88. An empty
// file still gets one request of 256. Exactly 512 bytes gives no extra empty piece. An empty list
// means the sizes are worked out from the size in the test.
void tst_FileChains::download_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("600 bytes") << 600 << QList<int>{256, 256, 88};
    QTest::newRow("empty file") << 0 << QList<int>{256};
    QTest::newRow("exactly 512") << 512 << QList<int>{256, 256};
    QTest::newRow("whole result file") << 20356 << QList<int>{};
}

void tst_FileChains::download()
{
    QFETCH(int, size);
    QFETCH(QList<int>, pieces);
    QTemporaryDir tmp;
    BoxCloser boxes;
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    FakeDevice& fake = rig.tester.device();
    // 20356 is the full size of the fake's result file; every other row cuts the file down to its
    // size.
    if (size != 20356)
        fake.resultFile = fake.resultFile.left(size);
    QCOMPARE(fake.resultFile.size(), size);
    fake.dhcpIp[0] = 0x0A000005;
    rig.proto.gs_cfg(TestIface | 0x0000); // port A's interface answer refreshes the DHCP address
    QVERIFY(rig.settle());

    rig.dev.fileName = "$TRAF10";
    rig.dev.reportDir = tmp.path();
    // The mask is passed through to the writer unchanged, as checked below.
    rig.dev.reportMask = 0x20;
    // finished comes from the report writer's thread, not from the protocol object.
    QSignalSpy finished(&rig.dev.reportWriter, SIGNAL(finished()));
    rig.proto.start_test(ushort(TestFiles | FileReportDownload << 8));
    QVERIFY(finished.wait(10000));
    QVERIFY(rig.settle());
    QCOMPARE(fake.openedFile, QString("$TRAF10"));
    if (pieces.isEmpty()) {
        // The loop builds the expected sizes in 256-byte steps. For 20356 bytes that is 79 pieces
        // of 256 (20224 bytes) and then one piece of 132.
        for (int left = size; left > 0; left -= 256)
            pieces << qMin(left, 256);
    }
    QCOMPARE(fake.pieceRequests, pieces);
    QCOMPARE(rig.dev.reportData, fake.resultFile);
    // The download drops the $ from the file name, so "$TRAF10" becomes "TRAF10", and that name is
    // also the folder under reportDir.
    QCOMPARE(rig.dev.fileName, QString("TRAF10"));
    const PDFCreator& w = rig.dev.reportWriter;
    QCOMPARE(PDFCreatorTest::folder(w), tmp.path() + "/TRAF10");
    QVERIFY(QDir(tmp.path() + "/TRAF10").exists());
    QCOMPARE(PDFCreatorTest::data(w), fake.resultFile);
    QCOMPARE(PDFCreatorTest::mask(w), 0x20u);
    // These are the serial number and model the fake reported when the link was made.
    QCOMPARE(PDFCreatorTest::serial(w), quint16(1234));
    QCOMPARE(PDFCreatorTest::modelB(w), false);
    QCOMPARE(PDFCreatorTest::ip(w, 0), quint64(0x0A000005));
    // Only the full-size file leads to a PDF and the success box.
    if (size == 20356) {
        QTRY_COMPARE(boxes.texts, QStringList{"Result PDFs created."});
        QVERIFY(QFileInfo::exists(tmp.path() + "/TRAF10/traffic.pdf"));
    } else {
        // A short file is no success: the box says what is wrong and where.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QString("holds %1 bytes").arg(size)), qPrintable(boxes.texts.first()));
        QVERIFY(boxes.texts.first().contains(tmp.path() + "/TRAF10"));
        // The folder is still created for a short file, but nothing is written into it.
        QVERIFY(QDir(tmp.path() + "/TRAF10").isEmpty());
    }
}

// sizeOverride is the file size the fake reports, with -1 keeping the real size. The 17 MiB size
// is refused before any piece is asked for, just like the two refused opens.
void tst_FileChains::downloadRefusals_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<qint64>("sizeOverride");
    QTest::addColumn<int>("pieceRequests");
    QTest::newRow("open refused") << QByteArray("NO") << qint64(-1) << 0;
    QTest::newRow("size no tester file has") << QByteArray() << qint64(17 * 1024 * 1024) << 0;
    QTest::newRow("open answered OX") << QByteArray("OX") << qint64(-1) << 0;
}

void tst_FileChains::downloadRefusals()
{
    QFETCH(QByteArray, forced);
    QFETCH(qint64, sizeOverride);
    QFETCH(int, pieceRequests);
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    FakeDevice& fake = rig.tester.device();
    fake.forcedFileAnswer = forced;
    fake.reportSizeOverride = sizeOverride;
    rig.dev.fileName = "RESULT_0612";
    rig.proto.start_test(ushort(TestFiles | FileReportDownload << 8));
    QVERIFY(rig.settle());
    QCOMPARE(fake.pieceRequests.size(), pieceRequests);
    // Being neither running nor finished shows the writer thread was never started.
    QVERIFY(!rig.dev.reportWriter.isRunning());
    QVERIFY(!rig.dev.reportWriter.isFinished());

    // A piece answer with no download running is ignored.
    QByteArray stray = FakeDevice::answerFrame(CmdReportPiece, QByteArray("OK") + QByteArray(256, 'x'));
    stray.chop(1);
    // The stray piece must leave the report data exactly as the refusal left it.
    const QByteArray before = rig.dev.reportData;
    rig.proto.dec(&stray);
    QCOMPARE(rig.dev.reportData, before);
}

void tst_FileChains::reportFolderName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("saved name") << "$SETUP1" << "SETUP1";
    QTest::newRow("plain") << "RESULT 1" << "RESULT 1";
    QTest::newRow("dollars inside") << "A$B$" << "AB";
    QTest::newRow("parent") << ".." << "report";
    QTest::newRow("dollar parent") << "$..$" << "report";
    QTest::newRow("dot") << "." << "report";
    QTest::newRow("empty") << "" << "report";
    QTest::newRow("only dollar") << "$" << "report";
    QTest::newRow("climbing") << "../../etc" << "_.._etc";
    QTest::newRow("absolute") << "/tmp/x" << "_tmp_x";
    QTest::newRow("backslashes") << "..\\..\\x" << "_.._x";
    QTest::newRow("hidden") << ".results" << "results";
    QTest::newRow("dots and blanks") << " . .x" << "x";
    QTest::newRow("only dots") << "..." << "report";
    QTest::newRow("258 bytes") << QString(258, 'A') << QString(255, 'A');
    QTest::newRow("258 two-byte characters") << QString(258, QChar(0xE9)) << QString(127, QChar(0xE9));
    QTest::newRow("cut before a blank") << QString(254, 'A') + " B" << QString(254, 'A');
    QTest::newRow("control chars") << QString("A\nB\tC") << "A_B_C";
}

// reportFolderName is static and is tested with no link at all.
void tst_FileChains::reportFolderName()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(OldProto::reportFolderName(name), folder);
}

void tst_FileChains::hostileNameStaysInside()
{
    QTemporaryDir tmp;
    BoxCloser boxes;
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    const QString chosen = tmp.filePath("reports");
    QVERIFY(QDir().mkpath(chosen));
    // The hostile name is added to the fake's stored files, so the open is accepted and the
    // download runs to its end.
    rig.tester.device().storedFiles << "../../escape";
    rig.dev.fileName = "../../escape";
    rig.dev.reportDir = chosen;
    QSignalSpy finished(&rig.dev.reportWriter, SIGNAL(finished()));
    rig.proto.start_test(ushort(TestFiles | FileReportDownload << 8));
    QVERIFY(finished.wait(10000));
    QCOMPARE(PDFCreatorTest::folder(rig.dev.reportWriter), chosen + "/_.._escape");
    QVERIFY(QDir(chosen + "/_.._escape").exists());
    // Neither tmp/escape nor a folder beside tmp is created, so the name did not climb out of the
    // chosen folder.
    QVERIFY(!QDir(tmp.filePath("escape")).exists());
    QVERIFY(!QDir(QDir(tmp.path()).filePath("../escape")).exists());
}

// Every screenshot and download the protocol object starts ends in exactly
// one transferEnded, whatever stops it; a second one asked for while the
// first runs is not started.
void tst_FileChains::transferEnds_data()
{
    // how picks the fault. Empty means none. "gone" points the PNG at a folder that does not
    // exist. "NO" forces a refused open. "piece N" makes the fake refuse piece N. "close N" has
    // the fake answer N requests and then close the link.
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("outcome");
    QTest::newRow("PNG written") << int(FileScreenshot) << "" << int(Dorvix::TransferDone);
    QTest::newRow("PNG folder gone") << int(FileScreenshot) << "gone" << int(Dorvix::TransferNotWritten);
    QTest::newRow("screenshot cut off") << int(FileScreenshot) << "close 40" << int(Dorvix::TransferLinkLost);
    QTest::newRow("download handed over") << int(FileReportDownload) << "" << int(Dorvix::TransferDone);
    QTest::newRow("open answered NO") << int(FileReportDownload) << "NO" << int(Dorvix::TransferRefused);
    QTest::newRow("piece 7 answered NO") << int(FileReportDownload) << "piece 7" << int(Dorvix::TransferRefused);
    QTest::newRow("download cut off") << int(FileReportDownload) << "close 10" << int(Dorvix::TransferLinkLost);
    QTest::newRow("link gone before the open answer") << int(FileReportDownload) << "close 0"
                                                      << int(Dorvix::TransferLinkLost);
}

void tst_FileChains::transferEnds()
{
    QFETCH(int, op);
    QFETCH(QString, how);
    QFETCH(int, outcome);
    QTemporaryDir tmp;
    BoxCloser boxes;
    TesterRig rig(nextAddress());
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    FakeDevice& fake = rig.tester.device();
    if (how == "NO")
        fake.forcedFileAnswer = "NO";
    if (how.startsWith("piece "))
        fake.refusedPiece = how.mid(6).toInt();
    if (how.startsWith("close ")) {
        // For "close 40", forty answers are scripted and then a close, so the 41st request meets
        // the closed link; "close 0" closes on the very first request, the open.
        for (int i = how.mid(6).toInt(); i > 0; --i)
            rig.tester.script(FakeTester::Answer);
        rig.tester.script(FakeTester::Close);
    }
    // The "gone" subfolder is never created, so writing the PNG fails.
    rig.dev.screenPath = tmp.filePath(how == "gone" ? "gone/shot.png" : "shot.png");
    rig.dev.fileName = "RESULT_0612";
    rig.dev.reportDir = tmp.path();
    QSignalSpy ended(&rig.dev, SIGNAL(transferEnded(uchar, int, QString)));
    const ushort id = ushort(TestFiles | op << 8);
    rig.proto.start_test(id);
    // The second call is dropped and adds no requests; the command count checked below proves it.
    rig.proto.start_test(id); // over the running one: not started
    QVERIFY(ended.wait(20000));
    // The wait ends once nothing is in flight or the link is already down, as in the rows where
    // the link is lost.
    QTRY_VERIFY(!rig.proto.inFlight() || !rig.dev.connected);
    // A link loss afterwards does not end it a second time.
    rig.sock.disc_sock();
    QTRY_VERIFY(!rig.dev.connected);
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0][0].value<uchar>(), uchar(op));
    QCOMPARE(ended[0][1].toInt(), outcome);
    QCOMPARE(ended[0][2].toString(), op == FileScreenshot ? rig.dev.screenPath : QStringLiteral("RESULT_0612"));
    const int sent = countCommand(rig.tester, op == FileScreenshot ? CmdScreenshot : CmdReportOpen);
    // A screenshot that is not cut off sends all 300 piece requests, even when the PNG write
    // fails. The cut-off one sends 41: forty answered plus the one that met the close. A download
    // always sends exactly one open.
    QCOMPARE(sent, op == FileScreenshot && outcome != Dorvix::TransferLinkLost ? 300 : (op == FileScreenshot ? 41 : 1));
    QCOMPARE(QFile::exists(rig.dev.screenPath), op == FileScreenshot && outcome == Dorvix::TransferDone);
}

// This uses the full test main rather than the GUI-less one of the engine tests; this file works
// with images and message boxes.
QTEST_MAIN(tst_FileChains)
#include "tst_filechains.moc"
