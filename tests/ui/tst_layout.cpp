// Every window a user meets, laid out as a user sees it: the main window
// connected to the fake tester with each test form plugged into it (every
// tab of a tab widget), and the dialogs; in English and Russian, at the font
// sizes a user picks in Settings > Font (set through the menu's signal after
// start-up, as the font dialog does), with the window filling a 1400x860 and
// a 1366x700 screen and at its minimum size, which must fit the smaller one.
// Nothing may overlap, no text may be cut, no table may hide rows or cut
// columns, and a form's own buttons must be in view without scrolling the
// window. Dialogs opened as the program opens them must show the chosen font.
// With the counts a tester in long use shows (12 digits) at the font sizes
// most users keep, no part of the window scrolls sideways.
//
// Forms join by being plugged into the main window; a dialog joins by a line
// in Dialogs below.
#include <QtTest>
#include <QAbstractButton>
#include <QDialog>
#include <QHostAddress>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>

#include <memory>

#include "aboutdialog.h"
#include "dorvix.h"
#include "fakeloadtests.h"
#include "filenamedialog.h"
#include "faketester.h"
#include "formpages.h"
#include "layoutcheck.h"
#include "longestvalues.h"
#include "mainform.h"

namespace {

struct DialogEntry {
    const char* name;
    QDialog* (*make)();
};

// The program's dialogs, one line each.
const DialogEntry Dialogs[] = {
    { "About", [] () -> QDialog* { return new AboutDialog; } },
    { "File name", [] () -> QDialog* { return new FileNameDialog; } },
};

const int FontPoints[] = { 8, 9, 11, 14 };
// The sizes most users keep, and the digits of the counts a tester shows
// after long use: a wider count may make a form scroll, these may not.
const int EverydayPoints[] = { 9, 10 };
const int EverydayDigits = 12;
// What a 1400x900 desktop and a 1366x768 laptop leave inside a window frame.
const QSize Screens[] = { QSize(1400, 860), QSize(1366, 700) };
const int ScreenCount = int(sizeof Screens / sizeof Screens[0]);
// The minimum window is measured against the smallest screen.
const QSize SmallestScreen = Screens[ScreenCount - 1];
const char* const TesterAddress = "127.0.112.1";

enum PageKind { MainPage, FormPage, DialogPage };

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")))
        fprintf(stderr, "%s\n", qPrintable(message));
}

// QX_LAYOUT_SHOTS=folder keeps a picture of every row to look at.
void shoot(QWidget* w)
{
    const QString shots = qEnvironmentVariable("QX_LAYOUT_SHOTS");
    if (!shots.isEmpty())
        w->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()) + ".png");
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPage_data();
    void everyPage();
    void everydayCountsNeedNoSidewaysScroll_data();
    void everydayCountsNeedNoSidewaysScroll();

private:
    void apply(const QString& language, int points, int size);
    QStringList formFaults(int index);
    QStringList windowFaults();
    QFont fontOf(int points) const;

    std::unique_ptr<FakeTester> tester;
    std::unique_ptr<MainForm> window;
    QFont baseFont;
    QString language;
    int points = 0;
    int size = -1;
};

