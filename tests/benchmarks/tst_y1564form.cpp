// The Y.1564 page: what it shows after construction, that its texts follow
// the language, that its widgets change nothing outside it, and its layout
// in both languages.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include "connectguard.h"
#include "tabsweep.h"
#include "y1564form.h"

namespace {

// Every text the page shows, by where it stands ("label_5/text",
// "tRate/column 1", "cUnits/item 2", ...); empty texts are left out. The
// frame-header editor's own texts only with `header` (it has its own tests).
QMap<QString, QString> pageTexts(QWidget* page, bool header = false)
{
    QMap<QString, QString> out;
    // The frame-header editor is found once by name; put checks every text against it, so its
    // texts are dropped unless header is true.
    const QWidget* editor = page->findChild<QWidget*>(QStringLiteral("headerWidget"));
    // Keys join objectName and slot, so "tRate/column 2" names one header; a duplicate key
    // replaces the earlier entry, and empty texts never become keys, so both languages must leave
    // the same texts non-empty for the key sets to match.
    auto put = [&](const QWidget* w, const QString& what, const QString& text) {
        if (!text.isEmpty() && (header || !editor->isAncestorOf(w)))
            out.insert(w->objectName() + QLatin1Char('/') + what, text);
    };
    for (QLabel* w : page->findChildren<QLabel*>())
        put(w, "text", w->text());
    // QAbstractButton also covers check boxes such as cStepLoad and cPolicy, so their texts are
    // keyed as "text" like push buttons.
    for (QAbstractButton* w : page->findChildren<QAbstractButton*>())
        put(w, "text", w->text());
    // A checkable group box such as gVLAN is not a button, so its title is read here.
    for (QGroupBox* w : page->findChildren<QGroupBox*>())
        put(w, "title", w->title());
    // Tabs are keyed by index: "tabWidget/tab 1" is the Results tab, whatever tab is current.
    for (QTabWidget* w : page->findChildren<QTabWidget*>())
        for (int i = 0; i < w->count(); ++i)
            put(w, QStringLiteral("tab %1").arg(i), w->tabText(i));
    // Every column and row is expected to carry a header item, since its text is read directly.
    for (QTableWidget* w : page->findChildren<QTableWidget*>()) {
        for (int c = 0; c < w->columnCount(); ++c)
            put(w, QStringLiteral("column %1").arg(c), w->horizontalHeaderItem(c)->text());
        for (int r = 0; r < w->rowCount(); ++r)
            put(w, QStringLiteral("row %1").arg(r), w->verticalHeaderItem(r)->text());
    }
    // Prefix and suffix are separate keys, so "sStreamNum/prefix" holds "Stream #" without the
    // number the spin box shows.
    for (QSpinBox* w : page->findChildren<QSpinBox*>()) {
        put(w, "prefix", w->prefix());
        put(w, "suffix", w->suffix());
    }
    for (QDoubleSpinBox* w : page->findChildren<QDoubleSpinBox*>()) {
        put(w, "prefix", w->prefix());
        put(w, "suffix", w->suffix());
    }
    // Combo items are keyed by position, so a refilled list must keep its order for "cUnits/item
    // 1" to name the same unit in both languages.
    for (QComboBox* w : page->findChildren<QComboBox*>())
        for (int i = 0; i < w->count(); ++i)
            put(w, QStringLiteral("item %1").arg(i), w->itemText(i));
    // QMap keeps keys sorted, so two calls on the same page give key lists that compare in order.
    return out;
}

// Texts that read the same in every language: the test's abbreviations
// and the row headers named after them.
const QStringList SameInRussian{"Y1564", "SLA", "CIR", "EIR", "M", "FLR", "AVAIL", "AVAIL, %", "TPID",
                                "PCP", "VID", "UNI", "Policy", "CIR 1", "CIR 2", "CIR 3", "CIR 4",
                                "CIR +EIR", "FL", "FTD", "FDV", "%"};

// The program's Russian for as long as it lives. The application posts the
// switch to every window; it is delivered here at once, as the event loop
// of the running program would.
struct Russian {
    // Owned by the struct, so the translator stays installed exactly as long as the Russian object
    // lives in its scope.
    QTranslator ru;
    Russian()
    {
        // The translator is installed only if the file loads from the resource root; otherwise
        // loaded() reports false and the tests stop at their QVERIFY.
        if (ru.load(QStringLiteral("QXRemote_ru"), QStringLiteral(":/")))
            QCoreApplication::installTranslator(&ru);
        // Installing a translator only posts LanguageChange; delivering it here retranslates every
        // widget before the caller reads a single text.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~Russian()
    {
        QCoreApplication::removeTranslator(&ru);
        // Removal posts another LanguageChange; it is delivered here so that, as soon as the scope
        // closes, the page reads English again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // An empty translator means nothing was loaded, so the Russian expectations would be
    // meaningless.
    bool loaded() const { return !ru.isEmpty(); }
};

} // namespace

class tst_Y1564Form : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once before the first test and cleanup after every test function,
    // once per data row.
    void initTestCase();
    void cleanup();
    void afterSetup();
    void tables_data();
    void tables();
    void buttonsDoNothing();
    void followsLanguage_data();
    void followsLanguage();
    void everyTextInRussian();
    void layout_data();
    void layout();
};

void tst_Y1564Form::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    // The guard collects warnings for the whole run; cleanup takes them after each test.
    connectguard::install();
}

