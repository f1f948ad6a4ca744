// Every window a user meets, laid out as a user sees it: the main window
// connected to the fake tester with each test form plugged into it (every
// tab of a tab widget), and the dialogs; in English and Russian, at the font
// sizes a user picks in Settings > Font, with the window at 1400x900 and at
// its minimum size. Nothing may overlap, no text may be cut, no table may
// hide rows or cut columns.
//
// Forms join by being plugged into the main window; a dialog joins by a line
// in Dialogs below.
#include <QtTest>
#include <QAbstractButton>
#include <QDialog>
#include <QHostAddress>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

#include <memory>

#include "aboutdialog.h"
#include "dorvix.h"
#include "fakeloadtests.h"
#include "filenamedialog.h"
#include "faketester.h"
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
const QSize LargeWindow(1400, 900);
const char* const TesterAddress = "127.0.112.1";

enum PageKind { MainPage, FormPage, DialogPage };

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")))
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Lets posted layout requests run, so geometries are final.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// QX_LAYOUT_SHOTS=folder keeps a picture of every row to look at.
void shoot(QWidget* w)
{
    const QString shots = qEnvironmentVariable("QX_LAYOUT_SHOTS");
    if (!shots.isEmpty())
        w->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()) + ".png");
}

// Shows the page that holds w in every tab widget above it.
void bringForward(QWidget* w)
{
    for (QWidget* child = w, *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        auto tabs = qobject_cast<QTabWidget*>(p->parentWidget());
        if (tabs && qobject_cast<QStackedWidget*>(p))
            tabs->setCurrentWidget(child);
    }
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPage_data();
    void everyPage();

private:
    void apply(const QString& language, int points, bool minimum);
    QStringList formFaults(int index);
    QSize minimumWindow();
    QFont fontOf(int points) const;

    std::unique_ptr<FakeTester> tester;
    std::unique_ptr<MainForm> window;
    QFont baseFont;
    QString language;
    int points = 0;
    int minimum = -1;
};

void TestLayout::initTestCase()
{
    qInstallMessageHandler(quiet);
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    baseFont = QApplication::font();
    tester.reset(new FakeTester);
    tester->setDevice(new FakeLoadDevice);
    const QHostAddress address(QString::fromLatin1(TesterAddress));
    tester->device().loadDemoSettings(address.toIPv4Address());
    QVERIFY(tester->listen(address));

    window.reset(new MainForm);
    window->show();
    window->setWindowState(Qt::WindowNoState);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(QString::fromLatin1(TesterAddress));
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
    QTest::addColumn<bool>("minimum");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    // Rows in the order that changes language, font and size least often.
    for (const char* lang : { "en", "ru" }) {
        for (int size : FontPoints) {
            for (bool small : { false, true }) {
                const QString prefix = QStringLiteral("%1 %2pt %3 ").arg(QLatin1String(lang)).arg(size)
                                           .arg(QLatin1String(small ? "minimum" : "1400x900"));
                auto row = [&](const QString& page, int kind, int index) {
                    QTest::newRow(qPrintable(prefix + page))
                        << QString::fromLatin1(lang) << size << small << kind << index;
                };
                row(QStringLiteral("main window"), MainPage, 0);
                for (int i = 0; i < MainForm::TestCount; ++i) {
                    if (QWidget* form = window->testForm(i))
                        row(QString::fromLatin1(form->metaObject()->className()), FormPage, i);
                }
                for (int i = 0; i < int(sizeof Dialogs / sizeof Dialogs[0]); ++i)
                    row(QString::fromLatin1(Dialogs[i].name), DialogPage, i);
            }
        }
    }
}

void TestLayout::apply(const QString& lang, int size, bool small)
{
    if (lang != language) {
        window->findChild<QAbstractButton*>(lang == QLatin1String("ru") ? "bRus" : "bEng")->click();
        language = lang;
    }
    if (size != points) {
        window->change_font(fontOf(size));
        points = size;
    }
    if (int(small) != minimum || small) {
        settle();
        window->resize(small ? minimumWindow() : LargeWindow);
        minimum = small;
    }
    settle();
}

// The window just large enough for its content at the content's minimum
// size; below that it scrolls.
QSize TestLayout::minimumWindow()
{
    auto area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    QSize size = window->minimumSizeHint().expandedTo(window->minimumSize());
    for (int i = 0; i < 2; ++i) {
        // Twice: the scroll bars go once the content fits.
        const QSize content = area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize());
        size = size.expandedTo(window->size() - area->viewport()->size() + content);
        window->resize(size);
        settle();
    }
    return size;
}

// The form shown by its button, then each tab of its tab widgets in turn.
QStringList TestLayout::formFaults(int index)
{
    QStringList faults;
    QWidget* form = window->testForm(index);
    QAbstractButton* button = window->testButton(index);
    button->click();
    if (!form->isVisible())
        return { QStringLiteral("its button does not show the form") };
    longest::pollResults(*tester, window->device());
    settle();
    faults << layoutFaults(window.get());
    // Every page of every tab widget, nested ones too: a page is brought
    // forward with the pages of the tab widgets around it.
    const QList<QTabWidget*> allTabs = form->findChildren<QTabWidget*>();
    QList<int> was;
    for (QTabWidget* tabs : allTabs)
        was << tabs->currentIndex();
    for (QTabWidget* tabs : allTabs) {
        for (int t = 0; t < tabs->count(); ++t) {
            if (!tabs->isTabEnabled(t) || !tabs->isTabVisible(t))
                continue;
            bringForward(tabs->widget(t));
            longest::pollResults(*tester, window->device());
            settle();
            for (const QString& fault : layoutFaults(window.get()))
                faults << QStringLiteral("[tab \"%1\"] %2").arg(tabs->tabText(t), fault);
        }
    }
    for (int i = 0; i < allTabs.size(); ++i)
        allTabs.at(i)->setCurrentIndex(was.at(i));
    return faults;
}

void TestLayout::everyPage()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(bool, minimum);
    QFETCH(int, kind);
    QFETCH(int, index);
    QVERIFY(window->device()->connected);
    apply(language, points, minimum);

    QStringList faults;
    if (kind == MainPage) {
        window->findChild<QAbstractButton*>(QStringLiteral("bProcA"))->click();
        for (int i = 0; i < MainForm::TestCount; ++i) {
            if (window->testForm(i))
                window->testForm(i)->hide();
        }
        settle();
        faults = layoutFaults(window.get());
    } else if (kind == FormPage) {
        faults = formFaults(index);
    } else {
        std::unique_ptr<QDialog> dialog(Dialogs[index].make());
        dialog->setFont(fontOf(points));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (minimum)
            dialog->resize(dialog->minimumSizeHint().expandedTo(dialog->minimumSize()));
        settle();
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

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
