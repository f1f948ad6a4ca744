// The interface settings page (one IfaceSettings record) and the interface
// settings form with its three pages, Apply and Reset, alone and against
// the fake tester over loopback.
#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <cstring>
#include <functional>

#include "boxcloser.h"
#include "connectguard.h"
#include "dorvix.h"
#include "formathelpers.h"
#include "formrig.h"
#include "ifaceform.h"
#include "ifsetform.h"
#include "records.h"
#include "testids.h"

namespace {

using Edit = std::function<void(IfaceSettings&)>;

// A record as a tester might send it, reserved bytes and OAM mode included.
IfaceSettings sampleRecord()
{
    // The record starts zeroed so that padding and unset fields hold known bytes, which the
    // byte-for-byte comparisons in the tests rely on.
    IfaceSettings r;
    std::memset(&r, 0, sizeof(r));
    // 0x3F sets the six link-mode bits. Going by loadShowsRecordNotRuleChain, each speed takes two
    // bits, half duplex then full: bits 0-1 for 10, bits 2-3 for 100 and bits 4-5 for 1000.
    r.modeMask = 0x3F;
    const quint8 mac[6] = {0x00, 0x1b, 0x19, 0xaa, 0xbb, 0xcc};
    std::memcpy(r.mac, mac, sizeof(mac));
    r.ip = 0xC0A8010A;      // 192.168.1.10
    r.mask = 0xFFFFFF00;    // 255.255.255.0
    r.gateway = 0xC0A80101; // 192.168.1.1
    r.vlanCount = 2;
    r.tpid[0] = 0x8100;
    r.tpid[1] = 0x88A8;
    r.tpid[2] = 0x9100;
    // Each TCI holds the priority in bits 13-15 and the VLAN ID in bits 0-11. Entry 2 has both
    // fields at their maximum: priority 7 and ID 4095.
    r.tci[0] = (3 << 13) | 10;
    r.tci[1] = (0 << 13) | 20;
    r.tci[2] = (7 << 13) | 4095;
    r.mplsCount = 1;
    // Each MPLS word holds the label from bit 12 up, the QoS in bits 8-10 and the TTL in the low
    // byte. Entry 0 is label 0x12345, QoS 2, TTL 64. Entry 2 sets every bit except bit 11.
    r.mpls[0] = (0x12345u << 12) | (2u << 8) | 64u;
    r.mpls[1] = (0x22222u << 12) | (5u << 8) | 128u;
    r.mpls[2] = 0xFFFFF7FF;
    r.oamMode = OamActive;
    // The reserved bytes are non-zero so that a save which clears or rewrites them shows up in the
    // hex comparison.
    r.reserved20[0] = 0x11;
    r.reserved23[0] = 0x22;
    r.reserved37[2] = 0x33;
    r.reserved53[1] = 0x44;
    return r;
}

// Returns the record's raw bytes, padding included, so that two records compare as whole images.
QByteArray bytes(const IfaceSettings& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(r)));
}

// Applies one edit to a fresh sample record, so each data row states only how it differs from the
// sample.
IfaceSettings record(const Edit& edit)
{
    IfaceSettings r = sampleRecord();
    edit(r);
    return r;
}

