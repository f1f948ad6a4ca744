// The main window end to end: its real address field and buttons against
// the fake tester on a loopback address of each test's own, with stand-in
// test forms plugged into the test column.
#include <QtTest>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include "dorvix.h"
#include "faketester.h"
#include "loopback.h"
#include "filenamedialog.h"
#include "layoutcheck.h"
#include "mainform.h"
#include "testids.h"

namespace {

// Filled by messageHandler, cleared in init and checked in cleanup, so a failed string-based
// connect fails the test function during which it was logged.
QStringList connectWarnings;
// The handler in place before this one; non-debug messages are passed on to it so they still reach
// the test log.
QtMessageHandler previousHandler = nullptr;

// The program logs every packet; only warnings are worth passing on, and a
// misspelled signature must fail the test.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Checked before any filtering, so a connect warning is collected whatever its message type.
    if (message.contains(QLatin1String("QObject::connect")))
        connectWarnings << message;
    // Such notes are dropped even when they come as warnings.
    if (message.contains(QLatin1String("propagateSizeHints")))
        return; // the offscreen platform's note on every shown window
    // Debug messages are dropped here, so packet logging never reaches the test output.
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// Stand-in for a test form: the signals and slots of the test-form
// convention, each call written into a shared log.
class ProbeForm : public QWidget
{
    Q_OBJECT
public:
    // window gives access to the device model and labels; index is the slot written first in every
    // log line; formBit is written into shownForm on activation; log is the list shared with the
    // Rig.
    ProbeForm(MainForm* window, int index, uint formBit, QStringList* log)
        : window(window), index(index), formBit(formBit), log(log)
    {
    }

    void retranslate() { note(QStringLiteral("retranslate")); }
    // Lets a test make the form ask for its settings, as a real form would, and watch the answer
    // come back through cfg_rcv.
    void requestSettings(ushort id) { emit gs_cfg(id); }
    // Lets a test make the form ask for a start, which the refused-start and statistics tests
    // follow to the tester.
    void requestStart(ushort id) { emit start_test(id); }

    // Counts every activation, including a repeat click on a button already checked.
    int activations = 0;

signals:
    void gs_cfg(ushort id);
    void start_test(ushort id);

public slots:
    void activate()
    {
        ++activations;
        // What bTestClicked left behind for the form that comes next.
        const auto* button = qobject_cast<QAbstractButton*>(sender());
        // A bool passed to arg prints as 1 or 0, and shownForm is the value left before this form
        // takes over, e.g. "2 activate checked=1 shown=0".
        note(QStringLiteral("activate checked=%1 shown=%2")
                 .arg(button && button->isChecked())
                 .arg(window->device()->shownForm));
        // The form marks itself as the one on show; testColumn then reads this value back from the
        // device model.
        window->device()->shownForm = formBit;
        show();
    }
    void status_upd()
    {
        // The window's panels are updated before any form sees the reply.
        note(QStringLiteral("status link=%1").arg(window->findChild<QLabel*>("lAlink")->text()));
    }
    // Ids print as four zero-padded hex digits, e.g. 0x11 as "0011".
    void res_rcv(ushort id) { note(QStringLiteral("res %1").arg(id, 4, 16, QLatin1Char('0'))); }
    void cfg_rcv(ushort id) { note(QStringLiteral("cfg %1").arg(id, 4, 16, QLatin1Char('0'))); }
    void switch_proc(uchar process)
    {
        // Records whether this form was on show when the process changed.
        note(QStringLiteral("switch %1 hidden=%2").arg(process).arg(isHidden()));
    }

private:
    // Every line starts with the slot index and a space, the format entries() relies on.
    void note(const QString& what) { *log << QStringLiteral("%1 %2").arg(index).arg(what); }

    MainForm* window;
    int index;
    uint formBit;
    QStringList* log;
};

// Entries of the log that begin with `index word`.
QStringList entries(const QStringList& log, const QString& word)
{
    // Returns the matching lines in the order they were logged, so callers can check order across
    // forms.
    QStringList out;
    for (const QString& line : log) {
        // The second space-separated field is the word: "12 status link=1000F" gives "status".
        if (line.section(' ', 1, 1) == word)
            out << line;
    }
    return out;
}

// Closes every modal widget the program opens, after the test has looked at it.
class ModalCloser : public QObject
{
public:
    // handle returns true when the widget may be closed now.
    explicit ModalCloser(std::function<bool(QWidget*)> handle = nullptr)
        : handle(std::move(handle))
    {
        // Polling on a timer works inside any modal loop the program starts, since timers still
        // fire there.
        connect(&timer, &QTimer::timeout, this, &ModalCloser::tick);
        // Every 20 ms, so a dialog is closed soon after it appears and before a test's time-out.
        timer.start(20);
    }

    QStringList boxes; // "title|text" of every message box closed

private:
    void tick()
    {
        // Only the top modal widget is handled per tick; a stack of them is worked through one
        // tick at a time.
        QWidget* modal = QApplication::activeModalWidget();
        // A widget already closed may still be modal for a moment while it goes; lastClosed keeps
        // it from being handled twice, and as a QPointer it turns null once the widget is deleted.
        if (!modal || modal == lastClosed)
            return;
        // A handler returning false leaves the widget open, either because it closed it itself or
        // to wait; the same widget is offered again 20 ms later.
        if (handle && !handle(modal))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Title and text are kept for the test to compare; an untitled box gives "|text".
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            lastClosed = box;
            // Ok is clicked when the box has one, so the program sees the answer it expects;
            // otherwise the box is rejected.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
        // Other modal dialogs are rejected; a modal widget that is no dialog is left alone.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            lastClosed = dialog;
            dialog->reject();
        }
    }

    std::function<bool(QWidget*)> handle;
    QTimer timer;
    QPointer<QWidget> lastClosed;
};

// The colour name of one "rgb(r, g, b)" in a style sheet declaration.
QString colourOf(const QString& sheet, const QString& property)
{
    // The property must follow the start, a ';' or whitespace, so "color" does not match inside
    // "background-color", where a '-' precedes it; exactly one space must follow each comma.
    const QRegularExpression re(QStringLiteral("(?:^|;|\\s)%1:\\s*rgb\\((\\d+), (\\d+), (\\d+)\\)").arg(property));
    const QRegularExpressionMatch m = re.match(sheet);
    // A missing declaration gives "?", which no expectation in these tests contains.
    if (!m.hasMatch())
        return QStringLiteral("?");
    const QString rgb = m.captured(1) + ',' + m.captured(2) + ',' + m.captured(3);
    static const QHash<QString, QString> names = {
        {"0,0,0", "black"}, {"255,255,255", "white"}, {"0,255,0", "green"},
        {"255,255,0", "yellow"}, {"255,0,0", "red"}, {"0,170,255", "blue"},
    };
    // Unnamed colours come back as "r,g,b", e.g. "12,34,56", so a failure still shows the value.
    return names.value(rgb, rgb);
}

// "text/background" of a status label; the text colour is named when it is
// not the usual blue.
QString look(const QLabel* label)
{
    // Both colours come from the label's own style sheet, not from the palette.
    const QString sheet = label->styleSheet();
    const QString fg = colourOf(sheet, QStringLiteral("color"));
    const QString bg = colourOf(sheet, QStringLiteral("background-color"));
    // fg blue and bg green give "TRAF/green"; fg yellow and bg red give "TRAF/yellow on red".
    return label->text() + '/' + (fg == QLatin1String("blue") ? bg : fg + QStringLiteral(" on ") + bg);
}

// Applies "key=a,b key=c" to the fake's status (numbers in C notation).
void applyStatus(FakeStatus& s, const QString& setup)
{
    // Empty parts are skipped, so an empty setup leaves every status field at its default.
    for (const QString& item : setup.split(' ', Qt::SkipEmptyParts)) {
        const QString key = item.section('=', 0, 0);
        // Everything after the first '=' is split on commas; "release=" gives one empty value.
        const QStringList v = item.section('=', 1).split(',');
        // Base 0 takes "0x20" as hex and a leading 0 as octal; a missing value reads as an empty
        // string and so as 0.
        auto n = [&v](int i) { return v.value(i).toUInt(nullptr, 0); };
        // The first value only; any further values are ignored for these keys.
        if (key == "noSync") s.noSync = quint8(n(0));
        else if (key == "duplex") s.duplexBits = quint8(n(0));
        else if (key == "release") s.releaseName = v.value(0).toLatin1();
        else if (key == "modelB") s.modelB = quint8(n(0));
        else if (key == "serial") s.serialNumber = quint16(n(0));
        else if (key == "fpga") {
            // fpga takes three values, e.g. "fpga=4,5,6".
            for (int i = 0; i < 3; ++i)
                s.fpgaVersion[i] = quint8(n(i));
        } else {
            // Per-port keys fill port A from the first value and port B from the second, so
            // "topo=1" sets A to 1 and B to 0.
            for (int p = 0; p < 2; ++p) {
                if (key == "speed") s.linkSpeed[p] = quint8(n(p));
                else if (key == "state") s.portState[p] = n(p);
                else if (key == "lb") s.lbLevel[p] = quint8(n(p));
                else if (key == "topo") s.topology[p] = quint8(n(p));
                else if (key == "fault") s.portFault[p] = quint8(n(p));
                else if (key == "tx") s.txRate[p] = n(p);
                else if (key == "rx") s.rxRate[p] = n(p);
                else qFatal("unknown status key %s", qPrintable(key));
            }
        }
    }
}