void tst_Y1564Form::cleanup()
{
    // Any warning gathered during the test just ended fails that test, with all warnings in the
    // message.
    const QStringList warnings = connectguard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_Y1564Form::afterSetup()
{
    Y1564Form page;
    QCOMPARE(page.objectName(), QStringLiteral("Y1564Form"));
    // The page keeps the size it was built with until a test resizes it.
    QCOMPARE(page.size(), QSize(550, 635));
    auto* tabs = page.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Results"));
    auto* settings = page.findChild<QTabWidget*>("tabWidgetSettings");
    QCOMPARE(settings->tabText(settings->currentIndex()), QStringLiteral("Stream settings"));
    auto* stream = page.findChild<QSpinBox*>("sStreamNum");
    QCOMPARE(stream->value(), 1);
    // The displayed text is the prefix followed by the value: "Stream #" plus 1.
    QCOMPARE(stream->text(), QStringLiteral("Stream #1"));
    QCOMPARE(page.findChild<QSpinBox*>("sPackLength")->value(), 64);
    QCOMPARE(page.findChild<QDoubleSpinBox*>("dsAVAIL")->value(), 100.0);
    QCOMPARE(page.findChild<QDoubleSpinBox*>("dsCIR")->value(), 0.001);
    QCOMPARE(page.findChild<QDoubleSpinBox*>("dsFLR")->decimals(), 5);
    QCOMPARE(page.findChild<QSpinBox*>("sLearnInt")->value(), 10);
    QCOMPARE(page.findChild<QSpinBox*>("sTestStep")->value(), 1);
    auto* vlan = page.findChild<QGroupBox*>("gVLAN");
    QVERIFY(vlan->isCheckable());
    QVERIFY(!vlan->isChecked());
    auto* units = page.findChild<QComboBox*>("cUnits");
    QCOMPARE(units->count(), 3);
    QCOMPARE(units->currentText(), QStringLiteral("%"));
    QCOMPARE(units->itemText(2), QStringLiteral("Mbps"));
    // The page declares nothing of its own besides the class.
    const QMetaObject* mo = page.metaObject();
    // Equal counts mean Y1564Form adds no signals, slots or properties to its base class, which is
    // why clicks in buttonsDoNothing can reach nothing outside.
    QCOMPARE(mo->methodCount(), mo->superClass()->methodCount());
    QCOMPARE(mo->propertyCount(), mo->superClass()->propertyCount());
}

void tst_Y1564Form::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("rows");
    // The State, Min., Avr., Max. header set is shared by four tables, and the six rows are shared
    // by four tables too.
    const QStringList mm{"State", "Min.", "Avr.", "Max."};
    const QStringList six{"CIR 1", "CIR 2", "CIR 3", "CIR 4", "CIR +EIR", "Policy"};
    QTest::newRow("tRate") << "tRate" << mm << six;
    QTest::newRow("tStreams") << "tStreams" << QStringList{"State", "Count", "FLR"} << six;
    QTest::newRow("tDelay") << "tDelay" << mm << six;
    QTest::newRow("tJitter") << "tJitter" << mm << six;
    QTest::newRow("tPerf_1") << "tPerf_1" << QStringList{"State", "Value"} << QStringList{"FL", "FLR", "AVAIL", "AVAIL, %"};
    QTest::newRow("tPerf_2") << "tPerf_2" << mm << QStringList{"IR, Mbps", "FTD", "FDV"};
}

