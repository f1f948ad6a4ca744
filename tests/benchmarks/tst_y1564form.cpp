// The Y.1564 page: what it shows after construction, that it stays English,
// that its widgets change nothing outside it, and its layout.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include "connectguard.h"
#include "tabsweep.h"
#include "y1564form.h"

class tst_Y1564Form : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void afterSetup();
    void tables_data();
    void tables();
    void buttonsDoNothing();
    void staysEnglish();
    void layout_data();
    void layout();
};

void tst_Y1564Form::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    connectguard::install();
}

void tst_Y1564Form::cleanup()
{
    const QStringList warnings = connectguard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_Y1564Form::afterSetup()
{
    Y1564Form page;
    QCOMPARE(page.objectName(), QStringLiteral("Y1564Form"));
    QCOMPARE(page.size(), QSize(550, 635));
    auto* tabs = page.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Results"));
    auto* settings = page.findChild<QTabWidget*>("tabWidgetSettings");
    QCOMPARE(settings->tabText(settings->currentIndex()), QStringLiteral("Stream settings"));
    auto* stream = page.findChild<QSpinBox*>("sStreamNum");
    QCOMPARE(stream->value(), 1);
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
    QCOMPARE(mo->methodCount(), mo->superClass()->methodCount());
    QCOMPARE(mo->propertyCount(), mo->superClass()->propertyCount());
}

void tst_Y1564Form::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("rows");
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
        QVERIFY(!b->icon().isNull());
        b->click();
    }
    page.findChild<QSpinBox*>("sStreamNum")->setValue(3);
    QCOMPARE(page.findChild<QTabWidget*>("tabWidget")->currentIndex(), 1);
    QCOMPARE(page.findChild<QTableWidget*>("tRate")->item(0, 0), nullptr);
}

void tst_Y1564Form::staysEnglish()
{
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral("QXRemote_ru"), QStringLiteral(":/")));
    QCoreApplication::installTranslator(&ru);
    // The program's translation is in force for other pages...
    QVERIFY(QCoreApplication::translate("TrafficForm", "Apply") != QStringLiteral("Apply"));
    Y1564Form page;
    QCoreApplication::removeTranslator(&ru);
    // ...but not for this one.
    QCOMPARE(page.findChild<QTabWidget*>("tabWidget")->tabText(1), QStringLiteral("Results"));
    QCOMPARE(page.findChild<QAbstractButton*>("saveReportButton")->text(), QStringLiteral("Save Report"));
    QCOMPARE(page.findChild<QGroupBox*>("gVLAN")->title(), QStringLiteral("Special VLAN settings"));
}

void tst_Y1564Form::layout_data()
{
    layoutSizes();
}

void tst_Y1564Form::layout()
{
    QFETCH(int, points);
    QFETCH(QSize, size);
    FontSize font(points);
    Y1564Form page;
    page.resize(size);
    page.show();
    const QStringList faults = layoutFaultsOfEveryPage(&page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(tst_Y1564Form)
#include "tst_y1564form.moc"