// One window and one fake tester at its own loopback address: the preferred
// one, or another when that is taken.
struct Rig {
    // The fake listens for this one rig only; its device() holds the status, registers and
    // counters the window reads over the link.
    FakeTester fake;
    MainForm window;
    QString address; // where the fake listens
    // Shared with every ProbeForm plugged into this rig, so one list shows the order in which
    // forms were called.
    QStringList log;

    // If listening fails, address stays empty; the tests check QX_VERIFY_LISTENING before they use
    // it.
    explicit Rig(const QString& preferred)
    {
        if (fake.listenOnLoopback(QHostAddress(preferred)))
            address = fake.address().toString();
        // Shown at once, as the visibility checks in the tests need a shown window.
        window.show();
    }

    // A missing widget ends the whole run with qFatal rather than failing one test.
    template <class T>
    T* get(const char* name)
    {
        T* child = window.findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no widget %s", name);
        return child;
    }
    QLabel* label(const char* name) { return get<QLabel>(name); }
    QAbstractButton* button(const char* name) { return get<QAbstractButton>(name); }
    // The device model behind the window, whose fields the tests read and set directly.
    Dorvix* dev() { return window.device(); }

    // Plugging two forms at one index puts the second in the slot; replugSlot checks that only it
    // then hears anything.
    ProbeForm* plug(int index, uint formBit)
    {
        auto* form = new ProbeForm(&window, index, formBit, &log);
        window.addTestForm(index, form);
        return form;
    }

    // Types the text into the address field as a user would and presses Connect.
    void typeAndConnect(const QString& typed)
    {
        // Clearing first means the typed text replaces the default address instead of being
        // appended to it.
        auto* ip = get<QLineEdit>("iIP");
        ip->clear();
        // Keys go in one by one, so any input checks on the field apply as they would to a user.
        QTest::keyClicks(ip, typed);
        QTest::mouseClick(button("bEthConnect"), Qt::LeftButton);
    }
    // Both the model's flag and the Disconnect button must agree, so a half-updated window does
    // not count as connected.
    bool connectedState() { return dev()->connected && button("bEthDisc")->isVisible(); }
};

QString englishRates(const char* tx, const char* rx)
{
    // Two lines with fixed English labels; the units come from the caller.
    return QStringLiteral("Tx: %1\nRx: %2").arg(QLatin1String(tx), QLatin1String(rx));
}

} // namespace

// Each test builds its own window; most also start a FakeTester and connect to it before checking
// what the window shows.
class tst_MainForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void devArgument_data();
    void devArgument();
    void connectThroughAddressField_data();
    void connectThroughAddressField();
    void rejectedAddressUsesStored_data();
    void rejectedAddressUsesStored();
    void statusPanels_data();
    void statusPanels();
    void deviceText_data();
    void deviceText();
    void panelsByLink_data();
    void panelsByLink();
    void testColumn();
    void linkLoss_data();
    void linkLoss();
    void processButtons_data();
    void processButtons();
    void registerPanel_data();
    void registerPanel();
    void registerAnswerText_data();
    void registerAnswerText();
    void languageSwitch_data();
    void languageSwitch();
    void languageSwitchWhileConnected();
    void builtFormsFollowLanguage();
    void tabStaysOnWhatShows();
    void fontStyleSheet_data();
    void fontStyleSheet();
    void fontMenu_data();
    void fontMenu();
    void aboutDialog_data();
    void aboutDialog();
    void dialogsTakeChosenFont_data();
    void dialogsTakeChosenFont();
    void aboutDialogLook_data();
    void aboutDialogLook();
    void minimumFitsScreen_data();
    void minimumFitsScreen();
    void releaseWarning_data();
    void releaseWarning();
    void linkLostWhileWarningOpen();
    void refusedStart();
    void y1564ChangesNothing();
    void replugSlot();
};

void tst_MainForm::initTestCase()
{
    // The window's icons and translations live in these resources, so both must be loaded before
    // any window is built.
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    // Kept so that messages this handler passes on still reach the test's output.
    previousHandler = qInstallMessageHandler(messageHandler);
}

void tst_MainForm::init()
{
    // Each test function starts with no recorded connect warnings.
    connectWarnings.clear();
}

void tst_MainForm::cleanup()
{
    // Runs after every test function, so a bad connect fails the function during which it was
    // logged.
    QVERIFY2(connectWarnings.isEmpty(), qPrintable(connectWarnings.join('\n')));
}

void tst_MainForm::startState()
{
    // Nothing is connected here; the fake only gives the rig its address.
    Rig rig(QStringLiteral("127.0.30.1"));
    ProbeForm* cable = rig.plug(MainForm::CableIndex, FormCable);

    // Without a click on a flag the window starts in Russian.
    QCOMPARE(rig.window.windowTitle(), QStringLiteral("DORV-QX(B) Удаленное управление"));
    QVERIFY(rig.window.windowState() & Qt::WindowMaximized);
    // The default address is shown with three digits in every number.
    QCOMPARE(rig.get<QLineEdit>("iIP")->text(), QStringLiteral("192.168.000.202"));
    QVERIFY(rig.button("bEthConnect")->isVisible());
    QVERIFY(!rig.button("bEthDisc")->isVisible());
    QVERIFY(!rig.get<QWidget>("gPortA")->isVisible());
    QVERIFY(!rig.get<QWidget>("gPortB")->isVisible());
    QVERIFY(!rig.get<QWidget>("gDebug")->isVisible());
    // The test column starts disabled until a link is up.
    QVERIFY(!rig.get<QWidget>("fControl")->isEnabled());
    // 320 wide, more when a button text needs it.
    QVERIFY(rig.get<QWidget>("fControl")->width() >= 320);
    // Process A is the one selected at start.
    QVERIFY(rig.button("bProcA")->isChecked());
    QVERIFY(!rig.button("bProcB")->isChecked());
    QVERIFY(!rig.dev()->statusTimer.isActive());
    QVERIFY(cable->isHidden());
    // The pictures come from the resources of the library.
    QVERIFY(!rig.button("bRFC")->icon().isNull());
    QVERIFY(!rig.button("bRus")->icon().isNull());
    QVERIFY(!rig.window.findChild<QMenuBar*>()->actions().isEmpty());
    // Every item of every menu must carry an icon; a null 16 px pixmap shows one missing and names
    // its text.
    for (QAction* top : rig.window.findChild<QMenuBar*>()->actions()) {
        for (QAction* action : top->menu()->actions())
            QVERIFY2(!action->icon().pixmap(16).isNull(), qPrintable(action->text()));
    }

    // A disabled column swallows clicks.
    rig.button("bCable")->click();
    // The click on a button in a disabled column reaches no form and checks nothing.
    QCOMPARE(cable->activations, 0);
    QVERIFY(!rig.button("bCable")->isChecked());
}

void tst_MainForm::devArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    // Only an argument equal to "-dev" shows the debug box, at any position, the first included.
    QTest::newRow("none") << QStringList{"QXRemote"} << false;
    QTest::newRow("first option") << QStringList{"QXRemote", "-dev"} << true;
    QTest::newRow("among others") << QStringList{"QXRemote", "-x", "-dev", "file"} << true;
    QTest::newRow("as program name") << QStringList{"-dev"} << true;
    QTest::newRow("upper case") << QStringList{"QXRemote", "-DEV"} << false;
    QTest::newRow("two dashes") << QStringList{"QXRemote", "--dev"} << false;
    QTest::newRow("no dash") << QStringList{"QXRemote", "dev"} << false;
    // A trailing blank, case difference, missing or doubled dash all fail the exact match.
    QTest::newRow("trailing blank") << QStringList{"QXRemote", "-dev "} << false;
}

void tst_MainForm::devArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    MainForm window;
    // Arguments are taken before show, so the box starts visible or hidden from the first paint.
    window.takeArguments(arguments);
    window.show();
    QWidget* debug = window.findChild<QWidget*>("gDebug");
    QCOMPARE(debug->isVisible(), shown);
    QVERIFY(!debug->isEnabled()); // only while connected
}

void tst_MainForm::connectThroughAddressField_data()
{
    QTest::addColumn<QString>("listen");
    QTest::addColumn<bool>("padded"); // typed with three digits in every number
    QTest::newRow("plain") << "127.0.31.1" << false;
    QTest::newRow("three digits each") << "127.0.31.2" << true;
    QTest::newRow("leading zeros are decimal") << "127.10.31.9" << true;
}

void tst_MainForm::connectThroughAddressField()
{
    QFETCH(QString, listen);
    QFETCH(bool, padded);
    Rig rig(listen);
    QX_VERIFY_LISTENING(rig.fake);
    ModalCloser closer;

    // The plain rows type the address as the fake reports it; the padded rows type it three digits
    // per number.
    const QString typed = padded ? loopback::paddedText(rig.fake.address()) : rig.address;
    rig.typeAndConnect(typed);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    QVERIFY(rig.fake.hasClient());
    // The connected address is kept as a host-order IPv4 integer, the form toIPv4Address returns.
    QCOMPARE(rig.dev()->testState.iface[IfaceRc].ip, rig.fake.address().toIPv4Address());
    // The field keeps exactly what was typed; nothing rewrites it after a successful connect.
    QCOMPARE(rig.get<QLineEdit>("iIP")->text(), typed);
    // The field is locked while connected.
    QVERIFY(!rig.get<QLineEdit>("iIP")->isEnabled());
    QVERIFY(!rig.button("bEthConnect")->isVisible());
    QVERIFY(rig.get<QWidget>("gPortA")->isVisible());
    QVERIFY(rig.get<QWidget>("gPortB")->isVisible());
    QVERIFY(rig.get<QWidget>("gDebug")->isEnabled());
    QVERIFY(rig.get<QWidget>("fControl")->isEnabled());
    QVERIFY(rig.button("bProcA")->isVisible() && rig.button("bProcB")->isVisible());
    QVERIFY(rig.dev()->statusTimer.isActive());
    // A clean connect opens no message box.
    QVERIFY(closer.boxes.isEmpty());
}

