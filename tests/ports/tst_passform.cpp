// The transit form: button enabling by the port states, the ids it emits,
// its indifference to the process switch, and one run against the fake tester.
#include <QtTest>
#include <QGroupBox>
#include <QPushButton>

#include "connectguard.h"
#include "dorvix.h"
#include "fakelinktools.h"
#include "formrig.h"
#include "passform.h"
#include "testids.h"

namespace {

// Bit of the transit test in a port state word; the enabling rows mix it with other bits to show
// that only this bit turns Stop on.
constexpr quint32 TransitBit = 1u << TestTransit;

// Finds a form's push button by object name and returns null if there is none, so a wrong name
// crashes the test at its first use.
QPushButton* button(QWidget* form, const char* name)
{
    return form->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class tst_PassForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void enabling_data();
    void enabling();
    void buttonIds_data();
    void buttonIds();
    void stopFollowsNewPortAtNextStatus();
    void retranslate();
    void runAgainstTester();
};

void tst_PassForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_PassForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

void tst_PassForm::enabling_data()
{
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");

    // Start is enabled only while both ports' states are zero, whatever the model and process;
    // Stop only while the transit bit is set on the port the process selects, where process 0
    // reads port A and 1 reads port B.
    QTest::newRow("both idle") << 0u << 0u << false << 0 << true << false;
    QTest::newRow("both idle, process B") << 0u << 0u << false << 1 << true << false;
    QTest::newRow("single-port model idle") << 0u << 0u << true << 0 << true << false;
    QTest::newRow("transit on A, process A") << TransitBit << 0u << false << 0 << false << true;
    QTest::newRow("transit on A, process B") << TransitBit << 0u << false << 1 << false << false;
    QTest::newRow("transit on B, process B") << 0u << TransitBit << false << 1 << false << true;
    // Any other bit on either port, here bit 0 on B, keeps Start disabled while Stop stays off.
    QTest::newRow("loopback on B, process A") << 0u << 1u << false << 0 << false << false;
    QTest::newRow("receiving bit only") << (1u << 16) << 0u << false << 0 << false << false;
    QTest::newRow("transit with another test") << (TransitBit | (1u << TestPing)) << 0u << false << 0 << false
                                               << true;
}

void tst_PassForm::enabling()
{
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(int, process);
    QFETCH(bool, start);
    QFETCH(bool, stop);

    Dorvix dev;
    PassForm form(&dev, nullptr);
    // Each button begins in the opposite of its expected state, so the comparisons pass only if
    // status_upd sets both.
    button(&form, "bStart")->setEnabled(!start);
    button(&form, "bStop")->setEnabled(!stop);
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.modelB = modelB ? 1 : 0;
    dev.process = quint8(process);
    form.status_upd();
    QCOMPARE(button(&form, "bStart")->isEnabled(), start);
    QCOMPARE(button(&form, "bStop")->isEnabled(), stop);
}

void tst_PassForm::buttonIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<int>("id");

    // One click emits one start_test id: Start while transit is off, Stop while it is on.
    QTest::newRow("Start: transit on") << "bStart" << 0u << 0x0803;
    QTest::newRow("Stop: transit off") << "bStop" << TransitBit << 0x0703;
}

void tst_PassForm::buttonIds()
{
    QFETCH(QString, name);
    QFETCH(uint, stateA);
    QFETCH(int, id);

    Dorvix dev;
    PassForm form(&dev, nullptr);
    dev.portState[0] = stateA;
    form.status_upd();
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));
    QTest::mouseClick(button(&form, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(0).value<ushort>(), ushort(id));

    // Nothing to read on activation, no results and no settings.
    form.activate();
    // Activation records the form in the model's shownForm; the two receive calls below must emit
    // nothing, so starts stays at the one click and configs at zero.
    QCOMPARE(dev.shownForm, quint32(FormTransit));
    form.res_rcv(0x0003);
    form.cfg_rcv(0x0003);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(configs.count(), 0);
}

void tst_PassForm::stopFollowsNewPortAtNextStatus()
{
    Dorvix dev;
    PassForm form(&dev, nullptr);
    // Transit runs on port B while the process still selects A, so Stop is disabled.
    dev.portState[1] = TransitBit;
    form.activate();
    form.status_upd();
    QVERIFY(!button(&form, "bStop")->isEnabled());

    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));
    dev.process = 1;
    // switch_proc by itself neither refreshes the buttons nor emits any request; Stop follows port
    // B only once the next status_upd reads the states again.
    form.switch_proc(1);
    QVERIFY(!button(&form, "bStop")->isEnabled());
    QCOMPARE(starts.count() + configs.count(), 0);
    form.status_upd();
    QVERIFY(button(&form, "bStop")->isEnabled());
}

void tst_PassForm::retranslate()
{
    Dorvix dev;
    PassForm form(&dev, nullptr);
    form.retranslate();
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(form.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(), QStringLiteral("Transit"));
    QCOMPARE(button(&form, "bStart")->text(), QStringLiteral("Start"));
    QCOMPARE(button(&form, "bStop")->text(), QStringLiteral("Stop"));
    // The Stop button must carry an icon with at least one size.
    QVERIFY(!button(&form, "bStop")->icon().availableSizes().isEmpty());
}

void tst_PassForm::runAgainstTester()
{
    // The rig ties the form to a tester on its own loopback address; pollOnce fetches one status
    // answer for the form.
    FormRig<PassForm> rig(QStringLiteral("127.0.62.1"));
    auto* fake = new FakeLinkDevice;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    PassForm* form = rig.form;
    form->activate();
    QVERIFY(pollOnce(rig));
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(!button(form, "bStop")->isEnabled());

    QTest::mouseClick(button(form, "bStart"), Qt::LeftButton);
    QVERIFY(rig.settle());
    // Bytes 1 to 3 of the last request sent; the Start and Stop requests differ only in byte 3, 08
    // and 07, the high bytes of the ids the buttonIds rows expect.
    QCOMPARE(rig.tester.requests.last().mid(1, 3).toHex(' '), QByteArray("45 00 08"));
    // The buttons change only when the tester reports the new state.
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(pollOnce(rig));
    QVERIFY(!button(form, "bStart")->isEnabled());
    QVERIFY(button(form, "bStop")->isEnabled());

    QTest::mouseClick(button(form, "bStop"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QCOMPARE(rig.tester.requests.last().mid(1, 3).toHex(' '), QByteArray("45 00 07"));
    QVERIFY(pollOnce(rig));
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(!button(form, "bStop")->isEnabled());
    // After Stop the fake reports port A idle again, so the state change went through the tester.
    QCOMPARE(fake->status.portState[0], 0u);
}

QTEST_MAIN(tst_PassForm)
#include "tst_passform.moc"