void TestLayout::initTestCase()
{
    qInstallMessageHandler(quiet);
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    baseFont = QApplication::font();
    tester.reset(new FakeTester);
    tester->setDevice(new FakeLoadDevice);
    tester->listenOnLoopback(QHostAddress(QString::fromLatin1(TesterAddress)));
    QX_VERIFY_LISTENING(*tester);
    tester->device().loadDemoSettings(tester->address().toIPv4Address());

    window.reset(new MainForm);
    window->show();
    window->setWindowState(Qt::WindowNoState);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(tester->address().toString());
    window->findChild<QAbstractButton*>(QStringLiteral("bEthConnect"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->device()->connected != 0, 5000);
    // Tables filled with the longest values, asked for as each page shows.
    tester->device().longestResults = true;
    window->device()->stopStatusTimer();
}

void TestLayout::cleanupTestCase()
{
    window.reset();
    tester.reset();
}

QFont TestLayout::fontOf(int size) const
{
    // The font dialog starts from the application font; the user picks a size.
    QFont font = baseFont;
    font.setPointSize(size);
    return font;
}

void TestLayout::everyPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("size"); // index into Screens, ScreenCount for the minimum
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    // Rows in the order that changes language, font and size least often.
    for (const char* lang : { "en", "ru" }) {
        for (int pt : FontPoints) {
            for (int size = 0; size <= ScreenCount; ++size) {
                const QString sizeName = size < ScreenCount
                    ? QStringLiteral("%1x%2").arg(Screens[size].width()).arg(Screens[size].height())
                    : QStringLiteral("minimum");
                const QString prefix = QStringLiteral("%1 %2pt %3 ").arg(QLatin1String(lang)).arg(pt).arg(sizeName);
                auto row = [&](const QString& page, int kind, int index) {
                    QTest::newRow(qPrintable(prefix + page))
                        << QString::fromLatin1(lang) << pt << size << kind << index;
                };
                row(QStringLiteral("main window"), MainPage, 0);
                for (int i = 0; i < MainForm::TestCount; ++i) {
                    if (QWidget* form = window->testForm(i))
                        row(QString::fromLatin1(form->metaObject()->className()), FormPage, i);
                }
                // A dialog does not depend on the window's size: once at its
                // own size, once at its minimum.
                if (size == 0 || size == ScreenCount) {
                    for (int i = 0; i < int(sizeof Dialogs / sizeof Dialogs[0]); ++i)
                        row(QString::fromLatin1(Dialogs[i].name), DialogPage, i);
                }
            }
        }
    }
}

void TestLayout::apply(const QString& lang, int pt, int newSize)
{
    if (lang != language) {
        window->findChild<QAbstractButton*>(lang == QLatin1String("ru") ? "bRus" : "bEng")->click();
        language = lang;
    }
    if (pt != points) {
        // The way Settings > Font hands the chosen font to the window.
        auto menu = window->findChild<QMenuBar*>();
        QVERIFY(QMetaObject::invokeMethod(menu, "change_font", Q_ARG(QFont, fontOf(pt))));
        points = pt;
    }
    // The window as it is on that screen: its minimum fitted to the screen.
    window->fitToScreen(newSize < ScreenCount ? Screens[newSize] : SmallestScreen);
    if (newSize != size || newSize == ScreenCount) {
        settleLayouts();
        // At the minimum the window follows the minimum of this font.
        window->resize(newSize < ScreenCount ? Screens[newSize] : window->minimumSize());
        size = newSize;
    }
    settleLayouts();
}

namespace {

// A scroll area of the window (the window's own, a form's) that scrolls sideways.
QStringList sidewaysFaults(QWidget* window)
{
    QStringList faults;
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (area->isVisibleTo(window) && area->horizontalScrollBar()->maximum() > 0)
            faults << QStringLiteral("%1 scrolls sideways by %2 px")
                          .arg(layoutcheck::describe(area))
                          .arg(area->horizontalScrollBar()->maximum());
    }
    return faults;
}

} // namespace