void tst_MainForm::rejectedAddressUsesStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed"); // typed through the validator, or set directly
    // Rows marked false are set with setText, since a validator would stop their keys; typed rows
    // go in key by key.
    QTest::newRow("octet above 255") << "127.0.32.256" << false;
    QTest::newRow("three fields") << "127.0.32" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("letters") << "tester.local" << false;
}

void tst_MainForm::rejectedAddressUsesStored()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    Rig rig(QStringLiteral("127.0.32.1"));
    QX_VERIFY_LISTENING(rig.fake);
    // As if the interface settings had brought the RC address in earlier.
    const quint32 stored = rig.fake.address().toIPv4Address();
    rig.dev()->testState.iface[IfaceRc].ip = stored;

    auto* ip = rig.get<QLineEdit>("iIP");
    ip->clear();
    if (typed)
        QTest::keyClicks(ip, text);
    else
        ip->setText(text);
    // The text must really be in the field before Connect, so the fallback is not caused by a
    // rejected keystroke.
    QCOMPARE(ip->text(), text);
    QTest::mouseClick(rig.button("bEthConnect"), Qt::LeftButton);
    // Connect replaces the rejected text with the stored address in three-digit form.
    QCOMPARE(ip->text(), loopback::paddedText(rig.fake.address()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    // The fallback dials the stored address without changing it.
    QCOMPARE(rig.dev()->testState.iface[IfaceRc].ip, stored);
}

void tst_MainForm::statusPanels_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("portA");
    QTest::addColumn<QString>("portB");
    QTest::addColumn<QString>("ratesA");
    QTest::addColumn<QString>("ratesB");

    // "test/colour rx=lamp tx=lamp link/colour topology"; fake defaults:
    // links 1000 and 100, port B half duplex, both idle, cross topology.
    const QString defaultRatesA = englishRates("100.000 Mbps", "99.200 Mbps");
    const QString defaultRatesB = englishRates("10.000 Mbps", "9.920 Mbps");
    // One row with the default rates; only the panel texts differ between the rows.
    auto row = [&](const char* name, const char* setup, const char* a, const char* b) {
        QTest::newRow(name) << setup << a << b << defaultRatesA << defaultRatesB;
    };
    // Port A's link shows 1000F and port B's 100H from the FakeTester's defaults, each on a white
    // background.
    row("idle", "", "/black rx=black tx=black 1000F/white A->B", "/black rx=black tx=black 100H/white B->A");
    row("no sync", "noSync=1", "/black rx=black tx=black NS/black A->B", "/black rx=black tx=black NS/black B->A");
    row("no link on A, no duplex", "speed=0,1 duplex=0", "/black rx=black tx=black NS/black A->B",
        "/black rx=black tx=black 10/white B->A");
    row("both half duplex", "duplex=0x11", "/black rx=black tx=black 1000H/white A->B",
        "/black rx=black tx=black 100H/white B->A");
    row("A half duplex", "duplex=0x01", "/black rx=black tx=black 1000H/white A->B",
        "/black rx=black tx=black 100F/white B->A");
    row("traffic A to B", "state=0x20,0x200000", "TRAF/yellow rx=black tx=yellow 1000F/white A->B",
        "TRAF/green rx=green tx=black 100H/white B->A");
    row("loopback level 0 and 3", "state=0x1,0x1 lb=0,3", "/white rx=black tx=yellow 1000F/white A->B",
        "LB3/white rx=black tx=yellow 100H/white B->A");
    row("loopback before transit", "state=0x9,0x80008 lb=2,0", "LB2/white rx=black tx=yellow 1000F/white A->B",
        "THRU/white rx=green tx=yellow 100H/white B->A");
    // A fault shows as yellow on red on the test label, whatever the test state, the words kept
    // when the state has any.
    row("fault", "state=0x20,0 fault=2,2", "TRAF/yellow on red rx=black tx=yellow 1000F/white A->B",
        "/yellow on red rx=black tx=black 100H/white B->A");
    row("fault code 1 is no fault", "state=0x20,0 fault=1,3", "TRAF/yellow rx=black tx=yellow 1000F/white A->B",
        "/black rx=black tx=black 100H/white B->A");
    row("code 13 only", "state=0x2000,0x20000000", "/yellow rx=black tx=yellow 1000F/white A->B",
        "/green rx=green tx=black 100H/white B->A");
    row("traffic before RFC, RFC before jitter", "state=0x22,0x820000",
        "TRAF/yellow rx=black tx=yellow 1000F/white A->B", "RFC/green rx=green tx=black 100H/white B->A");
    row("jitter, cable", "state=0x80,0x4", "JIT/yellow rx=black tx=yellow 1000F/white A->B",
        "CAB/yellow rx=black tx=yellow 100H/white B->A");
    row("ping, trace", "state=0x10,0x400000", "PING/yellow rx=black tx=yellow 1000F/white A->B",
        "TRR/green rx=green tx=black 100H/white B->A");
    row("BERT, DNS", "state=0x1000100,0x200", "BERT/yellow rx=green tx=yellow 1000F/white A->B",
        "DNS/yellow rx=black tx=yellow 100H/white B->A");
    row("OAM, multistream", "state=0x400,0x8000000", "OAM/yellow rx=black tx=yellow 1000F/white A->B",
        "MS/green rx=green tx=black 100H/white B->A");
    row("PTP, nothing named", "state=0x8000,0x1000", "PTP/yellow rx=black tx=yellow 1000F/white A->B",
        "/yellow rx=black tx=yellow 100H/white B->A");
    // The topology label shows the port the traffic goes to, or "---" for values without a pair.
    row("same-port topology", "topo=1,1", "/black rx=black tx=black 1000F/white A->A",
        "/black rx=black tx=black 100H/white B->B");
    row("no topology", "topo=2,255", "/black rx=black tx=black 1000F/white ---",
        "/black rx=black tx=black 100H/white ---");

    const QString idleA = "/black rx=black tx=black 1000F/white A->B";
    const QString idleB = "/black rx=black tx=black 100H/white B->A";
    // Rates print in bits: tx 124 is 124 x 8 = 992 bps, rx 125 gives 1000 bps shown as 1.000 Kbps,
    // rx 124999 gives 999992 bps shown as 999.992 Kbps.
    QTest::newRow("rates at the bps and Kbps edges") << "tx=124,0 rx=125,124999" << idleA << idleB
        << englishRates("992.000 bps", "1.000 Kbps") << englishRates("0.000 bps", "999.992 Kbps");
    // tx 125000 is 1000000 bps and so 1.000 Mbps; 124875 gives 999.000 Kbps; 0xFFFFFFFF gives
    // 34359738360 bps, 34359.738 Mbps; rx 1 gives 8.000 bps.
    QTest::newRow("rates at the Mbps edge and the top") << "tx=125000,0xFFFFFFFF rx=124875,1" << idleA << idleB
        << englishRates("1.000 Mbps", "999.000 Kbps") << englishRates("34359.738 Mbps", "8.000 bps");
}

void tst_MainForm::statusPanels()
{
    QFETCH(QString, setup);
    QFETCH(QString, portA);
    QFETCH(QString, portB);
    QFETCH(QString, ratesA);
    QFETCH(QString, ratesB);
    // Data rows run in order in one process, so the static counter gives each row its own address
    // 127.0.33.N.
    static int row = 0;
    Rig rig(QStringLiteral("127.0.33.%1").arg(++row));
    QX_VERIFY_LISTENING(rig.fake);
    // The status is set before connecting, so the first reply already carries it.
    applyStatus(rig.fake.device().status, setup);
    // English, because the expected rates use English units.
    rig.button("bEng")->click();

    // Builds names such as "lAtest" and "lArx" from the port letter and the part.
    auto panel = [&rig](const char* p) {
        // Each label is looked up on every call, so the text reflects the moment of the compare.
        auto l = [&rig, p](const char* what) { return rig.label(qPrintable(QStringLiteral("l%1%2").arg(p, what))); };
        return QStringLiteral("%1 rx=%2 tx=%3 %4 %5")
            .arg(look(l("test")), colourOf(l("rx")->styleSheet(), "background-color"),
                 colourOf(l("tx")->styleSheet(), "background-color"), look(l("link")), l("topol")->text());
    };
    // Typed from the fake's own address, so no fallback applies.
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    QCOMPARE(panel("A"), portA);
    QCOMPARE(panel("B"), portB);
    // The rates label of each port holds both lines, Tx then Rx.
    QCOMPARE(rig.label("lARxTxSpeed")->text(), ratesA);
    QCOMPARE(rig.label("lBRxTxSpeed")->text(), ratesB);
    // The lamps keep their fixed words.
    QCOMPARE(rig.label("lArx")->text() + rig.label("lBtx")->text(), QStringLiteral("RxTx"));
}

