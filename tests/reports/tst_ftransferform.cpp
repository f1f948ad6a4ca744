// The file-transfer form: the stored-file list and its click rule, the save
// limit and the file-name dialog, load and delete, the report boxes and the
// mask they make, the folder and PNG dialogs, the picture as it arrives, the
// Screenshot button, the messages of failed transfers, and whole runs
// against the fake tester over loopback.
#include <QtTest>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "boxcloser.h"
#include "connectguard.h"
#include "dorvix.h"
#include "fakedevice.h"
#include "filenamedialog.h"
#include "formathelpers.h"
#include "formrig.h"
#include "langfonts.h"
#include "pdfread.h"
#include "ftransferform.h"
#include "layoutcheck.h"
#include "testids.h"

// Reads what the report writer was handed.
class PDFCreatorTest
{
public:
    // Static readers for the folder, data and reportMask fields of the report writer, so the tests
    // can compare what a download handed over.
    static QString folder(const PDFCreator& w) { return w.folder; }
    static QByteArray data(const PDFCreator& w) { return w.data; }
    static quint32 mask(const PDFCreator& w) { return w.reportMask; }
};

namespace {

// The order matters: reportMask_data pairs each name with the bit at the same index of its own
// table.
const char* const ReportBoxes[] = {"cStatistics", "cBERT",    "cRFC",   "cTrace", "cJitter",
                                   "cPing",       "cTraffic", "cMulti", "cPTP",   "cY1564"};
// The union of the ten report bits: 0x20000|0x8000|0x2000|0x800|0x100|0x80|0x40|0x20|0x10|0x2 =
// 0x2A9F2. This is the mask when all boxes are ticked.
constexpr quint32 AllReports = 0x2A9F2;

QString nextAddress()
{
    static int n = 0;
    return QStringLiteral("127.0.130.%1").arg(++n);
}

// Four lower-case hex digits with zeros in front, for example 0x12 becomes "0012", so the ids read
// the same way in the expected lists.
QString hexId(ushort id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

template <class T>
T* child(QWidget* form, const char* name)
{
    // A missing widget ends the whole run at once with its name, rather than letting a null
    // pointer crash somewhere later.
    T* w = form->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

QPushButton* button(QWidget* form, const char* name)
{
    return child<QPushButton>(form, name);
}

QListWidget* fileList(QWidget* form)
{
    return child<QListWidget>(form, "lFiles");
}

// The texts of the list entries, top to bottom, read fresh from the widget each time.
QStringList listed(QWidget* form)
{
    QStringList out;
    for (int i = 0; i < fileList(form)->count(); ++i)
        out << fileList(form)->item(i)->text();
    return out;
}

// A user's click on the entry of that text.
void clickEntry(QWidget* form, const QString& text)
{
    QListWidget* list = fileList(form);
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(text));
    // Scrolling first puts the entry's rectangle inside the viewport. Otherwise the click could
    // land outside the list. A real mouse click goes through the form's own click handling, which
    // setCurrentItem would skip.
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(items.first()).center());
}

// Which of Create report, Load and Delete are enabled.
QList<bool> fileButtons(QWidget* form)
{
    // Order: Create report, Load, Delete. Tests compare against three-element lists in this order.
    return {button(form, "bDown")->isEnabled(), button(form, "bLoad")->isEnabled(),
            button(form, "bDelete")->isEnabled()};
}

// Answers the file-name dialog when it opens: types the text, then presses
// OK when it can be pressed, else Cancel. Records whether OK could be pressed.
struct NameAnswer {
    QString typed;
    bool opened = false;
    bool okEnabled = false;
    QTimer timer;

    // The 10 ms timer keeps polling for a modal FileNameDialog. Because exec runs a nested event
    // loop, the timer fires inside it. It keeps firing until the object is destroyed, so tests
    // against the tester keep it in its own block, and later modal boxes are not answered by it.
    explicit NameAnswer(const QString& text)
        : typed(text)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<FileNameDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            // keyClicks knows ASCII only, so the text given here must be ASCII.
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lFileName")), typed);
            auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            okEnabled = box->button(QDialogButtonBox::Ok)->isEnabled();
            // OK is pressed only when the dialog enables it. Otherwise Cancel is pressed, so a
            // blank name ends the dialog instead of leaving it open.
            box->button(okEnabled ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        timer.start();
    }
};

// The expected picture after `bytes` screen bytes of `screen` have arrived.
QRgb expectedPixel(const QByteArray& screen, int bytes, int i)
{
    // Pixel i stands for screen byte i. Pixels past the bytes received so far are expected black.
    return i < bytes ? pixelToRgb(quint8(screen[i])) : qRgb(0, 0, 0);
}

// First pixel where the image differs from the expected picture; -1 if none.
int firstDifference(const QImage& image, const QByteArray& screen, int bytes)
{
    // A picture of the wrong size counts as differing at pixel 0, so a caller checking for -1
    // still fails.
    if (image.size() != QSize(320, 240))
        return 0;
    for (int i = 0; i < 76800; ++i) {
        // Pixel i is read row by row: x is i % 320 and y is i / 320. The alpha byte is masked off
        // on both sides.
        if ((image.pixel(i % 320, i / 320) & 0xFFFFFF) != (expectedPixel(screen, bytes, i) & 0xFFFFFF))
            return i;
    }
    return -1;
}

QByteArray patternScreen()
{
    QByteArray screen(76800, '\0');
    for (int i = 0; i < screen.size(); ++i)
        screen[i] = char((i * 7 + i / 320) & 0x3F) | char(0xC0 * (i & 1)); // bits 6-7 must not matter
    return screen;
}

// A form over a device model of its own, with its file dialogs answered and
// every TestId it emits.
struct Bench {
    // Each bench has its own device model, so tests do not share list, counts or paths.
    Dorvix dev;
    FTransferForm form{&dev, nullptr};
    QStringList ids;
    QStringList asked;
    QString pngAnswer;
    QString folderAnswer;

    Bench()
    {
        // Each emitted id is logged as "cfg xxxx" or "start xxxx". Tests compare whole lists, so
        // any id sent that was not expected shows up.
        QObject::connect(&form, &FTransferForm::gs_cfg, [this](ushort id) { ids << "cfg " + hexId(id); });
        QObject::connect(&form, &FTransferForm::start_test, [this](ushort id) { ids << "start " + hexId(id); });
        // The PNG and folder dialogs are swapped for these hooks. Each call is logged in asked,
        // and the answer prepared in pngAnswer or folderAnswer is returned. An empty answer stands
        // for a cancelled dialog.
        form.dialogs.screenshotFile = [this](const QString& proposed) {
            asked << "png " + proposed;
            return pngAnswer;
        };
        form.dialogs.reportFolder = [this] {
            asked << QStringLiteral("folder");
            return folderAnswer;
        };
        // The model is set as connected, so the form treats the link as up without any transport.
        dev.connected = 1;
        form.resize(900, 500);
        form.show();
    }