void tst_Y1564Form::tables()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, rows);
    Y1564Form page;
    auto* t = page.findChild<QTableWidget*>(table);
    // A missing table fails here instead of crashing on the header reads below.
    QVERIFY(t);
    QStringList cols, rowTexts;
    for (int c = 0; c < t->columnCount(); ++c)
        cols << t->horizontalHeaderItem(c)->text();
    for (int r = 0; r < t->rowCount(); ++r)
        rowTexts << t->verticalHeaderItem(r)->text();
    QCOMPARE(cols, columns);
    QCOMPARE(rowTexts, rows);
    QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A freshly built table has headers only: no cell holds an item.
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            QVERIFY(!t->item(r, c));
}

// Clicks and edits stay inside the page: it has no signals to carry them.
void tst_Y1564Form::buttonsDoNothing()
{
    Y1564Form page;
    page.show();
    const QStringList names{"bStartXX", "bStartXY", "bStop", "bApply", "bReset", "saveReportButton"};
    for (const QString& name : names) {
        auto* b = page.findChild<QAbstractButton*>(name);
        QVERIFY2(b, qPrintable(name));
        // Each of the six buttons must carry an icon.
        QVERIFY(!b->icon().isNull());
        b->click();
    }
    page.findChild<QSpinBox*>("sStreamNum")->setValue(3);
    // After every click and the stream change, the outer tab is still at index 1, the Results tab.
    QCOMPARE(page.findChild<QTabWidget*>("tabWidget")->currentIndex(), 1);
    // Nothing filled in any results: the first rate cell still has no item.
    QCOMPARE(page.findChild<QTableWidget*>("tRate")->item(0, 0), nullptr);
}

void tst_Y1564Form::followsLanguage_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // Keys use the pageTexts format; the last four rows are texts listed in SameInRussian and stay
    // identical.
    QTest::newRow("outer tab") << "tabWidget/tab 1" << "Results" << QString::fromUtf8("Результаты");
    QTest::newRow("inner tab") << "tabWidgetSettings/tab 0" << "Stream settings"
                               << QString::fromUtf8("Настройки потоков");
    QTest::newRow("group") << "gVLAN/title" << "Special VLAN settings" << QString::fromUtf8("Метки VLAN");
    QTest::newRow("label") << "lPacketLength/text" << "Packet length, b" << QString::fromUtf8("Длина кадра, б");
    QTest::newRow("check box") << "cStepLoad/text" << "Step load" << QString::fromUtf8("Ступенчатая нагрузка");
    QTest::newRow("button") << "saveReportButton/text" << "Save Report" << QString::fromUtf8("Сохранить отчёт");
    QTest::newRow("start button") << "bStartXY/text" << "Start A->B" << QString::fromUtf8("Старт А->В");
    QTest::newRow("spin prefix") << "sStreamNum/prefix" << "Stream #" << QString::fromUtf8("Поток №");
    QTest::newRow("column header") << "tRate/column 2" << "Avr." << QString::fromUtf8("Сред.");
    QTest::newRow("translated row header") << "tPerf_2/row 0" << "IR, Mbps" << QString::fromUtf8("IR, Мбит/с");
    QTest::newRow("units item") << "cUnits/item 1" << "kbps" << QString::fromUtf8("Кбит/с");
    // This row is found only because followsLanguage passes header = true.
    QTest::newRow("frame-header editor") << "cLvl3/text" << "Header level 3" << QString::fromUtf8("Заголовок уровень 3");
    QTest::newRow("fixed title") << "gY1564/title" << "Y1564" << "Y1564";
    QTest::newRow("fixed label") << "label_8/text" << "CIR" << "CIR";
    QTest::newRow("fixed check box") << "cPolicy/text" << "Policy" << "Policy";
    QTest::newRow("fixed row header") << "tRate/row 4" << "CIR +EIR" << "CIR +EIR";
}