void tst_MainForm::deviceText_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ratesA");
    QTest::newRow("English") << true
        << "Device: DORV-QX\nSerial: 4321\nCPU: 0.26.26 FPGA: 4.5.6 \nRelease: 1.17f"
        << englishRates("100.000 Mbps", "99.200 Mbps");
    QTest::newRow("Russian") << false
        << QStringLiteral("Прибор: DORV-QX\nСерийный номер: 4321\nCPU: 0.26.26 FPGA: 4.5.6 \nВерсия прошивки: 1.17f")
        << QStringLiteral("Tx: 100.000 Мбит/с\nRx: 99.200 Мбит/с");
}

void tst_MainForm::deviceText()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(QString, ratesA);
    // A counter per data row, so each row gets 127.0.35.N.
    static int row = 0;
    Rig rig(QStringLiteral("127.0.35.%1").arg(++row));
    QX_VERIFY_LISTENING(rig.fake);
    // Serial and FPGA version are set before connecting, so the device text is built from them.
    applyStatus(rig.fake.device().status, "serial=4321 fpga=4,5,6");
    // The Russian row keeps the language the window starts in.
    if (english)
        rig.button("bEng")->click();
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    QCOMPARE(rig.label("lEthInfo")->text(), text);
    QCOMPARE(rig.label("lARxTxSpeed")->text(), ratesA);

    // The panels follow the next poll; the device text stays as built.
    rig.fake.device().status.portState[0] = 1u << 21;
    // The serial number changes too; the device text must not pick it up, so it is not rebuilt on
    // later polls.
    rig.fake.device().status.serialNumber = 1;
    // Waiting for the panel change proves a later poll has arrived before the device text is
    // checked again.
    QTRY_COMPARE_WITH_TIMEOUT(look(rig.label("lAtest")), QStringLiteral("TRAF/green"), 5000);
    QCOMPARE(rig.label("lEthInfo")->text(), text);
}

void tst_MainForm::panelsByLink_data()
{
    // Fields are set straight on the device model, so every row runs without a tester or a link.
    QTest::addColumn<int>("connected");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<int>("modelB");
    QTest::addColumn<QString>("info");  // first line of the device text
    QTest::addColumn<QString>("portA"); // "test link topology|rates"
    QTest::addColumn<QString>("portB");

    // An idle panel keeps the form's initial texts: no test word, "NS" and "---", and no rates.
    const QString idle = QStringLiteral(" NS ---|");
    // Russian units, since no language was switched; tx 125000 is 1.000 Mbit/s and rx 1 is 8.000
    // bit/s.
    const QString a = QStringLiteral("TRAF 100F A->A|Tx: 1.000 Мбит/с\nRx: 8.000 бит/с");
    const QString b = QStringLiteral("TRAF 100H B->B|Tx: 1.000 Мбит/с\nRx: 8.000 бит/с");
    QTest::newRow("TCP link") << 1 << 2 << 0 << QStringLiteral("Прибор: DORV-QX") << a << b;
    QTest::newRow("COM link: no device text") << 1 << 1 << 0 << QString() << a << b;
    // Model B leaves port B's panel as it was built and adds "B" to the device name.
    QTest::newRow("model B: port B never written") << 1 << 2 << 1 << QStringLiteral("Прибор: DORV-QXB") << a << idle;
    // Disconnected, the left-over device text is emptied and neither panel is written.
    QTest::newRow("not connected: text emptied, panels kept") << 0 << 2 << 0 << QString() << idle << idle;
}

// The panels straight from the device model, without a tester.
void tst_MainForm::panelsByLink()
{
    QFETCH(int, connected);
    QFETCH(int, linkType);
    QFETCH(int, modelB);
    QFETCH(QString, info);
    QFETCH(QString, portA);
    QFETCH(QString, portB);
    MainForm window;
    Dorvix* dev = window.device();
    // connected, linkType and modelB are the three values the rows vary.
    dev->connected = quint8(connected);
    dev->linkType = quint32(linkType);
    dev->modelB = quint8(modelB);
    dev->releaseName = QStringLiteral("1.17f");
    // One duplex setting for all rows, which shows 100F on A and 100H on B in the expected texts.
    dev->duplexBits = 0x10;
    for (int p = 0; p < 2; ++p) {
        dev->linkSpeed[p] = 2;
        dev->portState[p] = 0x20;
        dev->topology[p] = 1;
        dev->txRate[p] = 125000;
        dev->rxRate[p] = 1;
    }
    auto* lEthInfo = window.findChild<QLabel*>("lEthInfo");
    // The device text is preset to garbage when disconnected, so an empty result proves status_upd
    // cleared it, and empty when connected, so the text must be built.
    lEthInfo->setText(connected ? QString() : QStringLiteral("left over"));
    // Called directly, as a status reply would call it.
    window.status_upd();

    auto panel = [&window](const char* p) {
        auto l = [&window, p](const char* what) {
            return window.findChild<QLabel*>(QStringLiteral("l%1%2").arg(QLatin1String(p), QLatin1String(what)))->text();
        };
        return QStringLiteral("%1 %2 %3|%4").arg(l("test"), l("link"), l("topol"), l("RxTxSpeed"));
    };
    // Only the first line is compared, the device name with its label.
    QCOMPARE(lEthInfo->text().section('\n', 0, 0), info);
    QCOMPARE(panel("A"), portA);
    QCOMPARE(panel("B"), portB);
}

void tst_MainForm::testColumn()
{
    Rig rig(QStringLiteral("127.0.36.1"));
    QX_VERIFY_LISTENING(rig.fake);
    ProbeForm* cable = rig.plug(MainForm::CableIndex, FormCable);
    ProbeForm* transit = rig.plug(MainForm::TransitIndex, FormTransit);
    ProbeForm* stats = rig.plug(MainForm::StatsIndex, FormStats);
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);

    // Forms sit in the form area in test order; only their buttons work.
    auto* area = rig.get<QWidget>("fMain")->layout();
    QVERIFY(area->indexOf(cable) >= 0);
    QVERIFY(area->indexOf(cable) < area->indexOf(transit));
    QVERIFY(area->indexOf(transit) < area->indexOf(stats));
    QVERIFY(cable->parentWidget() == rig.get<QWidget>("fMain"));
    // One entry per test index, in index order, so entry i is the button for testForm(i).
    const char* const buttons[MainForm::TestCount] = {"bRFC", "bMulti", "bCable", "bLoopback", "bTCPIP",
                                                      "bTraffic", "bJitter", "bBert", "bOAM", "bTransit",
                                                      "bPTP", "bIfSettings", "bStats", "bFTransfer"};
    for (int i = 0; i < MainForm::TestCount; ++i)
        QVERIFY2(rig.button(buttons[i])->isEnabled() == (rig.window.testForm(i) != nullptr), buttons[i]);
    // Y.1564 has a button but no index, so it stays disabled.
    QVERIFY(!rig.button("bY1564")->isEnabled()); // no form behind it

    // Status replies reach the window first, then the forms in test order.
    QTRY_VERIFY(entries(rig.log, "status").size() >= 3);
    // Slots 2, 9 and 12 are cable, transit and statistics; each saw port A's link text already
    // set.
    QCOMPARE(entries(rig.log, "status").mid(0, 3),
             QStringList({"2 status link=1000F", "9 status link=1000F", "12 status link=1000F"}));

    // A made-up value, so the log proves the window cleared shownForm to 0 before activating the
    // form.
    rig.dev()->shownForm = 0x55;
    rig.log.clear();
    QTest::mouseClick(rig.button("bCable"), Qt::LeftButton);
    // The clicked button is checked by the time the form is activated.
    QCOMPARE(entries(rig.log, "activate"), QStringList{"2 activate checked=1 shown=0"});
    QVERIFY(cable->isVisible() && transit->isHidden() && stats->isHidden());
    QCOMPARE(rig.dev()->shownForm, uint(FormCable));

    // The statistics form asks for its setting; the answer reaches every form.
    rig.log.clear();
    QTest::mouseClick(rig.button("bStats"), Qt::LeftButton);
    QVERIFY(!rig.button("bCable")->isChecked() && rig.button("bStats")->isChecked());
    QVERIFY(cable->isHidden() && stats->isVisible());
    // The answer reaches every plugged form, not just the one that asked.
    stats->requestSettings(TestStats);
    QTRY_COMPARE(entries(rig.log, "cfg"), QStringList({"2 cfg 0011", "9 cfg 0011", "12 cfg 0011"}));
    QVERIFY(rig.fake.commands().contains(58));
    // Results of the form on show are polled with the status. An answer to
    // the cable form's last poll may still arrive first; it is not counted.
    auto statsResults = [&rig] {
        return entries(rig.log, "res").filter(QRegularExpression(QStringLiteral(" res 0011$")));
    };
    // Results keep coming with each status poll, so three are awaited.
    QTRY_VERIFY_WITH_TIMEOUT(statsResults().size() >= 3, 5000);
    QCOMPARE(statsResults().mid(0, 3), QStringList({"2 res 0011", "9 res 0011", "12 res 0011"}));
    // A start request for statistics must reach the fake once, which it counts as a reset.
    stats->requestStart(TestStats);
    QTRY_COMPARE(rig.fake.device().statsResets, 1);

    // The button on show again: it stays checked and the form activates again.
    QTest::mouseClick(rig.button("bStats"), Qt::LeftButton);
    // Clicking the checked button keeps it checked and activates its form a second time.
    QVERIFY(rig.button("bStats")->isChecked());
    QCOMPARE(stats->activations, 2);
    QVERIFY(stats->isVisible());

    // Process B reaches the forms in test order.
    rig.log.clear();
    // The process switch reaches every form; only the statistics form, on show, logs hidden=0.
    QTest::mouseClick(rig.button("bProcB"), Qt::LeftButton);
    QCOMPARE(entries(rig.log, "switch"), QStringList({"2 switch 1 hidden=1", "9 switch 1 hidden=1",
                                                      "12 switch 1 hidden=0"}));
}

