// Result tables filled with the longest values their records allow, served
// by the fake tester through the protocol: every cell, header and column of
// every test form shows whole, in English and Russian, at the font sizes a
// user picks in Settings > Font (set after start-up, as the menu sets it).
#include <QtTest>
#include <QAbstractButton>
#include <QHostAddress>
#include <QLineEdit>
#include <QTableView>

#include <memory>

#include "dorvix.h"
#include "fakeloadtests.h"
#include "faketester.h"
#include "formpages.h"
#include "layoutcheck.h"
#include "longestvalues.h"
#include "mainform.h"

namespace {

// Each size gives one row per form and language; apply changes the font only when a row's size
// differs from the one applied last.
const int FontPoints[] = {8, 9, 11, 14};
const QSize Window(1400, 860);
const char* const TesterAddress = "127.0.160.1";

// Drops debug output and any message mentioning propagateSizeHints; everything else goes to
// stderr.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")))
        fprintf(stderr, "%s\n", qPrintable(message));
}

// What is cut in the tables root shows: cells, headers, columns.
QStringList tableFaults(QWidget* root)
{
    QStringList faults;
    // Only tables visible within root are checked, so tables on hidden tabs or pages are skipped
    // until their page is shown.
    for (QTableView* table : root->findChildren<QTableView*>()) {
        if (!table->isVisibleTo(root))
            continue;
        layoutcheck::checkHeader(faults, table->horizontalHeader());
        layoutcheck::checkHeader(faults, table->verticalHeader());
        layoutcheck::checkTableShowsAll(faults, table);
        layoutcheck::checkCells(faults, table);
    }
    return faults;
}

} // namespace

class TestColumns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void filledTables_data();
    void filledTables();

private:
    void apply(const QString& language, int points);
    QStringList pageFaults(QWidget* form);
    void shoot(const QString& tab);

    // Made in initTestCase and shared by every row; cleanupTestCase destroys the window before the
    // tester.
    std::unique_ptr<FakeTester> tester;
    std::unique_ptr<MainForm> window;
    QFont baseFont;
    // The language and size applied now; empty and 0 match no row, so the first row applies both.
    QString language;
    int points = 0;
};

void TestColumns::initTestCase()
{
    qInstallMessageHandler(quiet);
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    baseFont = QApplication::font();
    tester.reset(new FakeTester);
    auto device = new FakeLoadDevice;
    // Set before the device is handed over, so results sent to the window carry the longest
    // values.
    device->longestResults = true;
    tester->setDevice(device);
    tester->listenOnLoopback(QHostAddress(QString::fromLatin1(TesterAddress)));
    QX_VERIFY_LISTENING(*tester);

    window.reset(new MainForm);
    window->show();
    window->setWindowState(Qt::WindowNoState);
    window->resize(Window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The address is read back from the tester, so the window dials exactly where it listens.
    window->findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(tester->address().toString());
    window->findChild<QAbstractButton*>(QStringLiteral("bEthConnect"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->device()->connected != 0, 5000);
    // The test asks for results itself, so it knows when they are in.
    window->device()->stopStatusTimer();
}

void TestColumns::cleanupTestCase()
{
    window.reset();
    tester.reset();
}

void TestColumns::filledTables_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("index");
    // Language is the outer loop and size the next, so all forms at one size share a single font
    // change: en 8pt runs every form before en 9pt.
    for (const char* lang : {"en", "ru"}) {
        for (int size : FontPoints) {
            for (int i = 0; i < MainForm::TestCount; ++i) {
                // Runs after initTestCase, so the window exists; test slots with no form get no
                // row.
                if (QWidget* form = window->testForm(i))
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2pt %3")
                                                 .arg(QLatin1String(lang))
                                                 .arg(size)
                                                 .arg(QLatin1String(form->metaObject()->className()))))
                        << QString::fromLatin1(lang) << size << i;
            }
        }
    }
}

void TestColumns::apply(const QString& lang, int size)
{
    if (lang != language) {
        window->findChild<QAbstractButton*>(lang == QLatin1String("ru") ? "bRus" : "bEng")->click();
        language = lang;
    }
    if (size != points) {
        QFont font = baseFont;
        font.setPointSize(size);
        window->change_font(font);
        points = size;
    }
    // Runs on every row, even when nothing changed, so the newly shown form is laid out before it
    // is measured.
    settleLayouts();
}

// QX_COLUMN_SHOTS=folder keeps a picture of every page to look at.
void TestColumns::shoot(const QString& tab)
{
    const QString shots = qEnvironmentVariable("QX_COLUMN_SHOTS");
    if (shots.isEmpty())
        return;
    // The data tag, such as "en 9pt" plus the form's class, names the picture; the tab's name is
    // added when there is one.
    QString name = QString::fromLatin1(QTest::currentDataTag());
    if (!tab.isEmpty())
        name += QLatin1Char(' ') + tab;
    window->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Each page of the form, filled while on show.
QStringList TestColumns::pageFaults(QWidget* form)
{
    // The callback runs once per filled page while it is on show: it saves a picture, then
    // collects that page's cut cells.
    return longest::faultsOnFilledPages(form, *tester, window->device(), [&](const QString& tab) {
        shoot(tab);
        return tableFaults(form);
    });
}

void TestColumns::filledTables()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(int, index);
    QVERIFY(window->device()->connected);
    apply(language, points);
    QWidget* form = window->testForm(index);
    // The form is shown through its button, as a user would show it.
    window->testButton(index)->click();
    QVERIFY(form->isVisible());
    const QStringList faults = pageFaults(form);
    // Each fault is printed on its own line; the failure message gives only their count.
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 cut cells, listed above").arg(faults.size())));
}

QTEST_MAIN(TestColumns)
#include "tst_columns.moc"