    // Puts names in the model and then calls the form's configuration slot, as if the stored-file
    // list had just arrived. This also drops the current entry.
    void list(const QStringList& names)
    {
        dev.fileList = names;
        form.cfg_rcv(0x0012);
    }
};

} // namespace

class tst_FTransferForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void startState();
    void saveLimit_data();
    void saveLimit();
    void savedName_data();
    void savedName();
    void listClick_data();
    void listClick();
    void loadDelete_data();
    void loadDelete();
    void reportMask_data();
    void reportMask();
    void cancelledFolder();
    void selectDeselectAll();
    void screenButton_data();
    void screenButton();
    void screenshotStartsOnce();
    void picture_data();
    void picture();
    void idsOtherThanFiles();
    void listAfterReconnection();
    void downloadRunsOnce();
    void failureMessages_data();
    void failureMessages();
    void failureMessagesInRussian();
    void layoutFits();

    void saveLoadDeleteOnTester();
    void fileLimitOnTester();
    void screenshotOnTester();
    void unwritablePng_data();
    void unwritablePng();
    void linkDropUnderDialog_data();
    void linkDropUnderDialog();
    void reportsOnTester_data();
    void reportsOnTester();
    void downloadFailures_data();
    void downloadFailures();
    void loadDuringDownload();
};

void tst_FTransferForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    connectguard::install();
}

void tst_FTransferForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

void tst_FTransferForm::startState()
{
    Bench b;
    // The three file buttons start disabled, each with the hint to select a file first.
    QCOMPARE(fileButtons(&b.form), QList<bool>({false, false, false}));
    for (const char* name : {"bDown", "bLoad", "bDelete"})
        QCOMPARE(button(&b.form, name)->toolTip(), QStringLiteral("Before select file"));
    QVERIFY(button(&b.form, "bSave")->isEnabled());
    QVERIFY(button(&b.form, "bRefresh")->isEnabled());
    for (const char* name : ReportBoxes)
        QVERIFY2(child<QCheckBox>(&b.form, name)->isChecked(), name);
    // The picture label already shows a placeholder before any screen data arrives.
    QVERIFY(!child<QLabel>(&b.form, "lImage")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(b.ids, QStringList());
}

void tst_FTransferForm::saveLimit_data()
{
    // "dialog" is true while fewer than 32 files are listed. At 32 or more, a warning box opens
    // instead of the file-name dialog.
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("empty list") << 0 << true;
    QTest::newRow("31 files") << 31 << true;
    QTest::newRow("32 files") << 32 << false;
    QTest::newRow("40 files") << 40 << false;
}

void tst_FTransferForm::saveLimit()
{
    QFETCH(int, files);
    QFETCH(bool, dialog);
    Bench b;
    QStringList names;
    for (int i = 0; i < files; ++i)
        names << QStringLiteral("F%1").arg(i);
    b.list(names);
    // The closer rejects the file-name dialog and confirms the warning, recording title and text.
    // Neither path emits an id.
    BoxCloser boxes; // rejects the file-name dialog, confirms the warning
    button(&b.form, "bSave")->click();
    if (dialog) {
        QCOMPARE(boxes.titles, QStringList{"Enter file name"});
        QCOMPARE(boxes.texts, QStringList());
    } else {
        QCOMPARE(boxes.titles, QStringList{"Warning message"});
        QCOMPARE(boxes.texts, QStringList{"Too much files (32 is our limit)"});
    }
    QCOMPARE(b.ids, QStringList());
}

void tst_FTransferForm::savedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");
    QTest::newRow("word between blanks") << "  SET 1  " << true << "SET 1";
    QTest::newRow("one letter between blanks") << "  a " << true << "a";
    QTest::newRow("19 characters") << "A.B,C#D*E 123456789" << true << "A.B,C#D*E 123456789";
    QTest::newRow("refused characters dropped") << "my-set_2$" << true << "myset2";
    // A blank-only name keeps OK off, so NameAnswer presses Cancel. Nothing is sent and fileName
    // stays "before".
    QTest::newRow("blanks only") << "    " << false << "";
}

void tst_FTransferForm::savedName()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    Bench b;
    b.list({"SETUP1"});
    b.dev.fileName = QStringLiteral("before");
    NameAnswer answer(typed);
    button(&b.form, "bSave")->click();
    QVERIFY(answer.opened);
    QCOMPARE(answer.okEnabled, ok);
    if (ok) {
        // Saving sends start with high byte 0x02 and stores the name trimmed at both ends.
        QCOMPARE(b.ids, QStringList{"start 0212"});
        QCOMPARE(b.dev.fileName, stored);
    } else {
        QCOMPARE(b.ids, QStringList());
        QCOMPARE(b.dev.fileName, QStringLiteral("before"));
    }
    // Saving needs no entry and leaves the file buttons alone.
    QCOMPARE(fileButtons(&b.form), QList<bool>({false, false, false}));
}

void tst_FTransferForm::listClick_data()
{
    // Bits of the running tests on ports A and B. Any set bit, including one at 16 + TestJitter on
    // port B, makes the form refuse the click.
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no test runs") << 0u << 0u << true;
    QTest::newRow("traffic on A") << (1u << TestTraffic) << 0u << false;
    QTest::newRow("BERT on B") << 0u << (1u << TestBert) << false;
    QTest::newRow("B only receives") << 0u << (1u << (16 + TestJitter)) << false;
}

void tst_FTransferForm::listClick()
{
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, accepted);
    Bench b;
    b.list({"SETUP1", "$TRAF10", "RESULT_0612"});
    b.dev.portState[0] = stateA;
    b.dev.portState[1] = stateB;
    // The clicked entry always becomes current. Only when no test runs is it also selected and the
    // file buttons enabled.
    clickEntry(&b.form, "$TRAF10");
    QListWidgetItem* item = fileList(&b.form)->item(1);
    QCOMPARE(fileList(&b.form)->currentItem(), item);
    QCOMPARE(item->isSelected(), accepted);
    QCOMPARE(fileButtons(&b.form), QList<bool>({accepted, accepted, accepted}));
    if (accepted) {
        for (const char* name : {"bDown", "bLoad", "bDelete"})
            QCOMPARE(button(&b.form, name)->toolTip(), QString());
    }

    // Once the test has stopped, the same click is taken.
    b.dev.portState[0] = b.dev.portState[1] = 0;
    clickEntry(&b.form, "$TRAF10");
    QVERIFY(item->isSelected());
    QCOMPARE(fileButtons(&b.form), QList<bool>({true, true, true}));
    QCOMPARE(b.ids, QStringList());
}

void tst_FTransferForm::loadDelete_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    // Load sends start with high byte 0x03, delete with high byte 0x04. Both act on the clicked
    // entry's name.
    QTest::newRow("load") << "bLoad" << "start 0312";
    QTest::newRow("delete") << "bDelete" << "start 0412";
}