void tst_MainForm::linkLoss_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("tester closes the link") << 0;
    QTest::newRow("tester stops answering") << 1;
    QTest::newRow("Disconnect pressed") << 2;
}

void tst_MainForm::linkLoss()
{
    QFETCH(int, how);
    Rig rig(QStringLiteral("127.0.37.%1").arg(how + 1));
    QX_VERIFY_LISTENING(rig.fake);
    ProbeForm* cable = rig.plug(MainForm::CableIndex, FormCable);
    ProbeForm* stats = rig.plug(MainForm::StatsIndex, FormStats);
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    QTRY_VERIFY(!rig.label("lEthInfo")->text().isEmpty());
    // Process B and a form on show are set up first, so the loss can be seen to undo both.
    QTest::mouseClick(rig.button("bProcB"), Qt::LeftButton);
    QTest::mouseClick(rig.button("bStats"), Qt::LeftButton);
    QVERIFY(stats->isVisible());
    QCOMPARE(rig.dev()->process, quint8(1));

    rig.log.clear();
    // 0 closes the socket from the fake's side, 1 makes it drop requests, 2 disconnects from the
    // window.
    if (how == 0)
        rig.fake.closeClient();
    else if (how == 1)
        rig.fake.script(FakeTester::Drop);
    else
        QTest::mouseClick(rig.button("bEthDisc"), Qt::LeftButton);
    // Up to 10 s, as a tester that stops answering is only noticed after replies go missing.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dev()->connected, 10000);

    QVERIFY(rig.button("bEthConnect")->isVisible());
    QVERIFY(!rig.button("bEthDisc")->isVisible());
    QVERIFY(rig.get<QLineEdit>("iIP")->isEnabled());
    QVERIFY(!rig.get<QWidget>("gPortA")->isVisible());
    QVERIFY(!rig.get<QWidget>("fControl")->isEnabled());
    // After the loss process A is selected again and the test buttons are unchecked.
    QVERIFY(rig.button("bProcA")->isChecked() && !rig.button("bProcB")->isChecked());
    QVERIFY(!rig.button("bStats")->isChecked());
    QVERIFY(cable->isHidden() && stats->isHidden());
    // No form is marked as on show any more.
    QCOMPARE(rig.dev()->shownForm, 0u);
    QCOMPARE(rig.dev()->process, quint8(0));
    QVERIFY(!rig.dev()->statusTimer.isActive());
    // The device text gives way to why the link went (tst_linkreasons); a
    // Disconnect of the user's own needs no reason.
    const QStringList reasons = {"Тестер закрыл связь.", "Связь прервана:\nтестер перестал отвечать.", ""};
    QCOMPARE(rig.label("lEthInfo")->text(), reasons.at(how));
    // The forms learn that port A is back, once, with none of them on show.
    QCOMPARE(entries(rig.log, "switch"), QStringList({"2 switch 0 hidden=1", "12 switch 0 hidden=1"}));

    // And the window connects again, once the tester has let the old link go.
    rig.fake.clearScript();
    // A new connect is only tried once the fake has dropped the old client.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.fake.hasClient(), 5000);
    QTest::mouseClick(rig.button("bEthConnect"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
}

void tst_MainForm::processButtons_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<bool>("bChecked");
    // Only a change of process is emitted: from A, "ABAAB" emits 1 on the first B, 0 on the next
    // A, nothing on the repeated A and 1 on the last B.
    QTest::newRow("A while A") << "A" << "" << false;
    QTest::newRow("B") << "B" << "1" << true;
    QTest::newRow("B twice") << "BB" << "1" << true;
    QTest::newRow("B then A") << "BA" << "1,0" << false;
    QTest::newRow("back and forth") << "ABAAB" << "1,0,1" << true;
}

void tst_MainForm::processButtons()
{
    QFETCH(QString, clicks);
    QFETCH(QString, emitted);
    QFETCH(bool, bChecked);
    static int row = 0;
    Rig rig(QStringLiteral("127.0.34.%1").arg(++row));
    QX_VERIFY_LISTENING(rig.fake);
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);

    // The spy starts after connecting, so only the clicks below are counted.
    QSignalSpy spy(&rig.window, SIGNAL(switch_proc(uchar)));
    for (QChar c : clicks)
        QTest::mouseClick(rig.button(c == 'A' ? "bProcA" : "bProcB"), Qt::LeftButton);
    QStringList got;
    // Each emission carries the process number as its only argument.
    for (const QList<QVariant>& args : spy)
        got << QString::number(args.at(0).value<uchar>());
    QCOMPARE(got.join(','), emitted);
    QCOMPARE(rig.button("bProcB")->isChecked(), bChecked);
    QCOMPARE(rig.button("bProcA")->isChecked(), !bChecked);
    // The model's process follows the checked button.
    QCOMPARE(rig.dev()->process, quint8(bChecked ? 1 : 0));
}

void tst_MainForm::registerPanel_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("value");
    QTest::addColumn<uint>("word");
    QTest::addColumn<QString>("shownAddress");
    QTest::addColumn<QString>("shownValue");
    QTest::addColumn<int>("registerAfter");

    // The fake's register file holds 0x5a at 0x3000 and 0xff at 0x000b.
    QTest::newRow("read") << false << "3000" << "00" << 0x3000u << "3000" << "5a" << 0x5a;
    // A short address is accepted and shown back padded to four digits.
    QTest::newRow("read short address") << false << "b" << "00" << 0x000Bu << "000b" << "ff" << 0xff;
    // A write packs flag, value and address: 0x01000000 | 0xA5 << 16 | 0x3000 = 0x1A53000.
    QTest::newRow("write") << true << "3000" << "a5" << 0x1A53000u << "3000" << "a5" << 0xa5;
    // Upper-case hex is taken; the answer shows it in lower case.
    QTest::newRow("write upper case") << true << "3000" << "C3" << 0x1C33000u << "3000" << "c3" << 0xc3;
    // -1 skips the register check for this row.
    QTest::newRow("write top") << true << "ffff" << "ff" << 0x1FFFFFFu << "ffff" << "ff" << -1;
}

void tst_MainForm::registerPanel()
{
    QFETCH(bool, write);
    QFETCH(QString, address);
    QFETCH(QString, value);
    QFETCH(uint, word);
    QFETCH(QString, shownAddress);
    QFETCH(QString, shownValue);
    QFETCH(int, registerAfter);
    static int row = 0;
    Rig rig(QStringLiteral("127.0.38.%1").arg(++row));
    QX_VERIFY_LISTENING(rig.fake);
    // The fake's register file is filled before connecting.
    rig.fake.device().registers[0x3000] = 0x5a;
    rig.fake.device().registers[0x000B] = 0xff;
    // Arguments taken after show still bring the debug box up, though disabled until connected.
    rig.window.takeArguments({"QXRemote", "-dev"});
    QVERIFY(rig.get<QWidget>("gDebug")->isVisible());
    QVERIFY(!rig.get<QWidget>("gDebug")->isEnabled());
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    QVERIFY(rig.get<QWidget>("gDebug")->isEnabled());

    auto* lAddress = rig.get<QLineEdit>("lAddress");
    auto* lValue = rig.get<QLineEdit>("lValue");
    // Before any use the fields hold address 3000 and value 00.
    QCOMPARE(lAddress->text() + '/' + lValue->text(), QStringLiteral("3000/00"));
    lAddress->setText(address);
    lValue->setText(value);
    QSignalSpy spy(&rig.window, SIGNAL(debug_fpga_rw(uint)));
    QTest::mouseClick(rig.button(write ? "bWrite" : "bRead"), Qt::LeftButton);
    // Exactly one request per click.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), word);
    // The address is overwritten with "0" so the wait below ends only when the tester's answer
    // writes the field again.
    lAddress->setText(QStringLiteral("0"));
    QTRY_COMPARE(lAddress->text(), shownAddress);
    QCOMPARE(lValue->text(), shownValue);
    if (registerAfter >= 0)
        QCOMPARE(int(rig.fake.device().registers.value(word & 0xFFFF)), registerAfter);
}

void tst_MainForm::registerAnswerText_data()
{
    QTest::addColumn<uint>("word");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("value");
    // The answer word is read as bits 0 to 15 for the address and bits 16 to 23 for the value.
    QTest::newRow("write answer") << 0x1A53000u << "3000" << "a5";
    QTest::newRow("padded") << 0x00FF000Bu << "000b" << "ff";
    QTest::newRow("zero") << 0u << "0000" << "00";
    // 0xFE12ABCD gives address abcd and value 12; the top byte plays no part.
    QTest::newRow("high bits ignored") << 0xFE12ABCDu << "abcd" << "12";
}

void tst_MainForm::registerAnswerText()
{
    QFETCH(uint, word);
    QFETCH(QString, address);
    QFETCH(QString, value);
    MainForm window;
    // Called directly, as an answer from the tester would call it.
    window.debug_fpga_rcv(word);
    QCOMPARE(window.findChild<QLineEdit*>("lAddress")->text(), address);
    QCOMPARE(window.findChild<QLineEdit*>("lValue")->text(), value);
}