template <class T>
T* child(QWidget* parent, const char* name)
{
    // A missing widget stops the run with its name, instead of returning null and crashing further
    // on.
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

QStringList checkedBoxes(QWidget* page)
{
    QStringList out;
    // The names are checked in a fixed order, so the result can be compared directly against the
    // expected lists in the data rows.
    for (const char* name : {"c10", "c100", "c1000", "cHDX", "cFDX"})
        if (child<QCheckBox>(page, name)->isChecked())
            out << QLatin1String(name);
    return out;
}

// The three pages of an IfsetForm by interface index.
QList<IFaceForm*> pagesOf(IfsetForm* form)
{
    // Each tab holds one page. The list is in interface order A, B, RC, matching indices 0, 1 and
    // 2 of testState.iface.
    return {child<QWidget>(form, "tabA")->findChild<IFaceForm*>(),
            child<QWidget>(form, "tabB")->findChild<IFaceForm*>(),
            child<QWidget>(form, "tabRC")->findChild<IFaceForm*>()};
}

// Enabled by its own flag, whatever its parents say.
bool ownEnabled(const QWidget* w)
{
    // Qt sets WA_ForceDisabled only when setEnabled(false) is called on the widget itself, so a
    // tab that is disabled by its parent still counts as enabled here.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

QList<int> ids(const QSignalSpy& spy)
{
    QList<int> out;
    // Collects the first argument of each recorded emission: the request id carried by gs_cfg.
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class tst_IFaceForm : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { connectguard::install(); }
    // Runs after every test function, so each test is checked on its own.
    void cleanup() { QX_VERIFY_NO_CONNECT_WARNINGS(); }

    // The page.
    void addressesFitWideFonts_data();
    void addressesFitWideFonts();
    void loadSave_data();
    void loadSave();
    void loadShowsRecordNotRuleChain_data();
    void loadShowsRecordNotRuleChain();
    void toggleRules_data();
    void toggleRules();
    void countsEnableBoxes_data();
    void countsEnableBoxes();
    void addressTexts_data();
    void addressTexts();
    void dhcpShowsResult();
    void rcPageLocksLinkAndTags();

    // The form.
    void requestIds_data();
    void requestIds();
    void apply_data();
    void apply();
    void applyNeedsRecordSinceConnect_data();
    void applyNeedsRecordSinceConnect();
    void answerRouting_data();
    void answerRouting();
    void statusEnabling_data();
    void statusEnabling();
    void editApplyReadBack_data();
    void editApplyReadBack();
};

// ---- page -----------------------------------------------------------------

void tst_IFaceForm::loadSave_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QByteArray>("saved");

    // The expected saved record is the sample with the row's load edit applied and then its output
    // edit. The output edit therefore names only the fields that saving changes.
    const auto row = [](const char* name, int index, const Edit& in, const Edit& out) {
        QTest::newRow(name) << index << bytes(record(in)) << bytes(record([&](IfaceSettings& r) { in(r); out(r); }));
    };
    const Edit same = [](IfaceSettings&) {};

    row("sample", 0, same, same);
    // 0x09 means 10 half (bit 0) and 100 full (bit 3). The page shows c10, c100, cHDX and cFDX,
    // and saving writes every pairing of those boxes: bits 0-3, which is 0x0F.
    row("0x09 stores every combination", 0, [](IfaceSettings& r) { r.modeMask = 0x09; },
        [](IfaceSettings& r) { r.modeMask = 0x0F; });
    row("no link mode shows all", 1, [](IfaceSettings& r) { r.modeMask = 0x00; },
        [](IfaceSettings& r) { r.modeMask = 0x3F; });
    // With no link bit set (0x00, or only bits 6-7 as in 0xC0), all boxes are shown and saving
    // writes 0x3F.
    row("only bits 6 and 7 shows all", 1, [](IfaceSettings& r) { r.modeMask = 0xC0; },
        [](IfaceSettings& r) { r.modeMask = 0x3F; });
    // 0xC5 keeps bits 0 and 2 (10 half, 100 half), so the saved mask is 0x05 and the upper two
    // bits are lost.
    row("bits 6 and 7 dropped", 0, [](IfaceSettings& r) { r.modeMask = 0xC5; },
        [](IfaceSettings& r) { r.modeMask = 0x05; });
    row("1000 full only", 0, [](IfaceSettings& r) { r.modeMask = 0x20; }, same);
    row("tci 4095 prio 7", 0, [](IfaceSettings& r) { r.tci[0] = 0xEFFF; }, same);
    // 0x1064 has bit 12 set between the priority and the VID. The page keeps only priority 0 and
    // VID 100, so it writes back 0x0064.
    row("tci bit 12 dropped", 0, [](IfaceSettings& r) { r.tci[1] = 0x1064; },
        [](IfaceSettings& r) { r.tci[1] = 0x0064; });
    row("mpls full range", 0, [](IfaceSettings& r) { r.mpls[0] = 0xFFFFF7FF; }, same);
    // 0x800 is bit 11, between the QoS and the TTL fields. It is not written back.
    row("mpls bit 11 dropped", 0, [](IfaceSettings& r) { r.mpls[1] = (0x22222u << 12) | 0x800u | 5; },
        [](IfaceSettings& r) { r.mpls[1] = (0x22222u << 12) | 5; });
    // A TPID of 0 comes back as 1, and an all-zero MPLS word comes back as label 1 with QoS 0 and
    // TTL 0, which is 1 << 12.
    row("zero TPID and label show as 1", 0, [](IfaceSettings& r) { r.tpid[2] = 0; r.mpls[2] = 0; },
        [](IfaceSettings& r) { r.tpid[2] = 1; r.mpls[2] = 1u << 12; });
    // Counts above 3 are clamped to 3 on save.
    row("counts above 3", 1, [](IfaceSettings& r) { r.vlanCount = 5; r.mplsCount = 9; },
        [](IfaceSettings& r) { r.vlanCount = 3; r.mplsCount = 3; });
    // Even when a count is 0, every TPID, TCI and MPLS entry is written back unchanged.
    row("counts 0 still write every entry", 1, [](IfaceSettings& r) { r.vlanCount = 0; r.mplsCount = 0; }, same);
    row("DHCP keeps the static addresses", 0, [](IfaceSettings& r) { r.dhcp = 1; }, same);
    row("DHCP flag written as 1", 0, [](IfaceSettings& r) { r.dhcp = 7; }, [](IfaceSettings& r) { r.dhcp = 1; });
    // On the RC page the mask 0x0C comes back unchanged. On page 0 a mask is widened to every box
    // combination, as in the 0x09 row.
    row("RC page writes back as loaded", 2, [](IfaceSettings& r) { r.modeMask = 0x0C; }, same);
}

void tst_IFaceForm::loadSave()
{
    QFETCH(int, index);
    QFETCH(QByteArray, loaded);
    QFETCH(QByteArray, saved);
    Dorvix dev;
    // DHCP results are set on the device so the DHCP rows can show that saving does not copy them
    // into the static addresses.
    dev.dhcpIp[index] = 0x0A000001;
    dev.dhcpMask[index] = 0xFF000000;
    dev.dhcpGateway[index] = 0x0A0000FE;
    IFaceForm page(&dev, index);
    // The record is overwritten after the page is built; loadSettings then reads it into the
    // widgets.
    std::memcpy(&dev.testState.iface[index], loaded.constData(), sizeof(IfaceSettings));
    page.loadSettings();
    QVERIFY(page.saveSettings());
    // The hex form with spaces makes a failed comparison show which byte differs.
    QCOMPARE(bytes(dev.testState.iface[index]).toHex(' '), saved.toHex(' '));
    // The other interfaces are not touched.
    for (int other = 0; other < IfaceCount; ++other)
        if (other != index)
            QCOMPARE(bytes(dev.testState.iface[other]), QByteArray(int(sizeof(IfaceSettings)), '\0'));
}

void tst_IFaceForm::loadShowsRecordNotRuleChain_data()
{
    QTest::addColumn<bool>("allCheckedBefore");
    QTest::addColumn<int>("modeMask");
    QTest::addColumn<QStringList>("checked");

    const QStringList all = {"c10", "c100", "c1000", "cHDX", "cFDX"};
    // Loading mask 0 checks all boxes, whether or not they were checked before.
    QTest::newRow("mask 0 after all checked") << true << 0x00 << all;
    QTest::newRow("mask 0 after none checked") << false << 0x00 << all;
    QTest::newRow("10 half after all checked") << true << 0x01 << QStringList{"c10", "cHDX"};
    QTest::newRow("1000 full after none checked") << false << 0x20 << QStringList{"c1000", "cFDX"};
    QTest::newRow("100 both after all checked") << true << 0x0C << QStringList{"c100", "cHDX", "cFDX"};
}

void tst_IFaceForm::loadShowsRecordNotRuleChain()
{
    QFETCH(bool, allCheckedBefore);
    QFETCH(int, modeMask);
    QFETCH(QStringList, checked);
    Dorvix dev;
    IFaceForm page(&dev, 0);
    if (allCheckedBefore) {
        // A first load with all boxes checked shows that the second load sets the boxes straight
        // from the record, and does not combine its result with the boxes already checked.
        dev.testState.iface[0].modeMask = 0x3F;
        page.loadSettings();
        QCOMPARE(checkedBoxes(&page).size(), 5);
    }
    dev.testState.iface[0].modeMask = quint8(modeMask);
    page.loadSettings();
    QCOMPARE(checkedBoxes(&page), checked);
}

void tst_IFaceForm::toggleRules_data()
{
    QTest::addColumn<int>("modeMask");
    QTest::addColumn<QStringList>("unchecks");
    QTest::addColumn<QStringList>("checked");

    // Unchecking all three speeds checks every box again.
    QTest::newRow("last speed selects all") << 0x3F << QStringList{"c10", "c100", "c1000"}
                                            << QStringList{"c10", "c100", "c1000", "cHDX", "cFDX"};
    QTest::newRow("two of three speeds") << 0x3F << QStringList{"c10", "c1000"} << QStringList{"c100", "cHDX", "cFDX"};
    // Unchecking both duplex boxes leaves cHDX checked.
    QTest::newRow("FDX after HDX") << 0x3F << QStringList{"cHDX", "cFDX"}
                                   << QStringList{"c10", "c100", "c1000", "cHDX"};
    // Mask 0x15 shows only half duplex. Unchecking cHDX checks cFDX instead.
    QTest::newRow("HDX after FDX") << 0x15 << QStringList{"cHDX"} << QStringList{"c10", "c100", "c1000", "cFDX"};
}

void tst_IFaceForm::toggleRules()
{
    QFETCH(int, modeMask);
    QFETCH(QStringList, unchecks);
    QFETCH(QStringList, checked);
    Dorvix dev;
    dev.testState.iface[0].modeMask = quint8(modeMask);
    IFaceForm page(&dev, 0);
    page.loadSettings();
    for (const QString& name : unchecks)
        child<QCheckBox>(&page, qPrintable(name))->setChecked(false);
    QCOMPARE(checkedBoxes(&page), checked);
}

void tst_IFaceForm::countsEnableBoxes_data()
{
    QTest::addColumn<int>("vlanCount");
    QTest::addColumn<int>("mplsCount");
    QTest::addColumn<int>("vlanEnabled");
    QTest::addColumn<int>("mplsEnabled");

    QTest::newRow("none") << 0 << 0 << 0 << 0;
    QTest::newRow("one tag, two labels") << 1 << 2 << 1 << 2;
    QTest::newRow("all") << 3 << 3 << 3 << 3;
    QTest::newRow("beyond") << 4 << 200 << 3 << 3;
}

void tst_IFaceForm::countsEnableBoxes()
{
    QFETCH(int, vlanCount);
    QFETCH(int, mplsCount);
    QFETCH(int, vlanEnabled);
    QFETCH(int, mplsEnabled);
    Dorvix dev;
    // Page 1 is used so that the counts are read from testState.iface[1].
    IFaceForm page(&dev, 1);
    // Start from the opposite so every box has to change.
    dev.testState.iface[1].vlanCount = quint8(3 - qMin(vlanCount, 3));
    // For the "beyond" row the counts are 4 and 200; 3 - qMin(200, 3) gives 0, so the first load
    // starts with no boxes enabled.
    dev.testState.iface[1].mplsCount = quint8(3 - qMin(mplsCount, 3));
    page.loadSettings();
    dev.testState.iface[1].vlanCount = quint8(vlanCount);
    dev.testState.iface[1].mplsCount = quint8(mplsCount);
    page.loadSettings();
    // The spin box names are built per entry, for example "sTPID2" or "sTTL3". Entry i is enabled
    // only when i is within the count.
    for (int i = 1; i <= 3; ++i) {
        for (const char* kind : {"sTPID", "sPCP", "sVID"})
            QCOMPARE(child<QSpinBox>(&page, qPrintable(kind + QString::number(i)))->isEnabled(), i <= vlanEnabled);
        for (const char* kind : {"sValue", "sQoS", "sTTL"})
            QCOMPARE(child<QSpinBox>(&page, qPrintable(kind + QString::number(i)))->isEnabled(), i <= mplsEnabled);
    }
    // The user's count moves the enabled range the same way.
    child<QSpinBox>(&page, "sVLAN")->setValue(1);
    // After setting the VLAN count to 1 by hand, only entry 1 stays enabled.
    QVERIFY(child<QSpinBox>(&page, "sVID1")->isEnabled());
    QVERIFY(!child<QSpinBox>(&page, "sVID2")->isEnabled());
}

void tst_IFaceForm::addressTexts_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gate");
    QTest::addColumn<quint32>("ipStored");
    QTest::addColumn<quint32>("maskStored");
    QTest::addColumn<quint32>("gateStored");
    QTest::addColumn<QString>("macShown");
    QTest::addColumn<QString>("maskShown");

    // Record: 192.168.1.10 / 255.255.255.0 / 192.168.1.1, MAC 00:1b:19:aa:bb:cc.
    QTest::newRow("as loaded") << "00:1b:19:aa:bb:cc" << "192.168.001.010" << "255.255.255.000" << "192.168.001.001"
                               << 0xC0A8010Au << 0xFFFFFF00u << 0xC0A80101u << "00:1b:19:aa:bb:cc" << "255.255.255.000";
    // Valid plain IP, mask and gateway texts are stored as they were typed.
    QTest::newRow("new values") << "00:1b:19:aa:bb:cc" << "10.0.0.5" << "255.255.0.0" << "10.0.0.1" << 0x0A000005u
                                << 0xFFFF0000u << 0x0A000001u << "00:1b:19:aa:bb:cc" << "255.255.0.0";
    // Incomplete texts are not stored. Each field is refilled from the record, so the MAC and mask
    // shown afterwards are the loaded values.
    QTest::newRow("half typed restored") << "00:1b" << "10.0." << "255.255." << "" << 0xC0A8010Au << 0xFFFFFF00u
                                         << 0xC0A80101u << "00:1b:19:aa:bb:cc" << "255.255.255.000";
    QTest::newRow("non-contiguous mask refused") << "00:1b:19:aa:bb:cc" << "10.0.0.5" << "255.0.255.0" << "10.0.0.1"
                                                 << 0x0A000005u << 0xFFFFFF00u << 0x0A000001u << "00:1b:19:aa:bb:cc"
                                                 << "255.255.255.000";
    // A valid edited MAC address is left in the field but not stored.
    QTest::newRow("edited MAC not stored") << "02:00:00:00:00:01" << "192.168.1.10" << "255.255.255.0"
                                           << "192.168.1.1" << 0xC0A8010Au << 0xFFFFFF00u << 0xC0A80101u
                                           << "02:00:00:00:00:01" << "255.255.255.0";
}