void tst_FTransferForm::loadDelete()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    Bench b;
    b.list({"SETUP1", "$TRAF10"});
    clickEntry(&b.form, "$TRAF10");
    button(&b.form, qPrintable(name))->click();
    QCOMPARE(b.ids, QStringList{id});
    QCOMPARE(b.dev.fileName, QStringLiteral("$TRAF10"));
    // After either one, the buttons go off again until a new entry is clicked.
    QCOMPARE(fileButtons(&b.form), QList<bool>({false, false, false}));
    QCOMPARE(button(&b.form, "bLoad")->toolTip(), QStringLiteral("Before select file"));

    // A refreshed list has no current entry: the slot does nothing.
    clickEntry(&b.form, "SETUP1");
    // Refreshing the list drops the current entry. The slots below are then invoked directly,
    // because disabled buttons cannot be clicked.
    b.list({"SETUP1"});
    QVERIFY(!fileList(&b.form)->currentItem());
    b.ids.clear();
    // With no current entry, Load, Delete and Create report send nothing and ask for no folder.
    QVERIFY(QMetaObject::invokeMethod(&b.form, name == "bLoad" ? "bLoadClicked" : "bDeleteClicked"));
    QVERIFY(QMetaObject::invokeMethod(&b.form, "bDownClicked"));
    QCOMPARE(b.ids, QStringList());
    QCOMPARE(b.asked, QStringList());
}

void tst_FTransferForm::reportMask_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<uint>("mask");
    // Bit of each report box, index for index with ReportBoxes. For example, cBERT is 0x100 and
    // cPTP is 0x8000.
    const uint bits[] = {0x20000, 0x100, 0x2, 0x40, 0x80, 0x10, 0x20, 0x800, 0x8000, 0x2000};
    for (int i = 0; i < 10; ++i)
        QTest::newRow(ReportBoxes[i]) << QStringList{ReportBoxes[i]} << bits[i];
    QStringList all;
    for (const char* name : ReportBoxes)
        all << name;
    QTest::newRow("all") << all << AllReports;
    // 0x8000 + 0x10 + 0x100 = 0x8110.
    QTest::newRow("PTP, ping and BERT") << QStringList{"cPTP", "cPing", "cBERT"} << 0x8110u;
    // An empty mask does not block the download; it still starts with mask 0.
    QTest::newRow("none: still starts") << QStringList() << 0u;
}

void tst_FTransferForm::reportMask()
{
    QFETCH(QStringList, checked);
    QFETCH(uint, mask);
    Bench b;
    b.list({"SETUP1", "RESULT_0612"});
    // Deselect All first, so only the boxes of the row end up ticked.
    button(&b.form, "bDeselectAll")->click();
    for (const QString& name : checked)
        child<QCheckBox>(&b.form, qPrintable(name))->setChecked(true);
    b.folderAnswer = QStringLiteral("/chosen/folder");
    clickEntry(&b.form, "RESULT_0612");
    button(&b.form, "bDown")->click();
    QCOMPARE(b.asked, QStringList{"folder"});
    // A download sends start with high byte 0x01. It stores mask, file name and folder in the
    // model before that.
    QCOMPARE(b.ids, QStringList{"start 0112"});
    QCOMPARE(b.dev.reportMask, quint32(mask));
    QCOMPARE(b.dev.fileName, QStringLiteral("RESULT_0612"));
    QCOMPARE(b.dev.reportDir, QStringLiteral("/chosen/folder"));
    QCOMPARE(fileButtons(&b.form), QList<bool>({false, false, false}));
}

void tst_FTransferForm::cancelledFolder()
{
    Bench b;
    b.list({"SETUP1", "RESULT_0612"});
    // With RFC unticked, the stored mask is AllReports without bit 0x2, that is 0x2A9F0.
    child<QCheckBox>(&b.form, "cRFC")->setChecked(false);
    b.dev.reportDir = QStringLiteral("/earlier");
    clickEntry(&b.form, "SETUP1");
    button(&b.form, "bDown")->click();
    // An empty folder answer is a cancelled dialog. Mask and file name are already stored, yet
    // nothing starts and the earlier folder stays.
    QCOMPARE(b.asked, QStringList{"folder"});
    QCOMPARE(b.ids, QStringList());
    QCOMPARE(b.dev.reportMask, AllReports & ~0x2u);
    QCOMPARE(b.dev.fileName, QStringLiteral("SETUP1"));
    QCOMPARE(b.dev.reportDir, QStringLiteral("/earlier"));
    // Even cancelled, the entry is used up: the buttons go off with their hint until the next
    // click.
    QCOMPARE(fileButtons(&b.form), QList<bool>({false, false, false}));
    QCOMPARE(button(&b.form, "bDown")->toolTip(), QStringLiteral("Before select file"));
}