namespace {

// "Menu[action,action] Menu[...]" of the window's menu bar.
QString menuTexts(MainForm& window)
{
    // Builds e.g. "Settings[Font] About[About,About Qt]" for one compare of all menu texts.
    QStringList menus;
    for (QAction* top : window.findChild<QMenuBar*>()->actions()) {
        QStringList items;
        for (QAction* a : top->menu()->actions())
            items << a->text();
        menus << top->text() + '[' + items.join(',') + ']';
    }
    return menus.join(' ');
}

QAction* menuAction(MainForm& window, int menu, int item)
{
    // at() on an index that is not there asserts, so the tests rely on the menu order: 0 is
    // Settings, 1 is About.
    return window.findChild<QMenuBar*>()->actions().at(menu)->menu()->actions().at(item);
}

} // namespace

void tst_MainForm::languageSwitch_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("english");

    QTest::newRow("English") << "E" << true;
    QTest::newRow("English twice") << "EE" << true;
    QTest::newRow("English and back") << "ER" << false;
    QTest::newRow("Russian while Russian") << "R" << false;
}

void tst_MainForm::languageSwitch()
{
    QFETCH(QString, clicks);
    QFETCH(bool, english);
    Rig rig(QStringLiteral("127.0.40.1"));
    rig.plug(MainForm::CableIndex, FormCable);
    rig.plug(MainForm::TransitIndex, FormTransit);
    rig.plug(MainForm::StatsIndex, FormStats);
    // Before any click the menus are in Russian.
    QCOMPARE(menuTexts(rig.window), QStringLiteral("Настройки[Шрифт] О программе[О программе,О Qt]"));

    for (QChar c : clicks)
        QTest::mouseClick(rig.button(c == 'E' ? "bEng" : "bRus"), Qt::LeftButton);

    // One sample from each part of the window: title, group boxes, buttons, forms' buttons in the
    // column, a plain label, the menus and a standard button text.
    const QStringList expected = english
        ? QStringList{"DORV-QX(B) Remote Control", "Ethernet Connection", "Port B", "Connect", "Cable test",
                      "Process A", "File transfer", "Value",
                      "Settings[Font] About[About,About Qt]", "Cancel"}
        : QStringList{"DORV-QX(B) Удаленное управление", "Подключение по Ethernet", "Порт В", "Подключить",
                      "Тест кабеля", "Процесс А", "Передача файлов", "Значение",
                      "Настройки[Шрифт] О программе[О программе,О Qt]", "Отмена"};
    // The last entry is Qt's own standard button text, which follows too.
    const QStringList shown{rig.window.windowTitle(), rig.get<QGroupBox>("gEthernet")->title(),
                            rig.get<QGroupBox>("gPortB")->title(), rig.button("bEthConnect")->text(),
                            rig.button("bCable")->text(), rig.button("bProcA")->text(),
                            rig.button("bFTransfer")->text(), rig.label("label_2")->text(), menuTexts(rig.window),
                            QCoreApplication::translate("QPlatformTheme", "Cancel")};
    QCOMPARE(shown, expected);
    // Fixed texts stay, the flag buttons stay without text.
    QCOMPARE(rig.label("label_13")->text() + rig.label("lAlink")->text() + rig.label("lAtopol")->text(),
             QStringLiteral("IPNS---"));
    // The register address field is not translated.
    QCOMPARE(rig.get<QLineEdit>("lAddress")->text(), QStringLiteral("3000"));
    QVERIFY(rig.button("bEng")->text().isEmpty() && rig.button("bRus")->text().isEmpty());
    // Every switch re-translates the forms, in test order.
    QStringList calls;
    for (int i = 0; i < clicks.size(); ++i)
        calls << "2 retranslate" << "9 retranslate" << "12 retranslate";
    QCOMPARE(entries(rig.log, "retranslate"), calls);
}

void tst_MainForm::languageSwitchWhileConnected()
{
    Rig rig(QStringLiteral("127.0.40.2"));
    QX_VERIFY_LISTENING(rig.fake);
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    // The Russian device text is awaited before switching.
    QTRY_VERIFY(rig.label("lEthInfo")->text().startsWith(QStringLiteral("Прибор: ")));

    QTest::mouseClick(rig.button("bEng"), Qt::LeftButton);
    // The switch empties the device text at once.
    QVERIFY(rig.label("lEthInfo")->text().isEmpty());
    // The next status reply builds it again in English.
    QTRY_VERIFY_WITH_TIMEOUT(rig.label("lEthInfo")->text().startsWith(QStringLiteral("Device: DORV-QX\n")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.label("lARxTxSpeed")->text().endsWith(QStringLiteral(" Mbps")), 5000);
}

// The forms that are built are plugged in and follow the language both ways.
void tst_MainForm::builtFormsFollowLanguage()
{
    MainForm window;
    auto text = [&window](int index, const char* button) {
        return window.testForm(index)->findChild<QAbstractButton*>(QLatin1String(button))->text();
    };
    // In a plain window these indices already have their forms built; the probes of the other
    // tests are not involved.
    for (int index : {int(MainForm::MultiIndex), int(MainForm::CableIndex), int(MainForm::LoopbackIndex),
                      int(MainForm::TrafficIndex), int(MainForm::JitterIndex), int(MainForm::BertIndex),
                      int(MainForm::OamIndex), int(MainForm::TransitIndex), int(MainForm::IfSettingsIndex),
                      int(MainForm::StatsIndex)})
        QVERIFY2(window.testForm(index), qPrintable(QString::number(index)));
    // Buttons inside the built forms, looked up by object name.
    const QStringList russian{text(MainForm::CableIndex, "bStart"), text(MainForm::TrafficIndex, "bStop"),
                              text(MainForm::IfSettingsIndex, "bApply"), text(MainForm::StatsIndex, "bReset")};
    QCOMPARE(russian, (QStringList{QString::fromUtf8("Старт"), QString::fromUtf8("Стоп"),
                                   QString::fromUtf8("Применить"), QString::fromUtf8("Сбросить")}));
    window.findChild<QAbstractButton*>(QStringLiteral("bEng"))->click();
    const QStringList english{text(MainForm::CableIndex, "bStart"), text(MainForm::TrafficIndex, "bStop"),
                              text(MainForm::IfSettingsIndex, "bApply"), text(MainForm::StatsIndex, "bReset")};
    QCOMPARE(english, (QStringList{"Start", "Stop", "Apply", "Reset"}));
    // Switching back must restore the Russian text.
    window.findChild<QAbstractButton*>(QStringLiteral("bRus"))->click();
    QCOMPARE(text(MainForm::TrafficIndex, "bStop"), QString::fromUtf8("Стоп"));
}

// Tab walks the window's widgets without ever landing on a scroll area,
// which shows no focus of its own: the window's, or a form's around its
// settings and results.
void tst_MainForm::tabStaysOnWhatShows()
{
    MainForm window;
    window.show();
    // Tab keys go to the focus widget only in an active window.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* ip = window.findChild<QLineEdit*>(QStringLiteral("iIP"));
    // Tab moves between a table's cells; here it should move on.
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        view->setTabKeyNavigation(false);
    // Counts the forms tried, so a window with no forms fails instead of passing with nothing
    // checked.
    int forms = 0;
    for (int i = 0; i < MainForm::TestCount; ++i) {
        QWidget* form = window.testForm(i);
        if (!form)
            continue;
        ++forms;
        // Only form i is visible, so Tab must pass through it and no other.
        for (int j = 0; j < MainForm::TestCount; ++j) {
            if (window.testForm(j))
                window.testForm(j)->setVisible(j == i);
        }
        // Each walk starts at the address field and ends when focus comes back to it.
        ip->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), ip);
        QStringList visited;
        bool inForm = false;
        // 400 presses are a cap; a walk that never returns to the field ends there and fails
        // below.
        for (int press = 0; press < 400; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            visited << focus->objectName();
            // On failure the message names the form, the widget reached and the path taken.
            QVERIFY2(!qobject_cast<QScrollArea*>(focus),
                     qPrintable(QStringLiteral("%1: Tab lands on %2 after %3")
                                    .arg(QLatin1String(form->metaObject()->className()), focus->objectName(),
                                         visited.join(QLatin1String(", ")))));
            QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
            // At least one stop must fall inside the form on show.
            inForm = inForm || form->isAncestorOf(focus);
            if (focus == ip)
                break;
        }
        // Fails when the cap was reached without coming back to the address field.
        QCOMPARE(QApplication::focusWidget(), ip);
        QVERIFY2(inForm, form->metaObject()->className());
    }
    QVERIFY(forms > 0);
}

void tst_MainForm::fontStyleSheet_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("sheet");

    // Builds a font of one family with a size, weight and style, each row varying one of them.
    auto make = [](int size, int weight, QFont::Style style) {
        QFont f(QStringLiteral("DejaVu Sans"), size, weight);
        f.setStyle(style);
        return f;
    };
    QTest::newRow("normal") << make(10, QFont::Normal, QFont::StyleNormal) << "font: 10pt \"DejaVu Sans\";";
    QTest::newRow("light") << make(9, QFont::Light, QFont::StyleNormal) << "font: 9pt \"DejaVu Sans\";";
    // Demi-bold counts as bold in the sheet; light gets no weight word.
    QTest::newRow("demi-bold") << make(11, QFont::DemiBold, QFont::StyleNormal)
                               << "font: bold 11pt \"DejaVu Sans\";";
    QTest::newRow("bold italic") << make(14, QFont::Bold, QFont::StyleItalic)
                                 << "font: bold italic 14pt \"DejaVu Sans\";";
    // Oblique is written as italic.
    QTest::newRow("oblique") << make(8, QFont::Normal, QFont::StyleOblique) << "font: italic 8pt \"DejaVu Sans\";";
    QFont serif(QStringLiteral("DejaVu Serif"), 12);
    QTest::newRow("other family") << serif << "font: 12pt \"DejaVu Serif\";";
}