void tst_IFaceForm::addressTexts()
{
    QFETCH(QString, mac);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gate);
    Dorvix dev;
    dev.testState.iface[0] = sampleRecord();
    IFaceForm page(&dev, 0);
    page.loadSettings();
    // Loaded addresses are shown with every octet padded to three digits.
    QCOMPARE(child<QLineEdit>(&page, "lMask")->text(), QStringLiteral("255.255.255.000"));
    child<QLineEdit>(&page, "lMAC")->setText(mac);
    child<QLineEdit>(&page, "lIP")->setText(ip);
    child<QLineEdit>(&page, "lMask")->setText(mask);
    child<QLineEdit>(&page, "lGate")->setText(gate);
    // Every row saves successfully; a text that is refused simply leaves its field in the record
    // as it was.
    QVERIFY(page.saveSettings());
    const IfaceSettings& r = dev.testState.iface[0];
    QTEST(quint32(r.ip), "ipStored");
    QTEST(quint32(r.mask), "maskStored");
    QTEST(quint32(r.gateway), "gateStored");
    // Whatever was typed into lMAC, the record keeps the sample's MAC.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.mac), 6).toHex(), QByteArray("001b19aabbcc"));
    QTEST(child<QLineEdit>(&page, "lMAC")->text(), "macShown");
    QTEST(child<QLineEdit>(&page, "lMask")->text(), "maskShown");
}