void tst_FTransferForm::selectDeselectAll()
{
    Bench b;
    // Only the frame's direct children, so exactly the ten report boxes are counted.
    const QList<QCheckBox*> boxes = child<QFrame>(&b.form, "fTests")->findChildren<QCheckBox*>(
        QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(boxes.size(), 10);
    auto states = [&boxes] {
        QList<bool> on;
        for (QCheckBox* box : boxes)
            on << box->isChecked();
        return on;
    };
    const QList<bool> allOn = QVector<bool>(10, true).toList();
    const QList<bool> allOff = QVector<bool>(10, false).toList();
    // One box is unticked before Select All and one ticked before Deselect All. So each button
    // must set every box, not toggle them.
    child<QCheckBox>(&b.form, "cJitter")->setChecked(false);
    button(&b.form, "bDeselectAll")->click();
    QCOMPARE(states(), allOff);
    child<QCheckBox>(&b.form, "cY1564")->setChecked(true);
    button(&b.form, "bSelectAll")->click();
    QCOMPARE(states(), allOn);
    QCOMPARE(b.ids, QStringList());
}

void tst_FTransferForm::screenButton_data()
{
    QTest::addColumn<bool>("modelB");
    // count is the number of screen bytes received. 256 is one piece, and 76800 is a whole screen
    // of 320 × 240.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("idle") << false << 0 << true;
    QTest::newRow("complete") << false << 76800 << true;
    QTest::newRow("first piece in") << false << 256 << false;
    QTest::newRow("halfway") << false << 150 * 256 << false;
    // The single-port model never enables Screenshot, whatever the count.
    QTest::newRow("single-port idle") << true << 0 << false;
    QTest::newRow("single-port complete") << true << 76800 << false;
    QTest::newRow("single-port halfway") << true << 150 * 256 << false;
}

void tst_FTransferForm::screenButton()
{
    QFETCH(bool, modelB);
    QFETCH(int, count);
    QFETCH(bool, enabled);
    Bench b;
    b.dev.modelB = modelB ? 1 : 0;
    b.dev.screenCount = count;
    // The button is first set to the opposite of the expected state, so status_upd has to set it
    // itself.
    button(&b.form, "bScreen")->setEnabled(!enabled);
    b.form.status_upd();
    QCOMPARE(button(&b.form, "bScreen")->isEnabled(), enabled);
    // The end of a transfer never brings it back on the single-port model.
    emit b.dev.transferEnded(FileScreenshot, Dorvix::TransferDone, QString());
    // The end of a transfer is delivered through the event loop, so one pass is needed before the
    // button is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(button(&b.form, "bScreen")->isEnabled(), enabled);
}

// Between Screenshot and its first piece the count is still 0: the button
// must stay off, and a second click starts nothing.
void tst_FTransferForm::screenshotStartsOnce()
{
    QTemporaryDir tmp;
    Bench b;
    b.form.status_upd();
    QVERIFY(button(&b.form, "bScreen")->isEnabled());
    b.pngAnswer = tmp.filePath(QStringLiteral("shot.png"));
    QTest::mouseClick(button(&b.form, "bScreen"), Qt::LeftButton);
    QCOMPARE(b.ids, QStringList{"start 0012"});
    QCOMPARE(b.dev.screenPath, b.pngAnswer);
    QCOMPARE(b.asked.size(), 1);
    // The proposed name is "DORV_QX " followed by the time and ".png". After the 12 characters of
    // "png DORV_QX ", the next 19 are the time in yyyy-MM-dd hh-mm-ss form.
    QVERIFY(b.asked.first().startsWith("png DORV_QX "));
    QVERIFY(QDateTime::fromString(b.asked.first().mid(12, 19), QStringLiteral("yyyy-MM-dd hh-mm-ss")).isValid());
    QVERIFY(b.asked.first().endsWith(".png"));
    QVERIFY(!button(&b.form, "bScreen")->isEnabled());
    b.form.status_upd();
    QVERIFY(!button(&b.form, "bScreen")->isEnabled());
    // A second start through the slot itself, with the button off, sends nothing and opens no
    // dialog.
    QVERIFY(QMetaObject::invokeMethod(&b.form, "bScreenClicked"));
    QCOMPARE(b.ids, QStringList{"start 0012"});
    QCOMPARE(b.asked.size(), 1);

    // A cancelled PNG dialog starts nothing.
    b.dev.screenCount = 76800;
    // A complete count plus the end of the transfer turn the button back on before the
    // cancelled-dialog case.
    emit b.dev.transferEnded(FileScreenshot, Dorvix::TransferDone, b.dev.screenPath);
    QTRY_VERIFY(button(&b.form, "bScreen")->isEnabled());
    b.pngAnswer.clear();
    QTest::mouseClick(button(&b.form, "bScreen"), Qt::LeftButton);
    QCOMPARE(b.ids, QStringList{"start 0012"});
    QVERIFY(button(&b.form, "bScreen")->isEnabled());
}

void tst_FTransferForm::picture_data()
{
    // Each piece is 256 bytes. 150 pieces are 38400 bytes, the first 120 rows of 320. 300 pieces
    // fill the screen.
    QTest::addColumn<int>("pieces");
    QTest::newRow("1 piece") << 1;
    QTest::newRow("150 pieces") << 150;
    QTest::newRow("300 pieces") << 300;
}

void tst_FTransferForm::picture()
{
    QFETCH(int, pieces);
    Bench b;
    const QByteArray screen = patternScreen();
    const int bytes = pieces * 256;
    // The model's bytes hold the pattern only up to what has arrived. The rest is zero, as in a
    // transfer still running.
    b.dev.screenBytes = screen.left(bytes) + QByteArray(76800 - bytes, '\0');
    b.dev.screenCount = bytes;
    b.form.res_rcv(0x0012);
    const QPixmap shown = child<QLabel>(&b.form, "lImage")->pixmap(Qt::ReturnByValue);
    QCOMPARE(firstDifference(shown.toImage(), screen, bytes), -1);
    // Both the label and the model's image must show the partial picture with black below it.
    QCOMPARE(firstDifference(b.dev.screenImage, screen, bytes), -1);
    b.form.status_upd();
    // Screenshot comes back only with the whole screen, 300 × 256 = 76800 bytes.
    QCOMPARE(button(&b.form, "bScreen")->isEnabled(), pieces == 300);
}

void tst_FTransferForm::idsOtherThanFiles()
{
    Bench b;
    b.list({"A", "B"});
    b.dev.fileList = QStringList{"C"};
    // 0x0112 shares the low byte 0x12 with the file-list id and is taken as one. 0x0011 below is
    // ignored.
    b.form.cfg_rcv(0x0112); // the high byte is not looked at
    QCOMPARE(listed(&b.form), QStringList{"C"});
    b.dev.fileList = QStringList{"D"};
    b.form.cfg_rcv(0x0011);
    QCOMPARE(listed(&b.form), QStringList{"C"});

    auto* image = child<QLabel>(&b.form, "lImage");
    // The cache key tells whether the label got a new pixmap. The ignored ids must leave the
    // placeholder in place.
    const qint64 placeholder = image->pixmap(Qt::ReturnByValue).cacheKey();
    b.dev.screenBytes.fill('\x3f');
    b.form.res_rcv(0x0112);
    b.form.res_rcv(0x0011);
    QCOMPARE(image->pixmap(Qt::ReturnByValue).cacheKey(), placeholder);
    b.form.res_rcv(0x0012);
    QVERIFY(image->pixmap(Qt::ReturnByValue).cacheKey() != placeholder);
    // Screen bytes of 0x3f draw white pixels.
    QCOMPARE(image->pixmap(Qt::ReturnByValue).toImage().pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
}

void tst_FTransferForm::listAfterReconnection()
{
    Bench b;
    b.dev.shownForm = 0;
    // Activation records the file form as shown in the model and shows the form.
    b.form.activate();
    QCOMPARE(b.dev.shownForm, quint32(FormFiles));
    QVERIFY(b.form.isVisible());
    b.form.activate();
    b.form.status_upd();
    b.form.activate();
    // Repeated activations and a status update while connected ask for the list only once. Refresh
    // asks every time.
    QCOMPARE(b.ids, QStringList{"cfg 0012"});
    button(&b.form, "bRefresh")->click();
    QCOMPARE(b.ids, QStringList({"cfg 0012", "cfg 0012"}));

    // The link goes: the picture and the count start again, the list is asked for again.
    b.dev.screenBytes.fill('\x3f');
    b.dev.screenCount = 40 * 256;
    b.form.res_rcv(0x0012);
    b.dev.connected = 0;
    // Link loss seen by status_upd resets the byte count to 0 and puts the placeholder picture
    // back.
    b.form.status_upd();
    QCOMPARE(b.dev.screenCount, 0);
    const QImage placeholder(QStringLiteral(":/img-icon.png"));
    QCOMPARE(child<QLabel>(&b.form, "lImage")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(placeholder.format()),
             placeholder);
    b.dev.connected = 1;
    b.ids.clear();
    b.form.activate();
    b.form.activate();
    // After reconnection, the next activation asks for the list again, once.
    QCOMPARE(b.ids, QStringList{"cfg 0012"});
}

// While a download runs, Create report stays off, even after a list click,
// and comes back with the end of the download.
void tst_FTransferForm::downloadRunsOnce()
{
    Bench b;
    b.list({"SETUP1", "RESULT_0612"});
    b.folderAnswer = QStringLiteral("/chosen");
    clickEntry(&b.form, "RESULT_0612");
    button(&b.form, "bDown")->click();
    QCOMPARE(b.ids, QStringList{"start 0112"});
    clickEntry(&b.form, "SETUP1");
    // While the download runs, Load and Delete work after a click, but Create report stays off
    // with its own hint.
    QCOMPARE(fileButtons(&b.form), QList<bool>({false, true, true}));
    QCOMPARE(button(&b.form, "bDown")->toolTip(), QStringLiteral("A report download is running"));
    // Invoking the slot directly starts no second download and leaves the stored file name as it
    // was.
    QVERIFY(QMetaObject::invokeMethod(&b.form, "bDownClicked"));
    QCOMPARE(b.ids, QStringList{"start 0112"});
    QCOMPARE(b.dev.fileName, QStringLiteral("RESULT_0612"));

    emit b.dev.transferEnded(FileReportDownload, Dorvix::TransferDone, QStringLiteral("RESULT_0612"));
    // The end arrives through the event loop, hence the retrying compare.
    QTRY_COMPARE(fileButtons(&b.form), QList<bool>({true, true, true}));
    QCOMPARE(button(&b.form, "bDown")->toolTip(), QString());
    button(&b.form, "bDown")->click();
    QCOMPARE(b.ids, QStringList({"start 0112", "start 0112"}));
    QCOMPARE(b.dev.fileName, QStringLiteral("SETUP1"));

    // The link loss ends it too.
    b.dev.connected = 0;
    // Status with the link down ends the running download too. A later click enables all three
    // buttons.
    b.form.status_upd();
    b.dev.connected = 1;
    clickEntry(&b.form, "SETUP1");
    QCOMPARE(fileButtons(&b.form), QList<bool>({true, true, true}));
}

void tst_FTransferForm::failureMessages_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");
    QTest::newRow("PNG not written") << int(FileScreenshot) << int(Dorvix::TransferNotWritten) << "/gone/shot 1.png"
                                     << "The screenshot could not be saved.\nFile: /gone/shot 1.png\n"
                                        "Reason: No such file or directory";
    // A place that takes the file again when the message is made: no reason to give.
    const QString writable = QDir::temp().filePath(QStringLiteral("qx-ftransfer-%1.png").arg(QCoreApplication::applicationPid()));
    QTest::newRow("PNG not written, place writable again")
        << int(FileScreenshot) << int(Dorvix::TransferNotWritten) << writable
        << QStringLiteral("The screenshot could not be saved to %1.").arg(writable);
    QTest::newRow("screenshot without link") << int(FileScreenshot) << int(Dorvix::TransferNoLink) << "/tmp/s.png"
                                             << "The screenshot was not taken: the tester is not connected.";
    QTest::newRow("screenshot cut off") << int(FileScreenshot) << int(Dorvix::TransferLinkLost) << "/tmp/s.png"
                                        << "The screenshot was not saved: the link to the tester was lost.";
    // A finished transfer gives no box. The same holds for "download done".
    QTest::newRow("screenshot done") << int(FileScreenshot) << int(Dorvix::TransferDone) << "/tmp/s.png" << "";
    QTest::newRow("download refused") << int(FileReportDownload) << int(Dorvix::TransferRefused) << "$TRAF10"
                                      << "The report was not made: the tester did not send the file \"$TRAF10\".";
    QTest::newRow("download too large") << int(FileReportDownload) << int(Dorvix::TransferTooLarge) << "BIG"
                                        << "The report was not made: the stored file \"BIG\" is too large.";
    QTest::newRow("download cut off")
        << int(FileReportDownload) << int(Dorvix::TransferLinkLost) << "RESULT_0612"
        << "The report was not made: the link to the tester was lost during the download of \"RESULT_0612\".";
    QTest::newRow("download without link") << int(FileReportDownload) << int(Dorvix::TransferNoLink) << "RESULT_0612"
                                           << "The report was not made: the tester is not connected.";
    // A 300-character name is shown as its first 40 characters and an ellipsis. The limit in the
    // text is 259 characters.
    QTest::newRow("download not asked for")
        << int(FileReportDownload) << int(Dorvix::TransferNotAsked) << QString(300, QLatin1Char('N'))
        << QStringLiteral("The report was not made: the download of \"%1\u2026\" could not be asked for, since the "
                          "tester takes file names of at most 259 characters.")
               .arg(QString(40, QLatin1Char('N')));
    QTest::newRow("download done") << int(FileReportDownload) << int(Dorvix::TransferDone) << "RESULT_0612" << "";
}

void tst_FTransferForm::failureMessages()
{
    QFETCH(int, op);
    QFETCH(int, outcome);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    Bench b;
    BoxCloser boxes;
    // The outcome is emitted as the model would emit it. The form is expected to show at most one
    // error box for it.
    emit b.dev.transferEnded(uchar(op), outcome, detail);
    if (text.isEmpty()) {
        // The queued end arrives in one turn of the loop; a box would be
        // closed by the closer inside it.
        QCoreApplication::processEvents();
        // One loop pass delivers the queued end. Any box it opened would already be closed and
        // recorded.
        QCOMPARE(boxes.texts, QStringList());
    } else {
        QTRY_COMPARE(boxes.texts, QStringList{text});
        QCOMPARE(boxes.titles, QStringList{"Error message"});
    }
    // Finding the reason leaves nothing behind.
    if (op == FileScreenshot)
        QVERIFY(!QFileInfo::exists(detail));
}

void tst_FTransferForm::failureMessagesInRussian()
{
    // The translator is installed before the bench is made, so the form's own texts come up in
    // Russian too.
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral(":/QXRemote_ru.qm")));
    QCoreApplication::installTranslator(&ru);
    QTemporaryDir tmp;
    Bench b;
    BoxCloser boxes;
    // Status update while connected, so the Screenshot button is on for the click below.
    b.form.status_upd();
    const QString writable = tmp.filePath(QStringLiteral("shot.png"));
    emit b.dev.transferEnded(FileScreenshot, Dorvix::TransferNotWritten, writable);
    emit b.dev.transferEnded(FileReportDownload, Dorvix::TransferLinkLost, QStringLiteral("RESULT_0612"));
    emit b.dev.transferEnded(FileScreenshot, Dorvix::TransferNoLink, writable);
    emit b.dev.transferEnded(FileReportDownload, Dorvix::TransferNoLink, QStringLiteral("RESULT_0612"));
    emit b.dev.transferEnded(FileReportDownload, Dorvix::TransferNotAsked, QString(260, QLatin1Char('N')));
    // Five outcomes give five boxes. The click that follows adds the sixth, for a path in a
    // missing folder.
    QTRY_COMPARE(boxes.texts.size(), 5);
    // A place that cannot be written, found before the tester is asked.
    b.pngAnswer = tmp.filePath(QStringLiteral("gone/shot.png"));
    button(&b.form, "bScreen")->click();
    QTRY_COMPARE(boxes.texts.size(), 6);
    // The translator is removed before the expected texts are built, which are fixed strings
    // anyway.
    QCoreApplication::removeTranslator(&ru);
    QCOMPARE(b.ids, QStringList());
    // Each box opens over the one before, so they close in any order.
    QStringList texts = boxes.texts;
    // Sorting both lists makes the compare independent of the order in which the stacked boxes
    // were closed.
    texts.sort();
    QStringList expected{
        QString::fromUtf8("Не удалось сохранить снимок экрана в %1.").arg(writable),
        QString::fromUtf8("Отчёт не создан: связь с тестером потеряна во время загрузки файла «RESULT_0612»."),
        QString::fromUtf8("Снимок экрана не сделан: тестер не подключён."),
        QString::fromUtf8("Отчёт не создан: тестер не подключён."),
        QString::fromUtf8("Отчёт не создан: загрузку файла «%1…» нельзя запросить, так как тестер принимает имена "
                          "файлов не длиннее 259 символов.")
            .arg(QString(40, QLatin1Char('N'))),
        QString::fromUtf8("Снимок экрана не сделан: файл нельзя записать.\nФайл: %1\nПричина: %2")
            .arg(b.pngAnswer, QStringLiteral("No such file or directory")),
    };
    expected.sort();
    QCOMPARE(texts, expected);
    const QString title = QString::fromUtf8("Сообщение об ошибке");
    QCOMPARE(boxes.titles, QStringList({title, title, title, title, title, title}));
}