// A page on show follows a language switch both ways; the unit picked
// survives the refill of the units list.
void tst_Y1564Form::followsLanguage()
{
    QFETCH(QString, where);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    Y1564Form page;
    page.show();
    auto* units = page.findChild<QComboBox*>("cUnits");
    // Index 2 is "Mbps"; the selection must survive both switches.
    units->setCurrentIndex(2);
    QCOMPARE(pageTexts(&page, true).value(where), english);
    {
        Russian ru;
        QVERIFY(ru.loaded());
        // The first switch is delivered synchronously by the Russian constructor.
        QCOMPARE(pageTexts(&page, true).value(where), russian);
        QCOMPARE(units->count(), 3);
        QCOMPARE(units->currentIndex(), 2);
        // Count and index are unchanged while the text of item 2 is now Russian.
        QCOMPARE(units->currentText(), QString::fromUtf8("Мбит/с"));
    }
    // ru's destructor has already run, so the page reads English again.
    QCOMPARE(pageTexts(&page, true).value(where), english);
    QCOMPARE(units->currentIndex(), 2);
    // A page made while Russian is in force starts in Russian.
    Russian ru;
    // Built while the translator is installed, this page shows Russian without any LanguageChange
    // event.
    Y1564Form later;
    QCOMPARE(pageTexts(&later, true).value(where), russian);
}

// Every text has its Russian one, except the abbreviations of the test.
void tst_Y1564Form::everyTextInRussian()
{
    Y1564Form page;
    // Without header, the editor's texts are left out; they have their own tests.
    const QMap<QString, QString> english = pageTexts(&page);
    QMap<QString, QString> russian;
    {
        Russian ru;
        QVERIFY(ru.loaded());
        russian = pageTexts(&page);
    }
    // Equal key lists mean no text appears, vanishes or becomes empty in Russian.
    QCOMPARE(russian.keys(), english.keys());
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // An unchanged text outside SameInRussian is reported, e.g. "tabWidget/tab 1: Results";
        // "tRate/row 4: CIR +EIR" is unchanged but listed, so it passes.
        if (russian.value(it.key()) == it.value() && !SameInRussian.contains(it.value()))
            untranslated << it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    // Back in English, every text is as it was.
    QCOMPARE(pageTexts(&page), english);
}

void tst_Y1564Form::layout_data()
{
    // Adds the points and size columns that layout fetches.
    layoutSizes();
}

void tst_Y1564Form::layout()
{
    QFETCH(int, points);
    QFETCH(QSize, size);
    // The page is made first: it must follow a font chosen later.
    Y1564Form page;
    page.resize(size);
    page.show();
    // The widest VLAN tags, so the fields are measured with what they hold.
    for (int i = 1; i <= 3; ++i) {
        // "88A8" fills the tag field with four characters.
        page.findChild<QLineEdit*>(QStringLiteral("lTPID%1").arg(i))->setText(QStringLiteral("88A8"));
        // 4095 is the largest value a 12-bit VLAN ID can take.
        page.findChild<QSpinBox*>(QStringLiteral("sVID%1").arg(i))->setValue(4095);
    }
    // Checking the group enables the VLAN fields so they are laid out as in use.
    page.findChild<QGroupBox*>("gVLAN")->setChecked(true);
    FontSize font(points);
    // Delivers the events from the font change and from showing the page, so the layout is settled
    // before measuring.
    QApplication::processEvents();
    const QStringList faults = layoutFaultsOfEveryPage(&page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The Russian texts are longer.
    Russian ru;
    QVERIFY(ru.loaded());
    // Same font and size, now measured with the Russian texts installed by ru.
    const QStringList russianFaults = layoutFaultsOfEveryPage(&page);
    QVERIFY2(russianFaults.isEmpty(), qPrintable(QStringLiteral("Russian:\n") + russianFaults.join('\n')));
}

QTEST_MAIN(tst_Y1564Form)
#include "tst_y1564form.moc"