void tst_IFaceForm::dhcpShowsResult()
{
    Dorvix dev;
    dev.testState.iface[1] = sampleRecord();
    dev.testState.iface[1].dhcp = 1;
    // 0x0A000064 is 10.0.0.100. While the DHCP flag is set, the page shows this DHCP result rather
    // than the static 192.168.1.10.
    dev.dhcpIp[1] = 0x0A000064;
    dev.dhcpMask[1] = 0xFF000000;
    dev.dhcpGateway[1] = 0x0A000001;
    IFaceForm page(&dev, 1);
    page.loadSettings();
    QLineEdit* ip = child<QLineEdit>(&page, "lIP");
    QCOMPARE(ip->text(), QStringLiteral("010.000.000.100"));
    QCOMPARE(child<QLineEdit>(&page, "lMask")->text(), QStringLiteral("255.000.000.000"));
    // While DHCP is on, the IP field is disabled.
    QVERIFY(!ip->isEnabled());

    dev.dhcpIp[1] = 0x0A000065;
    // showDhcpResult reads the device's DHCP values again: 0x0A000065 is shown as 010.000.000.101.
    page.showDhcpResult();
    QCOMPARE(ip->text(), QStringLiteral("010.000.000.101"));

    // Unchecking cDHCP enables the field and shows the static address from the record again.
    child<QCheckBox>(&page, "cDHCP")->setChecked(false);
    QVERIFY(ip->isEnabled());
    QCOMPARE(ip->text(), QStringLiteral("192.168.001.010"));
    dev.dhcpIp[1] = 0x0A000066;
    // With DHCP off, a new DHCP result does not change the field.
    page.showDhcpResult();
    QCOMPARE(ip->text(), QStringLiteral("192.168.001.010"));
}