void tst_MainForm::fontStyleSheet()
{
    QFETCH(QFont, font);
    QFETCH(QString, sheet);
    MainForm window;
    window.change_font(font);
    // The font goes into the window's own style sheet as one declaration.
    QCOMPARE(window.styleSheet(), sheet);
    // The lamps keep their own colours.
    QCOMPARE(window.findChild<QLabel*>("lArx")->styleSheet(),
             QStringLiteral("background-color: rgb(0, 0, 0);\ncolor: rgb(0, 170, 255);"));
}

void tst_MainForm::fontMenu_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_MainForm::fontMenu()
{
    QFETCH(bool, accept);
    MainForm window;
    window.show();
    // A known sheet before the menu is used, so a cancelled choice can be seen to leave it as it
    // was.
    window.setStyleSheet(QStringLiteral("font: 9pt \"DejaVu Sans\";"));
    QStringList openedWith;
    // The handler notes the font each dialog opens with; when accepting, it closes the dialog
    // itself and returns false so the closer leaves it; when cancelling it returns true and the
    // closer rejects it.
    ModalCloser closer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFontDialog*>(modal)) {
            openedWith << QStringLiteral("%1 %2").arg(dialog->currentFont().family()).arg(dialog->currentFont().pointSize());
            if (accept) {
                QFont choice(QStringLiteral("DejaVu Serif"), 13);
                choice.setBold(true);
                dialog->setCurrentFont(choice);
                dialog->accept();
                return false;
            }
        }
        return true;
    });
    // The choice is signalled from the menu bar.
    QSignalSpy spy(window.findChild<QMenuBar*>(), SIGNAL(change_font(QFont)));
    QAction* font = menuAction(window, 0, 0);
    // Triggered twice, so the second opening shows whether the first choice was carried over.
    font->trigger();
    font->trigger();
    // As a dialog opened with the application font shows it, both times.
    const QFont appFont = QFontDialog(QApplication::font()).currentFont();
    const QString opened = QStringLiteral("%1 %2").arg(appFont.family()).arg(appFont.pointSize());
    QCOMPARE(openedWith, QStringList({opened, opened}));
    // One signal per accepted dialog and none when cancelled.
    QCOMPARE(spy.size(), accept ? 2 : 0);
    // An accepted bold 13 pt serif ends up as "bold 13pt" in the sheet.
    QCOMPARE(window.styleSheet(), accept ? QStringLiteral("font: bold 13pt \"DejaVu Serif\";")
                                         : QStringLiteral("font: 9pt \"DejaVu Sans\";"));
}

void tst_MainForm::aboutDialog_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("texts");
    QTest::newRow("Russian") << false << QStringLiteral("О программе|О программе|Версия ПО:|1.6.14|Закрыть");
    QTest::newRow("English") << true << QStringLiteral("About|About|Software version:|1.6.14|Close");
}

void tst_MainForm::aboutDialog()
{
    QFETCH(bool, english);
    QFETCH(QString, texts);
    MainForm window;
    window.show();
    if (english)
        window.findChild<QAbstractButton*>("bEng")->click();
    QString seen;
    bool picture = false;
    ModalCloser closer([&](QWidget* modal) {
        // Matched by class name, so other modal widgets are closed by the default path.
        if (modal->inherits("AboutDialog")) {
            seen = QStringList{modal->windowTitle(), modal->findChild<QLabel*>("label")->text(),
                               modal->findChild<QLabel*>("label_3")->text(),
                               modal->findChild<QLabel*>("label_5")->text(),
                               modal->findChild<QAbstractButton*>("bClose")->text()}
                       .join('|');
            // The picture label must hold a pixmap.
            picture = !modal->findChild<QLabel*>("label_2")->pixmap(Qt::ReturnByValue).isNull();
            // The dialog's own Close button closes it, so its text is known to work; returning
            // false keeps the closer from closing it again.
            modal->findChild<QAbstractButton*>("bClose")->click();
            return false;
        }
        return true;
    });
    menuAction(window, 1, 0)->trigger();
    QCOMPARE(seen, texts);
    QVERIFY(picture);
    // No modal widget is left behind.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_MainForm::dialogsTakeChosenFont_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("chosen");
    // Every dialog is tried with a chosen font; only About is also tried without one.
    for (const char* dialog : {"About", "file name", "box without parent", "box over the window"})
        QTest::newRow(dialog) << QString::fromLatin1(dialog) << true;
    QTest::newRow("About, no font chosen") << "About" << false;
}

// A dialog opened as the program opens it shows the font picked in
// Settings > Font, laid out for it; before any choice, the application font.
void tst_MainForm::dialogsTakeChosenFont()
{
    QFETCH(QString, dialog);
    QFETCH(bool, chosen);
    MainForm window;
    window.show();
    QFont choice(QStringLiteral("DejaVu Serif"), 13);
    choice.setItalic(true);
    if (chosen)
        QVERIFY(QMetaObject::invokeMethod(window.findChild<QMenuBar*>(), "change_font", Q_ARG(QFont, choice)));
    QFont seen;
    QStringList faults;
    bool opened = false;
    // Three layout rounds first, so font and layout are read as they will be shown; returning true
    // lets the closer close the dialog.
    ModalCloser closer([&](QWidget* modal) {
        opened = true;
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        seen = modal->font();
        faults = layoutFaults(modal);
        return true;
    });
    if (dialog == QLatin1String("About")) {
        menuAction(window, 1, 0)->trigger();
    } else if (dialog == QLatin1String("file name")) {
        // exec blocks here; the closer's timer still fires in the dialog's own event loop and
        // closes it.
        FileNameDialog names(nullptr);
        names.exec();
    } else if (dialog == QLatin1String("box without parent")) {
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Too much files"), QMessageBox::Ok);
    } else {
        // The slot opens its box over the main window; invoking it by name fails the test if it
        // does not exist.
        QVERIFY(QMetaObject::invokeMethod(&window, "cannotStart", Q_ARG(ushort, 1)));
    }
    QVERIFY(opened);
    // Without a choice the dialog must show the application font.
    const QFont expected = chosen ? choice : QApplication::font();
    QCOMPARE(seen.family(), expected.family());
    QCOMPARE(seen.pointSize(), expected.pointSize());
    QCOMPARE(seen.italic(), expected.italic());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_MainForm::aboutDialogLook_data()
{
    QTest::addColumn<int>("points"); // 0: no font chosen
    QTest::addColumn<bool>("russian");
    QTest::newRow("no font chosen") << 0 << false;
    QTest::newRow("9 pt") << 9 << false;
    QTest::newRow("14 pt") << 14 << false;
    QTest::newRow("14 pt, ru") << 14 << true;
}

// The About box keeps its title bold at 14 pt whatever the font, and shows
// its description and its version line in one size, the chosen one.
void tst_MainForm::aboutDialogLook()
{
    QFETCH(int, points);
    QFETCH(bool, russian);
    MainForm window;
    window.show();
    if (!russian)
        window.findChild<QAbstractButton*>("bEng")->click();
    if (points) {
        QFont choice = QApplication::font();
        choice.setPointSize(points);
        QVERIFY(QMetaObject::invokeMethod(window.findChild<QMenuBar*>(), "change_font", Q_ARG(QFont, choice)));
    }
    // QFontInfo needs a font to be built from; it is replaced when the dialog opens.
    QFontInfo title{QFont()};
    qreal description = 0;
    qreal version = 0;
    ModalCloser closer([&](QWidget* modal) {
        title = modal->findChild<QLabel*>("label")->fontInfo();
        version = modal->findChild<QLabel*>("label_5")->font().pointSizeF();
        // The size each piece of the description is drawn at.
        const QLabel* text = modal->findChild<QLabel*>("label_6");
        // The description is rich text; laying it out in a document gives each fragment's size,
        // explicit or taken from the label's font.
        QTextDocument doc;
        doc.setDefaultFont(text->font());
        doc.setHtml(text->text());
        QList<qreal> sizes;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                sizes << (format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                         : doc.defaultFont().pointSizeF());
            }
        }
        // An empty description gives 0, which matches no expected version size.
        description = sizes.isEmpty() ? 0 : sizes.first();
        // Mixed sizes give -1, so the compare below fails.
        if (sizes.count(description) != sizes.size())
            description = -1;
        return true;
    });
    menuAction(window, 1, 0)->trigger();
    QVERIFY(title.bold());
    // The title stays at 14 pt whatever the chosen font.
    QCOMPARE(title.pointSize(), 14);
    // The version line follows the chosen size, or the application font's size when none was
    // chosen.
    QCOMPARE(version, points ? qreal(points) : QApplication::font().pointSizeF());
    QCOMPARE(description, version);
}

void tst_MainForm::minimumFitsScreen_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("russian");
    QTest::newRow("9 pt") << 9 << false;
    QTest::newRow("11 pt, ru") << 11 << true;
    QTest::newRow("14 pt, ru") << 14 << true;
}