// Nothing overlaps or is cut, in English and Russian, at every font size,
// from a form area narrower than the main window at its minimum size to a large one.
void tst_FTransferForm::layoutFits()
{
    // Each language and font size is tried at three form sizes, each on a fresh bench retranslated
    // to the current language.
    forEachLanguageAndFont([](bool russian, int pt) {
        for (const QSize size : {QSize(880, 600), QSize(1040, 700), QSize(1400, 900)}) {
            Bench b;
            b.form.retranslate();
            b.list({"SETUP1", "$TRAF10", "RESULT_0612"});
            b.form.resize(size);
            QVERIFY(QTest::qWaitForWindowExposed(&b.form));
            const QStringList faults = layoutFaults(&b.form);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 %2 pt %3x%4:\n")
                                                      .arg(russian ? "ru" : "en")
                                                      .arg(pt)
                                                      .arg(size.width())
                                                      .arg(size.height())
                                                  + faults.join(QLatin1Char('\n'))));
            if (russian)
                QCOMPARE(button(&b.form, "bDown")->text(), QString::fromUtf8("Создать отчёт"));
            // The PTP label stays the same in both languages.
            QCOMPARE(child<QCheckBox>(&b.form, "cPTP")->text(), QStringLiteral("PTP"));
        }
    });
}