void tst_IFaceForm::rcPageLocksLinkAndTags()
{
    Dorvix dev;
    IFaceForm rc(&dev, IfaceRc);
    IFaceForm a(&dev, IfacePortA);
    for (const char* name : {"gLink", "gDuplex", "gVLAN", "gMPLS"}) {
        // On the RC page the link, duplex, VLAN and MPLS groups are disabled; on port A they are
        // enabled.
        QVERIFY2(!child<QGroupBox>(&rc, name)->isEnabled(), name);
        QVERIFY2(child<QGroupBox>(&a, name)->isEnabled(), name);
    }
    for (const char* name : {"cDHCP", "lMAC", "lIP", "lMask", "lGate"})
        QVERIFY2(child<QWidget>(&rc, name)->isEnabled(), name);
}

// ---- form -----------------------------------------------------------------

void tst_IFaceForm::requestIds_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("gsCfg");
    QTest::addColumn<quint32>("shownForm");

    // The read requests carry the interface in the top two bits: 0x0010 for A, 0x4010 for B and
    // 0x8010 for RC.
    const QList<int> readAll = {0x0010, 0x4010, 0x8010};
    // Only activate marks the form as the one on show and makes it visible. Reset sends the same
    // three reads, and a process switch sends nothing.
    QTest::newRow("activate") << "activate" << readAll << quint32(FormIface);
    QTest::newRow("Reset") << "bReset" << readAll << 0u;
    QTest::newRow("process switch") << "switch" << QList<int>{} << 0u;
}

void tst_IFaceForm::requestIds()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, gsCfg);
    QFETCH(quint32, shownForm);
    Dorvix dev;
    IfsetForm form(&dev);
    QSignalSpy cfg(&form, SIGNAL(gs_cfg(ushort)));
    QSignalSpy start(&form, SIGNAL(start_test(ushort)));
    if (action == QLatin1String("activate"))
        form.activate();
    else if (action == QLatin1String("switch"))
        form.switch_proc(1);
    else
        child<QPushButton>(&form, qPrintable(action))->click();
    QCOMPARE(ids(cfg), gsCfg);
    // None of these actions starts a test.
    QCOMPARE(start.count(), 0);
    QCOMPARE(dev.shownForm, shownForm);
    QCOMPARE(form.isVisible(), action == QLatin1String("activate"));
}

void tst_IFaceForm::apply_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<quint32>("stateA");
    QTest::addColumn<quint32>("stateB");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QList<int>>("gsCfg");
    QTest::addColumn<QStringList>("boxes");

    const QStringList none;
    // Apply requests carry bit 8 as well as the interface bits: 0x0110 for A, 0x4110 for B and
    // 0x8110 for RC.
    QTest::newRow("A idle") << 0 << 0u << 0u << 2 << QList<int>{0x0110} << none;
    // Port state 0x20 on A counts as busy. Nothing is sent, and a message box names the port.
    QTest::newRow("A busy") << 0 << 0x20u << 0u << 2 << QList<int>{}
                            << QStringList{"Port A is busy. Settings was not sent."};
    // Only the port of the tab on show is checked: with A busy, Apply on tab B still sends.
    QTest::newRow("B idle, A busy") << 1 << 0x20u << 0u << 2 << QList<int>{0x4110} << none;
    // Port state 0x200000 on B counts as busy. The row name calls it receiving.
    QTest::newRow("B receiving") << 1 << 0u << 0x200000u << 2 << QList<int>{}
                                 << QStringList{"Port B is busy. Settings was not sent."};
    // The RC settings are sent only when link type is 1, the COM port. With link type 2, TCP,
    // Apply is refused.
    QTest::newRow("RC over COM port") << 2 << 0u << 0u << 1 << QList<int>{0x8110} << none;
    QTest::newRow("RC over TCP") << 2 << 0u << 0u << 2 << QList<int>{}
                                 << QStringList{"Port RC is busy with remote control. Settings was not sent."};
}