// The window fits the screen it is measured against and shows the form area
// without scrolling as a whole, unless the strip and the test column alone
// do not fit.
QStringList TestLayout::windowFaults()
{
    QStringList faults;
    const QSize screen = size < ScreenCount ? Screens[size] : SmallestScreen;
    if (window->minimumSize().width() > screen.width() || window->minimumSize().height() > screen.height())
        faults << QStringLiteral("minimum size %1x%2 exceeds the screen's %3x%4")
                      .arg(window->minimumSize().width()).arg(window->minimumSize().height())
                      .arg(screen.width()).arg(screen.height());
    if (size < ScreenCount && window->size() != Screens[size])
        faults << QStringLiteral("window is %1x%2, not the screen's size")
                      .arg(window->width()).arg(window->height());
    auto area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    if (area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("the whole window scrolls (%1x%2 of content in a %3x%4 viewport)")
                      .arg(area->widget()->width()).arg(area->widget()->height())
                      .arg(area->viewport()->width()).arg(area->viewport()->height());
    return faults;
}

// The form shown by its button, then each tab of its tab widgets in turn.
QStringList TestLayout::formFaults(int index)
{
    QWidget* form = window->testForm(index);
    QAbstractButton* button = window->testButton(index);
    button->click();
    if (!form->isVisible())
        return { QStringLiteral("its button does not show the form") };
    // Every page of every tab widget, nested ones too, its tables filled
    // with what the page asks for.
    return longest::faultsOnFilledPages(form, *tester, window->device(), [&](const QString&) {
        return layoutFaults(window.get()) + buttonRowFaults(form, window.get());
    });
}

void TestLayout::everyPage()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(int, size);
    QFETCH(int, kind);
    QFETCH(int, index);
    QVERIFY(window->device()->connected);
    apply(language, points, size);

    QStringList faults;
    if (kind == MainPage) {
        window->findChild<QAbstractButton*>(QStringLiteral("bProcA"))->click();
        for (int i = 0; i < MainForm::TestCount; ++i) {
            if (window->testForm(i))
                window->testForm(i)->hide();
        }
        settleLayouts();
        faults = layoutFaults(window.get()) + windowFaults();
    } else if (kind == FormPage) {
        faults = formFaults(index) + windowFaults();
    } else {
        // Made and shown as the program does, without the window as parent:
        // the chosen font must reach it all the same.
        std::unique_ptr<QDialog> dialog(Dialogs[index].make());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->font().pointSize(), points);
        QCOMPARE(dialog->font().family(), fontOf(points).family());
        if (size == ScreenCount)
            dialog->resize(dialog->minimumSizeHint().expandedTo(dialog->minimumSize()));
        settleLayouts();
        faults = layoutFaults(dialog.get());
        shoot(dialog.get());
    }
    if (kind != DialogPage)
        shoot(window.get());
    // One line each: a long list would be cut in the failure message.
    for (const QString& fault : qAsConst(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 layout faults, listed above").arg(faults.size())));
}

void TestLayout::everydayCountsNeedNoSidewaysScroll_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    for (const char* lang : { "en", "ru" }) {
        for (int pt : EverydayPoints) {
            for (int size = 0; size < ScreenCount; ++size) {
                for (int i = 0; i < MainForm::TestCount; ++i) {
                    if (QWidget* form = window->testForm(i))
                        QTest::newRow(qPrintable(QStringLiteral("%1 %2pt %3x%4 %5")
                                                     .arg(QLatin1String(lang)).arg(pt)
                                                     .arg(Screens[size].width()).arg(Screens[size].height())
                                                     .arg(QLatin1String(form->metaObject()->className()))))
                            << QString::fromLatin1(lang) << pt << size << i;
                }
            }
        }
    }
}

void TestLayout::everydayCountsNeedNoSidewaysScroll()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(int, size);
    QFETCH(int, index);
    QVERIFY(window->device()->connected);
    FakeDevice& device = tester->device();
    device.countDigits = EverydayDigits;
    const auto longestAgain = qScopeGuard([&device] { device.countDigits = 20; });
    apply(language, points, size);

    QWidget* form = window->testForm(index);
    window->testButton(index)->click();
    QVERIFY(form->isVisible());
    const QStringList faults = longest::faultsOnFilledPages(form, *tester, window->device(), [&](const QString&) {
        return sidewaysFaults(window.get()) + layoutFaults(window.get());
    });
    shoot(window.get());
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 layout faults, listed above").arg(faults.size())));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