// ---- Against the fake tester ------------------------------------------------

namespace {

struct TesterBench : FormRig<FTransferForm> {
    QString pngAnswer;
    QString folderAnswer;

    // The rig connects to a fake tester on its own loopback address. The PNG and folder hooks
    // return whatever answer the test has set.
    TesterBench()
        : FormRig<FTransferForm>(nextAddress())
    {
        form->dialogs.screenshotFile = [this](const QString&) { return pngAnswer; };
        form->dialogs.reportFolder = [this] { return folderAnswer; };
        form->resize(900, 500);
        form->show();
    }

    // Connected, the form activated and the stored files listed.
    bool open()
    {
        if (!connectTester())
            return false;
        form->status_upd();
        form->activate();
        // Ready only when the settled form lists exactly the model's file list, and that list is
        // not empty.
        if (settle() && listed(form) == dev.fileList && !dev.fileList.isEmpty())
            return true;
        failure = QStringLiteral("the form did not list the stored files");
        return false;
    }
};

} // namespace

void tst_FTransferForm::saveLoadDeleteOnTester()
{
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    QCOMPARE(listed(t.form), QStringList({"SETUP1", "$TRAF10", "RESULT_0612"}));
    FakeDevice& fake = t.tester.device();

    {
        // The name has blanks around it. The stored name is trimmed and comes back from the tester
        // with "$" in front.
        NameAnswer answer(QStringLiteral("  MY SET 1 "));
        button(t.form, "bSave")->click();
        QVERIFY(answer.opened);
    }
    QTRY_COMPARE(listed(t.form), QStringList({"SETUP1", "$TRAF10", "RESULT_0612", "$MY SET 1"}));
    // Each file operation the fake saw is recorded as a number and a name: 75 for save here, 76
    // for load and 77 for delete below.
    QCOMPARE(fake.fileOps, QStringList{"75 $MY SET 1"});

    clickEntry(t.form, "$MY SET 1");
    button(t.form, "bLoad")->click();
    QTRY_COMPARE(fake.fileOps.size(), 2);
    QCOMPARE(fake.fileOps.at(1), QStringLiteral("76 $MY SET 1"));
    QVERIFY(t.settle());

    clickEntry(t.form, "$MY SET 1");
    button(t.form, "bDelete")->click();
    QTRY_COMPARE(listed(t.form), QStringList({"SETUP1", "$TRAF10", "RESULT_0612"}));
    QCOMPARE(fake.fileOps.at(2), QStringLiteral("77 $MY SET 1"));
    QCOMPARE(fake.storedFiles.size(), 3);

    // A delete the tester refuses leaves the list as it is, without a word.
    BoxCloser boxes;
    // The fake answers the next file operation with "NO". The form keeps its list and shows no
    // box.
    fake.forcedFileAnswer = "NO";
    clickEntry(t.form, "SETUP1");
    button(t.form, "bDelete")->click();
    QVERIFY(t.settle());
    QCOMPARE(listed(t.form), QStringList({"SETUP1", "$TRAF10", "RESULT_0612"}));
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(t.tester.overlapCount(), 0);
}

// A tester with 31 files takes one more; with 32 listed, Save Settings
// warns and sends nothing.
void tst_FTransferForm::fileLimitOnTester()
{
    TesterBench t;
    FakeDevice& fake = t.tester.device();
    // Exactly 31 stored files, so one save is still allowed and fills the list to the limit of 32.
    fake.storedFiles.clear();
    for (int i = 1; i <= 31; ++i)
        fake.storedFiles << QStringLiteral("SET%1").arg(i);
    QVERIFY2(t.open(), qPrintable(t.failure));
    {
        NameAnswer answer(QStringLiteral("LAST"));
        button(t.form, "bSave")->click();
        QVERIFY(answer.opened);
    }
    QTRY_COMPARE(fileList(t.form)->count(), 32);
    QCOMPARE(listed(t.form).last(), QStringLiteral("$LAST"));
    BoxCloser boxes;
    button(t.form, "bSave")->click();
    // The warning comes before any request, so the fake still saw only the first save.
    QCOMPARE(boxes.texts, QStringList{"Too much files (32 is our limit)"});
    QVERIFY(t.settle());
    QCOMPARE(fake.fileOps, QStringList{"75 $LAST"});
}