void tst_IFaceForm::apply()
{
    QFETCH(int, tab);
    QFETCH(quint32, stateA);
    QFETCH(quint32, stateB);
    QFETCH(int, linkType);
    QFETCH(QList<int>, gsCfg);
    QFETCH(QStringList, boxes);
    Dorvix dev;
    dev.connected = 1;
    for (int i = 0; i < IfaceCount; ++i)
        dev.testState.iface[i] = sampleRecord();
    IfsetForm form(&dev);
    // Each page gets a settings answer first: applyNeedsRecordSinceConnect shows that Apply sends
    // nothing for a page without one.
    form.cfg_rcv(0x0010);
    form.cfg_rcv(0x0110);
    form.cfg_rcv(0x0210);
    // An edit on every page, shown or not.
    for (IFaceForm* page : pagesOf(&form))
        child<QSpinBox>(page, "sVLAN")->setValue(3);
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.linkType = quint32(linkType);
    child<QTabWidget>(&form, "tabWidget")->setCurrentIndex(tab);

    QSignalSpy cfg(&form, SIGNAL(gs_cfg(ushort)));
    // BoxCloser records the text and title of each message box it closes, so a refused Apply does
    // not block the test.
    BoxCloser closer;
    child<QPushButton>(&form, "bApply")->click();
    QCOMPARE(ids(cfg), gsCfg);
    QCOMPARE(closer.texts, boxes);
    if (!boxes.isEmpty())
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Interface settings")});
    // All three records take their widgets, whatever is sent.
    for (int i = 0; i < IfaceCount; ++i)
        QCOMPARE(int(dev.testState.iface[i].vlanCount), 3);
}

void tst_IFaceForm::applyNeedsRecordSinceConnect_data()
{
    // For example, 0x5 means pages A and RC received their answers.
    QTest::addColumn<int>("loadedPages"); // bit i: page i got its settings answer
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("gsCfg");
    QTest::addColumn<int>("storedRecords"); // bit i: record i took the page's widgets

    QTest::newRow("nothing loaded, tab A") << 0 << false << 0 << QList<int>{} << 0;
    QTest::newRow("nothing loaded, tab RC") << 0 << false << 2 << QList<int>{} << 0;
    QTest::newRow("A loaded, tab A") << 0x1 << false << 0 << QList<int>{0x0110} << 0x1;
    QTest::newRow("A loaded, tab RC") << 0x1 << false << 2 << QList<int>{} << 0x1;
    QTest::newRow("RC loaded, tab RC") << 0x4 << false << 2 << QList<int>{0x8110} << 0x4;
    // Going through a disconnected status update discards every page's loaded record, so after
    // reconnecting, Apply sends nothing and stores nothing.
    QTest::newRow("all loaded, then link lost") << 0x7 << true << 0 << QList<int>{} << 0;
}

void tst_IFaceForm::applyNeedsRecordSinceConnect()
{
    QFETCH(int, loadedPages);
    QFETCH(bool, linkLost);
    QFETCH(int, tab);
    QFETCH(QList<int>, gsCfg);
    QFETCH(int, storedRecords);
    Dorvix dev;
    dev.connected = 1;
    dev.linkType = 1;
    for (int i = 0; i < IfaceCount; ++i)
        dev.testState.iface[i] = sampleRecord();
    IfsetForm form(&dev);
    const QList<IFaceForm*> pages = pagesOf(&form);
    for (int i = 0; i < IfaceCount; ++i) {
        if (loadedPages & (1 << i)) {
            // The answer id carries the interface in its high byte: 0x0010 is A, 0x0110 is B and
            // 0x0210 is RC.
            form.cfg_rcv(ushort(0x0010 | (i << 8)));
            child<QSpinBox>(pages[i], "sMPLS")->setValue(3);
        }
    }
    if (linkLost) {
        dev.connected = 0;
        // status_upd sees the disconnection before the link returns, so the form has noticed the
        // loss by the time Apply is clicked.
        form.status_upd();
        dev.connected = 1;
    }
    child<QTabWidget>(&form, "tabWidget")->setCurrentIndex(tab);
    QSignalSpy cfg(&form, SIGNAL(gs_cfg(ushort)));
    BoxCloser closer;
    child<QPushButton>(&form, "bApply")->click();
    QCOMPARE(ids(cfg), gsCfg);
    // A refused Apply here never opens a message box; it simply sends nothing.
    QVERIFY(closer.texts.isEmpty());
    const QByteArray untouched = bytes(sampleRecord());
    for (int i = 0; i < IfaceCount; ++i) {
        if (storedRecords & (1 << i))
            QCOMPARE(int(dev.testState.iface[i].mplsCount), 3);
        else
            QCOMPARE(bytes(dev.testState.iface[i]).toHex(' '), untouched.toHex(' '));
    }
}

void tst_IFaceForm::answerRouting_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("shown"); // lIP of A, B, RC afterwards

    // Loaded: A 010.000.000.001, B by DHCP 010.001.001.002, RC 010.000.000.003.
    // Then every static address moves to 010.000.000.1x and every DHCP result to 010.002.002.x.
    const QString a = "010.000.000.001", b = "010.001.001.002", rc = "010.000.000.003";
    // A's static address is now 0x0A00000A, shown as 010.000.000.010.
    QTest::newRow("settings of A") << "cfg" << 0x0010 << QStringList{"010.000.000.010", b, rc};
    // B has DHCP on, so its answer shows the new DHCP result 0x0A020202, which is 010.002.002.002.
    QTest::newRow("settings of B") << "cfg" << 0x0110 << QStringList{a, "010.002.002.002", rc};
    // RC's new static address is 0x0A00000C, shown as 010.000.000.012.
    QTest::newRow("settings of RC") << "cfg" << 0x0210 << QStringList{a, b, "010.000.000.012"};
    // An index byte of 3 is handled like 2 and reloads the RC page.
    QTest::newRow("other index goes to RC") << "cfg" << 0x0310 << QStringList{a, b, "010.000.000.012"};
    // A DHCP result updates only the named page, and only while that page has DHCP on.
    QTest::newRow("DHCP result of B") << "res" << 0x0110 << QStringList{a, "010.002.002.002", rc};
    QTest::newRow("DHCP result of A, DHCP off") << "res" << 0x0010 << QStringList{a, b, rc};
    // Ids with another low byte, such as 0x11 for settings or 0x05 for results, are ignored.
    QTest::newRow("another test code") << "cfg" << 0x0111 << QStringList{a, b, rc};
    QTest::newRow("another test result") << "res" << 0x0105 << QStringList{a, b, rc};
}