// The window's minimum size never exceeds what its screen leaves, whatever
// the font; on a screen with room it is 1200 wide (content) and 700 high at
// least.
void tst_MainForm::minimumFitsScreen()
{
    QFETCH(int, points);
    QFETCH(bool, russian);
    MainForm window;
    window.show();
    // The window leaves the maximized state it starts in.
    window.setWindowState(Qt::WindowNoState);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAbstractButton*>(russian ? "bRus" : "bEng")->click();
    QFont font = QApplication::font();
    font.setPointSize(points);
    QVERIFY(QMetaObject::invokeMethod(window.findChild<QMenuBar*>(), "change_font", Q_ARG(QFont, font)));
    // Layouts settle over three rounds before the minimum size is read.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    const QSize screen = window.screen()->availableGeometry().size();
    QVERIFY2(window.minimumWidth() <= screen.width() && window.minimumHeight() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2 on a %3x%4 screen").arg(window.minimumWidth())
                            .arg(window.minimumHeight()).arg(screen.width()).arg(screen.height())));
    // fitToScreen takes a screen size as given, so small screens can be tried without having them.
    for (const QSize laptop : {QSize(1366, 700), QSize(1024, 560)}) {
        window.fitToScreen(laptop);
        QVERIFY(window.minimumWidth() <= laptop.width());
        QVERIFY(window.minimumHeight() <= laptop.height());
    }
    // On a screen with room the minimum is set by the content again, over 1200 wide.
    window.fitToScreen(QSize(1920, 1040));
    QVERIFY(window.minimumWidth() > 1200);
    QVERIFY(window.minimumHeight() >= 700);
}

void tst_MainForm::releaseWarning_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("modelB");
    // The release name is compared exactly, case included; an empty name warns as well.
    QTest::newRow("two-port, 1.17f") << "" << false << false;
    QTest::newRow("other release") << "release=1.17e" << true << false;
    QTest::newRow("release differs in case") << "release=1.17F" << true << false;
    QTest::newRow("no release name") << "release=" << true << false;
    // The single-port model warns as well and hides port B.
    QTest::newRow("single-port model") << "modelB=1" << true << true;
}

void tst_MainForm::releaseWarning()
{
    QFETCH(QString, setup);
    QFETCH(bool, warned);
    QFETCH(bool, modelB);
    static int row = 0;
    // Each row gets 127.0.41.N.
    Rig rig(QStringLiteral("127.0.41.%1").arg(++row));
    QX_VERIFY_LISTENING(rig.fake);
    applyStatus(rig.fake.device().status, setup);
    rig.plug(MainForm::TransitIndex, FormTransit);
    ModalCloser closer;
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    QTRY_VERIFY(!rig.label("lEthInfo")->text().isEmpty());

    // The warning box has an empty title, hence the leading '|'.
    QCOMPARE(closer.boxes, warned ? QStringList{QStringLiteral("|Программа рассчитана на DORV-QX с версией прошивки 1.17f")}
                                  : QStringList());
    QVERIFY(rig.get<QWidget>("gPortA")->isVisible());
    QCOMPARE(rig.get<QWidget>("gPortB")->isVisible(), !modelB);
    QCOMPARE(rig.button("bProcA")->isVisible(), !modelB);
    QCOMPARE(rig.button("bProcB")->isVisible(), !modelB);
    // Transit needs port B, so its button is disabled on model B.
    QCOMPARE(rig.button("bTransit")->isEnabled(), !modelB);
    QVERIFY(rig.dev()->statusTimer.isActive());
    QCOMPARE(rig.label("lEthInfo")->text().section('\n', 0, 0),
             modelB ? QStringLiteral("Прибор: DORV-QXB") : QStringLiteral("Прибор: DORV-QX"));
    if (modelB) {
        // Port B's panel is left as the form made it.
        QCOMPARE(rig.label("lBlink")->text(), QStringLiteral("NS"));
        QCOMPARE(rig.label("lBRxTxSpeed")->text(), QString());
        // Back to a two-port tester: Transit works again.
        QTest::mouseClick(rig.button("bEthDisc"), Qt::LeftButton);
        QTRY_VERIFY(rig.button("bEthConnect")->isVisible());
        // Once disconnected, the whole column is disabled again.
        QVERIFY(!rig.button("bTransit")->isEnabled());
        // Changed before reconnecting, so the next connect reports a two-port tester.
        rig.fake.device().status.modelB = 0;
        QTRY_VERIFY_WITH_TIMEOUT(!rig.fake.hasClient(), 5000);
        QTest::mouseClick(rig.button("bEthConnect"), Qt::LeftButton);
        // The new connect must bring port B back along with the connected state.
        QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState() && rig.get<QWidget>("gPortB")->isVisible(), 5000);
        QVERIFY(rig.button("bTransit")->isEnabled());
    }
}

void tst_MainForm::linkLostWhileWarningOpen()
{
    Rig rig(QStringLiteral("127.0.42.1"));
    QX_VERIFY_LISTENING(rig.fake);
    // A single-port tester opens the warning box during the connect.
    rig.fake.device().status.modelB = 1;
    bool closedLink = false;
    // On its first offer the box makes the fake close the link, then stays open until the window
    // has noticed the loss, so the loss is handled while the box is up.
    ModalCloser closer([&](QWidget*) {
        if (!closedLink) {
            closedLink = true;
            rig.fake.closeClient();
        }
        return !rig.dev()->connected; // close the box once the loss is known
    });
    rig.typeAndConnect(rig.address);
    // The box is closed exactly once.
    QTRY_VERIFY_WITH_TIMEOUT(closer.boxes.size() == 1, 5000);
    QVERIFY(closedLink);
    QVERIFY(rig.button("bEthConnect")->isVisible());
    QVERIFY(!rig.get<QWidget>("fControl")->isEnabled());
    QVERIFY(!rig.get<QWidget>("gPortA")->isVisible());
    // Behind the box the window still went back to its idle state.
    QVERIFY(!rig.dev()->statusTimer.isActive());
}

void tst_MainForm::refusedStart()
{
    Rig rig(QStringLiteral("127.0.43.1"));
    QX_VERIFY_LISTENING(rig.fake);
    ProbeForm* traffic = rig.plug(MainForm::TrafficIndex, FormTraffic);
    ModalCloser closer;
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    // The fake refuses only the next start request.
    rig.fake.device().refuseNextStart = true;
    traffic->requestStart(TestTraffic);
    // The refusal shows one error box with its title and text.
    QTRY_COMPARE_WITH_TIMEOUT(closer.boxes, QStringList{QStringLiteral("Сообщение об ошибке|Невозможно запустить тест.")},
                              5000);
    // A refused start keeps the link up.
    QVERIFY(rig.connectedState());
}

void tst_MainForm::y1564ChangesNothing()
{
    Rig rig(QStringLiteral("127.0.44.1"));
    QX_VERIFY_LISTENING(rig.fake);
    ProbeForm* cable = rig.plug(MainForm::CableIndex, FormCable);
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    // A form on show and process B set first, so any change by the Y.1564 click would show.
    QTest::mouseClick(rig.button("bCable"), Qt::LeftButton);
    QTest::mouseClick(rig.button("bProcB"), Qt::LeftButton);
    // The spy starts after those clicks, so only a process change caused by Y.1564 would be
    // counted.
    QSignalSpy spy(&rig.window, SIGNAL(switch_proc(uchar)));
    rig.log.clear();

    QAbstractButton* y1564 = rig.button("bY1564");
    // No form stands behind it: it stays disabled while connected.
    QVERIFY(!y1564->isEnabled() && !y1564->isCheckable());
    // The click reaches a disabled button and must change nothing.
    QTest::mouseClick(y1564, Qt::LeftButton);
    QVERIFY(rig.button("bCable")->isChecked());
    QVERIFY(cable->isVisible());
    QCOMPARE(rig.dev()->shownForm, uint(FormCable));
    QCOMPARE(rig.dev()->process, quint8(1));
    QVERIFY(entries(rig.log, "activate").isEmpty());
    QCOMPARE(spy.size(), 0);
}

void tst_MainForm::replugSlot()
{
    Rig rig(QStringLiteral("127.0.45.1"));
    QX_VERIFY_LISTENING(rig.fake);
    // Both forms are plugged at the cable index; the second replaces the first in the slot.
    ProbeForm* first = rig.plug(MainForm::CableIndex, FormCable);
    ProbeForm* second = rig.plug(MainForm::CableIndex, FormCable);
    QCOMPARE(rig.window.testForm(MainForm::CableIndex), second);
    rig.typeAndConnect(rig.address);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectedState(), 5000);
    // A status reply is awaited so the slot has had time to pass something on.
    QTRY_VERIFY(!entries(rig.log, "status").isEmpty());

    QTest::mouseClick(rig.button("bCable"), Qt::LeftButton);
    // The replaced form is not activated.
    QCOMPARE(first->activations, 0);
    QCOMPARE(second->activations, 1);
    QVERIFY(first->isHidden() && second->isVisible());
    // Only the form in the slot hears anything.
    for (const QString& line : qAsConst(rig.log))
        QVERIFY2(line.startsWith(QLatin1String("2 ")), qPrintable(line));
    // Exactly one activation follows the one click.
    QCOMPARE(entries(rig.log, "activate").size(), 1);
    rig.log.clear();
    QTest::mouseClick(rig.button("bEng"), Qt::LeftButton);
    // Only the form in the slot is re-translated.
    QCOMPARE(entries(rig.log, "retranslate"), QStringList{"2 retranslate"});
}

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