void tst_FTransferForm::screenshotOnTester()
{
    QTemporaryDir tmp;
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    t.tester.device().screen = patternScreen();
    t.pngAnswer = tmp.filePath("shot.png");
    QTest::mouseClick(button(t.form, "bScreen"), Qt::LeftButton);
    QVERIFY(!button(t.form, "bScreen")->isEnabled());
    // A second one while the first runs is not sent.
    t.proto.start_test(0x0012);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(t.pngAnswer), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(button(t.form, "bScreen")->isEnabled(), 1000);
    QVERIFY(t.settle());
    // 300 requests of command 32 match 300 pieces of 256 bytes, the whole 76800-byte screen.
    QCOMPARE(t.tester.commands().count(quint8(32)), 300);

    const QImage png(t.pngAnswer);
    QCOMPARE(png.size(), QSize(320, 240));
    QCOMPARE(firstDifference(png, t.tester.device().screen, 76800), -1);
    QCOMPARE(firstDifference(child<QLabel>(t.form, "lImage")->pixmap(Qt::ReturnByValue).toImage(), t.tester.device().screen, 76800),
             -1);

    // Another screenshot after the first one has ended is taken.
    t.pngAnswer = tmp.filePath("again.png");
    button(t.form, "bScreen")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(t.pngAnswer), 20000);
    QVERIFY(t.settle());
    // The second screenshot asks for another 300 pieces.
    QCOMPARE(t.tester.commands().count(quint8(32)), 600);
}

void tst_FTransferForm::unwritablePng_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    // The reason is the system's error text for each kind of bad path.
    QTest::newRow("folder gone") << "gone/shot.png" << "No such file or directory";
    QTest::newRow("folder is a file") << "plain.txt/shot.png" << "Not a directory";
    QTest::newRow("path is a folder") << "folder.png" << "Is a directory";
    QTest::newRow("system folder") << "/proc/shot.png" << "No such file or directory";
}

// A place that cannot be written is found before the tester is asked, and
// the message gives the system's reason; the check leaves nothing behind.
void tst_FTransferForm::unwritablePng()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir tmp;
    // An empty plain file and a folder named like a PNG are made first, as targets the check must
    // refuse.
    QFile plain(tmp.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(tmp.path()).mkdir("folder.png"));
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    BoxCloser boxes;
    // Relative rows are placed in the temporary folder. The absolute row is used as it stands.
    t.pngAnswer = where.startsWith('/') ? where : tmp.filePath(where);
    button(t.form, "bScreen")->click();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), QStringLiteral("The screenshot was not taken: the file cannot be written.\nFile: %1\nReason: %2")
                                      .arg(QDir::toNativeSeparators(t.pngAnswer), reason));
    QVERIFY(t.settle());
    // Not one screen request was sent, and the count stays 0.
    QCOMPARE(t.tester.commands().count(quint8(32)), 0);
    QCOMPARE(t.dev.screenCount, 0);
    QVERIFY(button(t.form, "bScreen")->isEnabled());
    // The check created nothing and changed neither the folder nor the plain file.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"folder.png", "plain.txt"}));
    QVERIFY(QDir(tmp.filePath("folder.png")).isEmpty());
    QCOMPARE(QFileInfo(tmp.filePath("plain.txt")).size(), 0);

    // A place that can be written takes the screenshot as usual.
    t.pngAnswer = tmp.filePath("shot.png");
    button(t.form, "bScreen")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(t.pngAnswer), 20000);
    QTRY_VERIFY(button(t.form, "bScreen")->isEnabled());
    // The good screenshot opens no further box.
    QCOMPARE(boxes.texts.size(), 1);
}

// The link drops while the PNG or folder dialog is open and the user then
// accepts it: the transfer ends at once with a message, and after the
// reconnection Screenshot and Create report work again.
void tst_FTransferForm::linkDropUnderDialog_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("text");
    QTest::newRow("screenshot") << int(FileScreenshot) << "The screenshot was not taken: the tester is not connected.";
    QTest::newRow("report") << int(FileReportDownload) << "The report was not made: the tester is not connected.";
}

void tst_FTransferForm::linkDropUnderDialog()
{
    QFETCH(int, op);
    QFETCH(QString, text);
    QTemporaryDir tmp;
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    const QString png = tmp.filePath("shot.png");
    const QString folder = tmp.filePath("chosen");
    QVERIFY(QDir().mkpath(folder));
    // The link is closed from inside the dialog hook, so the user's answer comes back after the
    // link has already gone.
    auto dropLink = [&t] {
        t.sock.disc_sock();
        QVERIFY(QTest::qWaitFor([&t] { return !t.dev.connected; }, 5000));
    };
    t.form->dialogs.screenshotFile = [&](const QString&) {
        dropLink();
        return png;
    };
    t.form->dialogs.reportFolder = [&] {
        dropLink();
        return folder;
    };
    button(t.form, "bDeselectAll")->click();
    child<QCheckBox>(t.form, "cTraffic")->setChecked(true);
    BoxCloser boxes;
    if (op == FileScreenshot) {
        button(t.form, "bScreen")->click();
    } else {
        clickEntry(t.form, "RESULT_0612");
        button(t.form, "bDown")->click();
    }
    QTRY_COMPARE(boxes.texts, QStringList{text});
    // Screenshot is usable again right after the failed start.
    QVERIFY(button(t.form, "bScreen")->isEnabled());
    // The check of the PNG place left nothing behind.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"chosen"});

    // Connected again, both transfers start clean.
    t.form->dialogs.screenshotFile = [&](const QString&) { return png; };
    t.form->dialogs.reportFolder = [&] { return folder; };
    // Plain hooks again, then a fresh connection and activation before the same two transfers are
    // retried.
    QVERIFY2(t.connectTester(), qPrintable(t.failure));
    t.form->activate();
    QVERIFY(t.settle());
    QVERIFY(button(t.form, "bScreen")->isEnabled());
    clickEntry(t.form, "RESULT_0612");
    QCOMPARE(fileButtons(t.form), QList<bool>({true, true, true}));
    QCOMPARE(button(t.form, "bDown")->toolTip(), QString());
    QSignalSpy finished(&t.dev.reportWriter, SIGNAL(finished()));
    button(t.form, "bDown")->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(PDFCreatorTest::data(t.dev.reportWriter), t.tester.device().resultFile);
    QVERIFY(t.settle());
    button(t.form, "bScreen")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(png), 20000);
    QTRY_VERIFY(button(t.form, "bScreen")->isEnabled());
    // The failure box and the report's success box are the only ones. The screenshot adds none.
    QTRY_COMPARE(boxes.texts, QStringList({text, "Result PDFs created."}));
}

void tst_FTransferForm::reportsOnTester_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("folder");
    QTest::newRow("result file") << "RESULT_0612" << "RESULT_0612";
    // A stored name with "$" in front gets a report folder without it.
    QTest::newRow("file saved by the program") << "$TRAF10" << "TRAF10";
}