void tst_IFaceForm::answerRouting()
{
    QFETCH(QString, slot);
    QFETCH(int, id);
    QFETCH(QStringList, shown);
    Dorvix dev;
    for (int i = 0; i < IfaceCount; ++i) {
        dev.testState.iface[i].ip = 0x0A000001u + quint32(i);
        dev.dhcpIp[i] = 0x0A010101u + quint32(i);
    }
    // Only B uses DHCP, so only B's page shows a DHCP result.
    dev.testState.iface[1].dhcp = 1;
    IfsetForm form(&dev);
    form.cfg_rcv(0x0010);
    form.cfg_rcv(0x0110);
    form.cfg_rcv(0x0210);
    for (int i = 0; i < IfaceCount; ++i) {
        // The record values change after the first load, so a page shows a new address only if the
        // routed call reloaded it.
        dev.testState.iface[i].ip = 0x0A00000Au + quint32(i);
        dev.dhcpIp[i] = 0x0A020201u + quint32(i);
    }
    if (slot == QLatin1String("cfg"))
        form.cfg_rcv(ushort(id));
    else
        form.res_rcv(ushort(id));
    QStringList texts;
    for (IFaceForm* page : pagesOf(&form))
        texts << child<QLineEdit>(page, "lIP")->text();
    QCOMPARE(texts, shown);
}

void tst_IFaceForm::statusEnabling_data()
{
    QTest::addColumn<int>("connected");
    QTest::addColumn<int>("modelB");
    QTest::addColumn<quint32>("stateA");
    QTest::addColumn<quint32>("stateB");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QList<bool>>("enabled"); // tabB, page A, page B, page RC

    // Over the COM link every page stays enabled. Over TCP (link type 2) the RC page is disabled.
    QTest::newRow("idle over COM") << 1 << 0 << 0u << 0u << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("over TCP") << 1 << 0 << 0u << 0u << 2 << QList<bool>{true, true, true, false};
    // Port state 0x80 on A disables page A. Bit 16 set on B (0x10000) disables page B.
    QTest::newRow("test on A") << 1 << 0 << 0x80u << 0u << 2 << QList<bool>{true, false, true, false};
    QTest::newRow("receiving on B") << 1 << 0 << 0u << 0x10000u << 1 << QList<bool>{true, true, false, true};
    // A single-port model disables the B tab itself.
    QTest::newRow("single-port model") << 1 << 1 << 0u << 0u << 1 << QList<bool>{false, true, true, true};
    // While not connected, status_upd changes no enabled state, whatever the port states say.
    QTest::newRow("not connected changes nothing") << 0 << 1 << 0x1u << 0x1u << 2 << QList<bool>{true, true, true, true};
}

void tst_IFaceForm::statusEnabling()
{
    QFETCH(int, connected);
    QFETCH(int, modelB);
    QFETCH(quint32, stateA);
    QFETCH(quint32, stateB);
    QFETCH(int, linkType);
    QFETCH(QList<bool>, enabled);
    Dorvix dev;
    dev.connected = quint8(connected);
    dev.modelB = quint8(modelB);
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.linkType = quint32(linkType);
    IfsetForm form(&dev);
    form.status_upd();
    const QList<IFaceForm*> pages = pagesOf(&form);
    const QList<bool> now = {ownEnabled(child<QWidget>(&form, "tabB")), ownEnabled(pages[0]), ownEnabled(pages[1]),
                             ownEnabled(pages[2])};
    QCOMPARE(now, enabled);
    // Apply and Reset stay enabled in every case; a busy port is reported only when Apply is
    // clicked.
    QVERIFY(child<QPushButton>(&form, "bApply")->isEnabled());
    QVERIFY(child<QPushButton>(&form, "bReset")->isEnabled());
}

void tst_IFaceForm::editApplyReadBack_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");

    QTest::newRow("port A") << "127.0.47.101" << 0;
    QTest::newRow("port B") << "127.0.47.102" << 1;
}