void tst_FTransferForm::reportsOnTester()
{
    QFETCH(QString, entry);
    QFETCH(QString, folder);
    QTemporaryDir tmp;
    BoxCloser boxes;
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    FakeDevice& fake = t.tester.device();
    t.folderAnswer = tmp.filePath("chosen");
    QVERIFY(QDir().mkpath(t.folderAnswer));
    button(t.form, "bDeselectAll")->click();
    child<QCheckBox>(t.form, "cTraffic")->setChecked(true);
    child<QCheckBox>(t.form, "cStatistics")->setChecked(true);
    QSignalSpy finished(&t.dev.reportWriter, SIGNAL(finished()));
    clickEntry(t.form, entry);
    button(t.form, "bDown")->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(fake.openedFile, entry);
    QCOMPARE(t.dev.reportData, fake.resultFile);
    const QString expected = t.folderAnswer + "/" + folder;
    QCOMPARE(PDFCreatorTest::folder(t.dev.reportWriter), expected);
    QCOMPARE(PDFCreatorTest::data(t.dev.reportWriter), fake.resultFile);
    // Statistics 0x20000 plus Traffic 0x20 give 0x20020.
    QCOMPARE(PDFCreatorTest::mask(t.dev.reportWriter), 0x20020u);
    // One A4 PDF per ticked report, and nothing outside the folder named
    // after the stored file.
    QTRY_COMPARE(boxes.texts, QStringList{"Result PDFs created."});
    // The chosen folder holds only the subfolder named after the stored file, with one PDF per
    // ticked report inside.
    QCOMPARE(QDir(t.folderAnswer).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{folder});
    QCOMPARE(QDir(expected).entryList(QDir::Files, QDir::Name), QStringList({"stat.pdf", "traffic.pdf"}));
    for (const QString& pdf : {QStringLiteral("stat.pdf"), QStringLiteral("traffic.pdf")}) {
        QVERIFY2(PdfRead::pages(expected + "/" + pdf) >= 1, qPrintable(pdf));
        QVERIFY2(PdfRead::isA4(expected + "/" + pdf), qPrintable(pdf));
    }
    QVERIFY(PdfRead::text(expected + "/stat.pdf").contains("1234")); // the tester's serial number
    QCOMPARE(t.tester.overlapCount(), 0);
}

void tst_FTransferForm::downloadFailures_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<int>("refusedPiece");
    // closeAt is how many requests after the open are answered before the fake closes the link. 0
    // closes it at the open itself.
    QTest::addColumn<int>("closeAt"); // the request after the open answered by closing the link, -1 none
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    const QString refused = QStringLiteral("The report was not made: the tester did not send the file \"RESULT_0612\".");
    QTest::newRow("open answered NO") << QByteArray("NO") << -1 << -1 << qint64(-1) << refused;
    QTest::newRow("first piece refused") << QByteArray() << 0 << -1 << qint64(-1) << refused;
    QTest::newRow("piece 5 refused") << QByteArray() << 5 << -1 << qint64(-1) << refused;
    // 17 × 1024 × 1024 = 17825792 bytes is reported as the file's size, which the form turns down
    // as too large.
    QTest::newRow("size no tester file has")
        << QByteArray() << -1 << -1 << qint64(17 * 1024 * 1024)
        << QStringLiteral("The report was not made: the stored file \"RESULT_0612\" is too large.");
    const QString lost = QStringLiteral(
        "The report was not made: the link to the tester was lost during the download of \"RESULT_0612\".");
    QTest::newRow("link lost at the open") << QByteArray() << -1 << 0 << qint64(-1) << lost;
    QTest::newRow("link lost at piece 3") << QByteArray() << -1 << 3 << qint64(-1) << lost;
}

void tst_FTransferForm::downloadFailures()
{
    QFETCH(QByteArray, forced);
    QFETCH(int, refusedPiece);
    QFETCH(int, closeAt);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QTemporaryDir tmp;
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    FakeDevice& fake = t.tester.device();
    fake.refusedPiece = refusedPiece;
    fake.reportSizeOverride = size;
    t.folderAnswer = tmp.path();
    clickEntry(t.form, "RESULT_0612");
    fake.forcedFileAnswer = forced;
    // The script answers closeAt requests normally and then closes the link.
    for (int i = 0; i < closeAt; ++i)
        t.tester.script(FakeTester::Answer);
    if (closeAt >= 0)
        t.tester.script(FakeTester::Close);
    BoxCloser boxes;
    button(t.form, "bDown")->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts, QStringList{text}, 10000);
    // Neither running nor finished means the report writer was never started.
    QVERIFY(!t.dev.reportWriter.isRunning());
    QVERIFY(!t.dev.reportWriter.isFinished());
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // After a closed link the test ends there. The retry below needs the link up.
    if (closeAt >= 0) {
        QTRY_VERIFY(!t.dev.connected);
        return;
    }
    // The next report is made as usual.
    QVERIFY(t.settle());
    // The fake is reset, and the same entry must then make a full report.
    fake.forcedFileAnswer.clear();
    fake.refusedPiece = -1;
    fake.reportSizeOverride = -1;
    QSignalSpy finished(&t.dev.reportWriter, SIGNAL(finished()));
    clickEntry(t.form, "RESULT_0612");
    button(t.form, "bDown")->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(PDFCreatorTest::data(t.dev.reportWriter), fake.resultFile);
}

// Load, delete or save while a download runs change fileName; the reports
// still go into the folder of the file being downloaded.
void tst_FTransferForm::loadDuringDownload()
{
    QTemporaryDir tmp;
    BoxCloser boxes;
    TesterBench t;
    QVERIFY2(t.open(), qPrintable(t.failure));
    t.folderAnswer = tmp.path();
    t.tester.script(FakeTester::Answer);
    // The first piece comes 300 ms late, which keeps the download running while Load is clicked.
    t.tester.script(FakeTester::Delay, 300); // the first piece comes late
    QSignalSpy finished(&t.dev.reportWriter, SIGNAL(finished()));
    clickEntry(t.form, "RESULT_0612");
    button(t.form, "bDown")->click();
    clickEntry(t.form, "SETUP1");
    button(t.form, "bLoad")->click();
    // Load changes the model's fileName, yet the report below still uses the name of the file
    // being downloaded.
    QCOMPARE(t.dev.fileName, QStringLiteral("SETUP1"));
    // A second download of another file is not started over the running one.
    t.dev.fileName = QStringLiteral("$TRAF10");
    // A direct start of a second download while the first one runs.
    t.proto.start_test(0x0112);
    QVERIFY(finished.wait(20000));
    QCOMPARE(PDFCreatorTest::folder(t.dev.reportWriter), tmp.path() + "/RESULT_0612");
    QCOMPARE(PDFCreatorTest::data(t.dev.reportWriter), t.tester.device().resultFile);
    QCOMPARE(t.tester.device().openedFile, QStringLiteral("RESULT_0612"));
    // Command 42 is counted once, so the direct start sent none.
    QCOMPARE(t.tester.commands().count(quint8(42)), 1);
    QVERIFY(t.tester.device().fileOps.contains("76 SETUP1"));
    QCOMPARE(t.tester.overlapCount(), 0);
}

// A full application object is made here, which the widgets need.
QTEST_MAIN(tst_FTransferForm)
#include "tst_ftransferform.moc"