void tst_IFaceForm::editApplyReadBack()
{
    QFETCH(QString, address);
    QFETCH(int, index);
    // The rig connects the form over loopback at the row's address to the fake tester.
    FormRig<IfsetForm> rig(address);
    FakeDevice& fake = rig.tester.device();
    for (int i = 0; i < IfaceCount; ++i)
        fake.state.iface[i] = sampleRecord();
    // 0x7F002901 is 127.0.41.1. It gives the RC page an address different from pages A and B, so
    // the test can check that it was loaded separately.
    fake.state.iface[IfaceRc].ip = 0x7F002901;
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));

    // Activating sends the three read requests, and the tester's answers fill all three pages.
    rig.form->activate();
    QVERIFY(rig.settle());
    IFaceForm* page = pagesOf(rig.form)[index];
    // sVID1 shows 10, the VID from the sample's tci[0].
    QCOMPARE(child<QSpinBox>(page, "sVID1")->value(), 10);
    QCOMPARE(child<QLineEdit>(page, "lIP")->text(), QStringLiteral("192.168.001.010"));
    QCOMPARE(child<QLineEdit>(pagesOf(rig.form)[IfaceRc], "lIP")->text(), QStringLiteral("127.000.041.001"));

    // Starting from 0x3F, unchecking c1000 and cHDX leaves 10 full and 100 full, bits 1 and 3, so
    // the mask is 0x0A.
    child<QCheckBox>(page, "c1000")->setChecked(false);
    child<QCheckBox>(page, "cHDX")->setChecked(false);
    child<QSpinBox>(page, "sVLAN")->setValue(3);
    child<QSpinBox>(page, "sVID3")->setValue(300);
    child<QSpinBox>(page, "sPCP3")->setValue(5);
    // Only the label of MPLS entry 1 changes, so the QoS (2) and TTL (64) from the sample are sent
    // unchanged.
    child<QSpinBox>(page, "sValue1")->setValue(0xABCDE);
    child<QLineEdit>(page, "lIP")->setText(QStringLiteral("10.20.30.40"));
    child<QLineEdit>(page, "lMask")->setText(QStringLiteral("255.255.0.0"));
    // Apply sends only the interface of the tab on show.
    child<QTabWidget>(rig.form, "tabWidget")->setCurrentIndex(index);
    child<QPushButton>(rig.form, "bApply")->click();
    QVERIFY(rig.settle());

    const IfaceSettings& onTester = fake.state.iface[index];
    QCOMPARE(int(onTester.modeMask), 0x0A);
    QCOMPARE(int(onTester.vlanCount), 3);
    QCOMPARE(int(onTester.tci[2]), (5 << 13) | 300);
    QCOMPARE(quint32(onTester.mpls[0]), (0xABCDEu << 12) | (2u << 8) | 64u);
    QCOMPARE(quint32(onTester.ip), 0x0A141E28u);
    QCOMPARE(quint32(onTester.mask), 0xFFFF0000u);
    // The OAM mode has no widget on this page and reaches the tester as it was loaded.
    QCOMPARE(int(onTester.oamMode), int(OamActive));
    // Only the interface on show was written.
    QCOMPARE(bytes(fake.state.iface[1 - index]), bytes(sampleRecord()));

    // The tester changes its copy; Reset reads all three back.
    fake.state.iface[index].tci[0] = (1 << 13) | 77;
    // This edit is never sent, so Reset must replace it with the tester's value of 20.
    child<QSpinBox>(page, "sVID2")->setValue(99);
    child<QPushButton>(rig.form, "bReset")->click();
    QVERIFY(rig.settle());
    QCOMPARE(child<QSpinBox>(page, "sVID1")->value(), 77);
    // The tester's new tci[0], (1 << 13) | 77, shows as priority 1 and VID 77.
    QCOMPARE(child<QSpinBox>(page, "sPCP1")->value(), 1);
    QCOMPARE(child<QSpinBox>(page, "sVID2")->value(), 20);
    // The address applied before comes back from the tester, padded to three digits per octet.
    QCOMPARE(child<QLineEdit>(page, "lIP")->text(), QStringLiteral("010.020.030.040"));
    QCOMPARE(child<QLineEdit>(page, "lMask")->text(), QStringLiteral("255.255.000.000"));
}

void tst_IFaceForm::addressesFitWideFonts_data()
{
    QTest::addColumn<int>("points");
    // The font sizes range from small to large, to check that the fixed layout holds at each size.
    QTest::newRow("9 pt") << 9;
    QTest::newRow("12 pt") << 12;
    QTest::newRow("16 pt") << 16;
}

// The page's boxes sit at fixed places; whatever the font, an address stays
// readable whole and the boxes do not overlap.
void tst_IFaceForm::addressesFitWideFonts()
{
    QFETCH(int, points);
    Dorvix dev;
    IFaceForm page(&dev, 0);
    // As the font menu does it: a style sheet on a window above the page.
    QWidget window;
    // The style sheet is set on the parent window, so the page takes its font from an ancestor.
    page.setParent(&window);
    window.setStyleSheet(QStringLiteral("font: %1pt \"DejaVu Sans\";").arg(points));
    window.show();
    // Widget sizes and font metrics are known only once the window has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* ip = page.findChild<QLineEdit*>(QStringLiteral("lIP"));
    const int text = ip->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000"));
    QVERIFY2(ip->width() >= text, qPrintable(QStringLiteral("%1 < %2").arg(ip->width()).arg(text)));
    const QRect common = page.findChild<QGroupBox*>(QStringLiteral("groupBox_3"))->geometry();
    const QRect vlan = page.findChild<QGroupBox*>(QStringLiteral("gVLAN"))->geometry();
    const QRect mpls = page.findChild<QGroupBox*>(QStringLiteral("gMPLS"))->geometry();
    QVERIFY(!common.intersects(vlan) && !vlan.intersects(mpls));
    // The page's minimum width must reach past the right edge of the MPLS group, so nothing is
    // clipped.
    QVERIFY(page.minimumWidth() > mpls.right());
    // The page lives on the stack and was declared before the window, so the window is destroyed
    // first. Detaching the page here stops the window from deleting it as a child.
    page.setParent(nullptr);
}

QTEST_MAIN(tst_IFaceForm)
#include "tst_ifaceform.moc"
