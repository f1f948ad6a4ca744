// The pieces every load-test form shares: rate entry, duration entry, time
// still to run, TestIds, button enabling and the start with its refusal.
#include <QtTest>
#include <QTableWidget>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <cstring>

#include "boxcloser.h"
#include "dorvix.h"
#include "formathelpers.h"
#include "loadkit.h"
#include "records.h"

namespace {

// Maps a row's test name to its rules. Any other name, "multi" included, gives the multistream
// rules.
const loadkit::StartRules& rulesNamed(const QString& name)
{
    if (name == QLatin1String("traffic"))
        return loadkit::Traffic;
    if (name == QLatin1String("jitter"))
        return loadkit::Jitter;
    if (name == QLatin1String("bert"))
        return loadkit::Bert;
    return loadkit::Multi;
}

// The units combo as the forms lay it out, limiting the rate on every change.
struct RateEntry {
    QComboBox units;
    QSpinBox rate;
    // The range starts at 1..9999. The connection is made after addItems(), so the index change
    // that adding the first item causes does not call limitRate().
    RateEntry()
    {
        units.addItems({QStringLiteral("%"), QStringLiteral("kbps"), QStringLiteral("Mbps")});
        rate.setRange(1, 9999);
        QObject::connect(&units, QOverload<int>::of(&QComboBox::currentIndexChanged),
                         [this](int index) { loadkit::limitRate(&rate, index); });
    }
};

} // namespace

class tst_LoadKit : public QObject
{
    Q_OBJECT
private slots:
    void unitCodes_data();
    void unitCodes();
    void rateEntry_data();
    void rateEntry();
    void loadText_data();
    void loadText();
    void duration_data();
    void duration();
    void keptDuration_data();
    void keptDuration();
    void estimate_data();
    void estimate();
    void ids_data();
    void ids();
    void buttons_data();
    void buttons();
    void start_data();
    void start();
    void multistreamAutoIp_data();
    void multistreamAutoIp();
};

// Unit codes map to combo indexes as 0→0, 2→1 and 3→2. Code 1 (bps) and unknown codes show as
// index 0, so storing them back gives 0: they do not round-trip.
void tst_LoadKit::unitCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::newRow("%") << 0 << 0 << 0;
    QTest::newRow("bps shows %, stored as %") << 1 << 0 << 0;
    QTest::newRow("kbps") << 2 << 1 << 2;
    QTest::newRow("Mbps") << 3 << 2 << 3;
    QTest::newRow("unknown code shows %") << 9 << 0 << 0;
}

void tst_LoadKit::unitCodes()
{
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(int, stored);
    QCOMPARE(loadkit::unitIndex(quint8(code)), index);
    QCOMPARE(int(loadkit::unitCode(index)), stored);
}

// Maximums by unit: % 100, kbps 9999, Mbps 1000. showRate() picks the index and clamps the rate. A
// unit change later clamps again: kbps 5000 becomes 100 under % and 1000 under Mbps. A stored 0
// shows as the minimum, 1.
void tst_LoadKit::rateEntry_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("newMaximum");
    QTest::newRow("% 150 shows the maximum") << 0 << 150 << 0 << 100 << 100 << 1 << 100 << 9999;
    QTest::newRow("kbps 5000 to %") << 2 << 5000 << 1 << 5000 << 9999 << 0 << 100 << 100;
    QTest::newRow("kbps 5000 to Mbps") << 2 << 5000 << 1 << 5000 << 9999 << 2 << 1000 << 1000;
    QTest::newRow("bps 50 as %") << 1 << 50 << 0 << 50 << 100 << 2 << 50 << 1000;
    QTest::newRow("Mbps 1000 to kbps") << 3 << 1000 << 2 << 1000 << 1000 << 1 << 1000 << 9999;
    QTest::newRow("rate 0 shows the minimum") << 0 << 0 << 0 << 1 << 100 << 0 << 1 << 100;
}

void tst_LoadKit::rateEntry()
{
    QFETCH(int, code);
    QFETCH(int, stored);
    QFETCH(int, shownIndex);
    QFETCH(int, shown);
    QFETCH(int, maximum);
    QFETCH(int, newIndex);
    QFETCH(int, after);
    QFETCH(int, newMaximum);

    RateEntry e;
    // Start from a state the stored unit must override.
    e.units.setCurrentIndex(1);
    e.rate.setValue(9999);
    loadkit::showRate(&e.units, &e.rate, quint8(code), quint16(stored));
    QCOMPARE(e.units.currentIndex(), shownIndex);
    QCOMPARE(e.rate.value(), shown);
    QCOMPARE(e.rate.maximum(), maximum);
    QCOMPARE(e.rate.minimum(), 1);

    // The change reaches limitRate() only through the connection. In the last row the new index
    // equals the current one, so no signal fires and the values set by showRate() must already
    // hold.
    e.units.setCurrentIndex(newIndex);
    QCOMPARE(e.rate.value(), after);
    QCOMPARE(e.rate.maximum(), newMaximum);
}

// The text is the rate, a space and the unit. Code 1 reads "%", as unitIndex() maps it.
void tst_LoadKit::loadText_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("%") << 100 << 0 << "100 %";
    QTest::newRow("bps reads %") << 7 << 1 << "7 %";
    QTest::newRow("kbps") << 5000 << 2 << "5000 kbps";
    QTest::newRow("Mbps") << 2 << 3 << "2 Mbps";
}

void tst_LoadKit::loadText()
{
    QFETCH(int, rate);
    QFETCH(int, code);
    QFETCH(QString, text);
    // A bare QObject serves as the form that loadText() takes.
    QObject form;
    QCOMPARE(loadkit::loadText(&form, quint16(rate), quint8(code)), text);
}

// A duration is kept only with exactly three fields of digits, hours up to 99, and minutes and
// seconds up to 59. Single digits such as "1:2:3" pass. Anything else snaps back to the held 3723
// s, which is 1·3600 + 2·60 + 3 = 01:02:03. The largest kept value, 99:59:59, reads as 359999 s.
void tst_LoadKit::duration_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<uint>("held");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<uint>("stored"); // readDuration of what is shown

    const uint held = 3723;
    const QString heldText = QStringLiteral("01:02:03");
    QTest::newRow("99:59:59 stays") << "99:59:59" << held << "99:59:59" << 359999u;
    QTest::newRow("1:2:3 stays") << "1:2:3" << held << "1:2:3" << 3723u;
    QTest::newRow("00:10:00 stays") << "00:10:00" << held << "00:10:00" << 600u;
    QTest::newRow("100:00:00") << "100:00:00" << held << heldText << held;
    QTest::newRow("00:60:00") << "00:60:00" << held << heldText << held;
    QTest::newRow("00:00:60") << "00:00:60" << held << heldText << held;
    QTest::newRow("two fields") << "10:00" << held << heldText << held;
    QTest::newRow("four fields") << "1:2:3:4" << held << heldText << held;
    QTest::newRow("empty") << "" << held << heldText << held;
    QTest::newRow("empty field") << ":00:00" << held << heldText << held;
    QTest::newRow("letter") << "a:00:00" << held << heldText << held;
    QTest::newRow("sign") << "-1:00:00" << held << heldText << held;
    QTest::newRow("blank") << " 1:00:00" << held << heldText << held;
    // A held duration that does not pass the check itself still ends the chain.
    QTest::newRow("held beyond 99 hours") << "x" << 360000u << "100:00:00" << 360000u;
}

void tst_LoadKit::duration()
{
    QFETCH(QString, typed);
    QFETCH(uint, held);
    QFETCH(QString, shown);
    QFETCH(uint, stored);

    QLineEdit edit;
    loadkit::showDuration(&edit, 42);
    QCOMPARE(edit.text(), QStringLiteral("00:00:42"));
    int changes = 0;
    // checkDuration() rewrites the text, which sends textChanged again and re-enters this handler.
    // The count stops the test if the rewriting never settles.
    QObject::connect(&edit, &QLineEdit::textChanged, [&](const QString&) {
        ++changes;
        QVERIFY(changes < 10);
        loadkit::checkDuration(&edit, held);
    });
    edit.setText(typed);
    QCOMPARE(edit.text(), shown);
    // isDuration() is true exactly when the typed text was left in place.
    QCOMPARE(loadkit::isDuration(typed), shown == typed);
    QCOMPARE(loadkit::readDuration(&edit), quint32(stored));
}

// A stored duration the field cannot carry back is stored again unchanged
// until the user edits the field; an edit stores what the field shows.
void tst_LoadKit::keptDuration_data()
{
    // Each row gives the widget, the stored seconds, what comes back with no edit, and what comes
    // back after the user sets 01:00:00.
    QTest::addColumn<bool>("timeEditor"); // QTimeEdit, else the hh:mm:ss line edit
    QTest::addColumn<uint>("stored");
    QTest::addColumn<uint>("untouched");  // stored back without an edit
    QTest::addColumn<uint>("edited");     // after the user sets 01:00:00

    QTest::newRow("line edit, short") << false << 3723u << 3723u << 3600u;
    QTest::newRow("line edit, 100 h") << false << 360000u << 360000u << 3600u;
    // hmsToSec reads hours as 16 bits: the text alone would come back as less.
    QTest::newRow("line edit, largest") << false << 0xFFFFFFFFu << 0xFFFFFFFFu << 3600u;
    QTest::newRow("time editor, short") << true << 3723u << 3723u << 3600u;
    // QTimeEdit cannot go past 23:59:59, so 86400 s and more show as that time with a tool tip.
    // readTime() still returns the stored value until the user edits.
    QTest::newRow("time editor, 23:59:59") << true << 86399u << 86399u << 3600u;
    QTest::newRow("time editor, one day") << true << 86400u << 86400u << 3600u;
    QTest::newRow("time editor, largest") << true << 0xFFFFFFFFu << 0xFFFFFFFFu << 3600u;
}

void tst_LoadKit::keptDuration()
{
    QFETCH(bool, timeEditor);
    QFETCH(uint, stored);
    QFETCH(uint, untouched);
    QFETCH(uint, edited);

    if (timeEditor) {
        QTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("HH:mm:ss"));
        loadkit::showTime(&edit, stored);
        // Values under a day show as that time of day. Larger ones show as 23:59:59.
        QCOMPARE(edit.time(), stored >= 86400u ? QTime(23, 59, 59) : QTime(0, 0, 0).addSecs(int(stored)));
        // Only a value the editor cannot show gets a tool tip.
        QCOMPARE(edit.toolTip().isEmpty(), stored < 86400u);
        QCOMPARE(loadkit::readTime(&edit, stored), quint32(untouched));
        // Shown again (a process switch back): still kept.
        loadkit::showTime(&edit, stored);
        QCOMPARE(loadkit::readTime(&edit, stored), quint32(untouched));
        // A user edit wins: it reads back as 3600 and clears the tool tip.
        edit.setTime(QTime(1, 0, 0));
        QCOMPARE(loadkit::readTime(&edit, stored), quint32(edited));
        QVERIFY(edit.toolTip().isEmpty());
    } else {
        QLineEdit edit;
        loadkit::showDuration(&edit, stored);
        // This overload takes the stored value, so an untouched field gives it back even when the
        // text alone would read as less.
        QCOMPARE(loadkit::readDuration(&edit, stored), quint32(untouched));
        edit.setText(QStringLiteral("01:00:00"));
        QCOMPARE(loadkit::readDuration(&edit, stored), quint32(edited));
    }
}

// Time left is duration + extra − elapsed, for example 10 + 2 − 3 = 9 → 00:00:09, and 7200 − 3600
// → 01:00:00. A zero duration is blank. Past the end the text is blank unless the overrun is
// within grace seconds, in which case it shows 00:00:00. With a grace of 0, 1 s over is already
// blank.
void tst_LoadKit::estimate_data()
{
    QTest::addColumn<uint>("duration");
    QTest::addColumn<uint>("extra");
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<int>("grace");
    QTest::addColumn<QString>("text");
    QTest::newRow("no duration") << 0u << 2u << 5u << 0 << "";
    QTest::newRow("learn and wait added") << 10u << 2u << 3u << 0 << "00:00:09";
    QTest::newRow("nothing left") << 10u << 2u << 12u << 0 << "00:00:00";
    QTest::newRow("past the end") << 10u << 2u << 13u << 0 << "";
    QTest::newRow("1 s late in grace") << 10u << 0u << 11u << 2 << "00:00:00";
    QTest::newRow("2 s late in grace") << 10u << 0u << 12u << 2 << "00:00:00";
    QTest::newRow("3 s late") << 10u << 0u << 13u << 2 << "";
    QTest::newRow("an hour") << 7200u << 0u << 3600u << 2 << "01:00:00";
}

void tst_LoadKit::estimate()
{
    QFETCH(uint, duration);
    QFETCH(uint, extra);
    QFETCH(uint, elapsed);
    QFETCH(int, grace);
    QFETCH(QString, text);
    QCOMPARE(loadkit::estimateText(duration, extra, elapsed, grace), text);
}

// The read id and the two-port start id share one value with high byte 0. The write id and the
// one-port start id add 0x0100. The stop id adds 0x0F00, except for bert, whose stop is its
// two-port start id.
void tst_LoadKit::ids_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("write");
    QTest::addColumn<int>("twoPort");
    QTest::addColumn<int>("onePort");
    QTest::addColumn<int>("stop");
    QTest::newRow("traffic") << "traffic" << 0x0005 << 0x0105 << 0x0005 << 0x0105 << 0x0F05;
    QTest::newRow("jitter") << "jitter" << 0x0007 << 0x0107 << 0x0007 << 0x0107 << 0x0F07;
    QTest::newRow("bert stops like A->B") << "bert" << 0x0008 << 0x0108 << 0x0008 << 0x0108 << 0x0008;
    QTest::newRow("multistream") << "multi" << 0x000B << 0x010B << 0x000B << 0x010B << 0x0F0B;
}

void tst_LoadKit::ids()
{
    QFETCH(QString, test);
    QFETCH(int, read);
    QFETCH(int, write);
    QFETCH(int, twoPort);
    QFETCH(int, onePort);
    QFETCH(int, stop);
    const loadkit::StartRules& rules = rulesNamed(test);
    QCOMPARE(int(loadkit::readId(rules)), read);
    QCOMPARE(int(loadkit::writeId(rules)), write);
    QCOMPARE(int(loadkit::startId(rules, false)), twoPort);
    QCOMPARE(int(loadkit::startId(rules, true)), onePort);
    QCOMPARE(int(loadkit::stopId(rules)), stop);
}

// As the row names say, 1u << 5 marks a traffic run, 1u << 21 traffic receiving only, 1u << 7 a
// jitter run, 1u << 8 bert and 1u << 11 multistream. Stop is on, and Apply off, only while the
// shown port runs this test. A busy other port turns off only the two-port start. The single-port
// model turns off both starts, except bert's one-port start.
void tst_LoadKit::buttons_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("process");
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<bool>("twoPort");
    QTest::addColumn<bool>("onePort");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("apply");

    QTest::newRow("idle") << "traffic" << 0 << 0u << 0u << false << true << true << false << true;
    QTest::newRow("traffic runs") << "traffic" << 0 << (1u << 5) << 0u << false << false << false << true << false;
    QTest::newRow("traffic receives only") << "traffic" << 0 << (1u << 21) << 0u << false << false << false
                                           << false << true;
    QTest::newRow("another test on the port") << "traffic" << 0 << (1u << 7) << 0u << false << false << false
                                              << false << true;
    QTest::newRow("other port busy") << "jitter" << 0 << 0u << (1u << 7) << false << false << true << false
                                     << true;
    QTest::newRow("process B runs jitter") << "jitter" << 1 << 0u << (1u << 7) << false << false << false
                                           << true << false;
    QTest::newRow("process B, A busy") << "jitter" << 1 << (1u << 5) << 0u << false << false << true << false
                                       << true;
    QTest::newRow("single-port model") << "traffic" << 0 << 0u << 0u << true << false << false << false << true;
    QTest::newRow("single-port model runs") << "multi" << 0 << (1u << 11) << 0u << true << false << false
                                            << true << false;
    QTest::newRow("bert A->A on the single-port model") << "bert" << 0 << 0u << 0u << true << false << true
                                                        << false << true;
    QTest::newRow("bert runs") << "bert" << 0 << (1u << 8) << 0u << true << false << false << true << false;
}

void tst_LoadKit::buttons()
{
    QFETCH(QString, test);
    QFETCH(int, process);
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(bool, twoPort);
    QFETCH(bool, onePort);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    Dorvix dev;
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.modelB = modelB ? 1 : 0;
    const loadkit::StartRules& rules = rulesNamed(test);
    const loadkit::ButtonStates s = loadkit::buttonStates(&dev, rules, quint8(process));
    QCOMPARE(s.startTwoPort, twoPort);
    QCOMPARE(s.startOnePort, onePort);
    QCOMPARE(s.stop, stop);
    QCOMPARE(s.apply, apply);

    QPushButton xx, xy, bStop, bApply;
    // The buttons are passed in the order xx, xy, stop, apply. xx takes the one-port state and xy
    // the two-port state.
    loadkit::enableButtons(&dev, rules, quint8(process), &xx, &xy, &bStop, &bApply);
    QCOMPARE(xy.isEnabled(), twoPort);
    QCOMPARE(xx.isEnabled(), onePort);
    QCOMPARE(bStop.isEnabled(), stop);
    QCOMPARE(bApply.isEnabled(), apply);
}

// start() returns the id to send, or −1 when refused with a box. When apply is given, it runs once
// before check. check reads the flag after apply has changed it. A two-port start never checks
// Auto IP. With neither apply nor check, bert starts even with the flag set.
void tst_LoadKit::start_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("onePort");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("withApply");
    QTest::addColumn<bool>("withCheck");
    QTest::addColumn<bool>("flagBefore"); // Auto IP before apply runs
    QTest::addColumn<bool>("flagAfter");  // ... and after (apply stores the editor)
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("box");

    const QString aa = autoIpTopologyError(false);
    const QString bb = autoIpTopologyError(true);
    QTest::newRow("A->B ignores Auto IP") << "traffic" << false << 0 << true << true << true << true << 0x0005
                                          << "";
    QTest::newRow("A->A") << "traffic" << true << 0 << true << true << false << false << 0x0105 << "";
    QTest::newRow("A->A refused") << "traffic" << true << 0 << true << true << true << true << -1 << aa;
    QTest::newRow("B->B refused") << "jitter" << true << 1 << true << true << true << true << -1 << bb;
    QTest::newRow("flag read after apply") << "jitter" << true << 0 << true << true << false << true << -1 << aa;
    QTest::newRow("flag cleared by apply") << "multi" << true << 1 << true << true << true << false << 0x010B
                                           << "";
    QTest::newRow("bert neither stores nor checks") << "bert" << true << 0 << false << false << true << true
                                                    << 0x0108 << "";
}

void tst_LoadKit::start()
{
    QFETCH(QString, test);
    QFETCH(bool, onePort);
    QFETCH(int, process);
    QFETCH(bool, withApply);
    QFETCH(bool, withCheck);
    QFETCH(bool, flagBefore);
    QFETCH(bool, flagAfter);
    QFETCH(int, id);
    QFETCH(QString, box);

    QWidget form;
    BoxCloser closer;
    // The flag is captured by reference, so apply changes what check then returns. Either function
    // stays empty when its column is false.
    bool flag = flagBefore;
    int applied = 0;
    std::function<void()> apply;
    if (withApply)
        apply = [&] {
            ++applied;
            flag = flagAfter;
        };
    std::function<bool()> check;
    if (withCheck)
        check = [&] { return flag; };

    QCOMPARE(loadkit::start(&form, rulesNamed(test), onePort, quint8(process), apply, check), id);
    QCOMPARE(applied, withApply ? 1 : 0);
    if (box.isEmpty()) {
        QVERIFY(closer.texts.isEmpty());
    } else {
        // A refusal opens exactly one box, titled "Error", carrying the port's topology text.
        QCOMPARE(closer.texts, QStringList{box});
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Error")});
    }
}

// A refusal needs one stream that is both active and set to Auto IP. Auto IP on an inactive stream
// does not count.
void tst_LoadKit::multistreamAutoIp_data()
{
    QTest::addColumn<int>("activeStream"); // -1: none
    QTest::addColumn<int>("autoIpStream"); // -1: none
    QTest::addColumn<bool>("refused");
    QTest::newRow("no stream active") << -1 << 3 << false;
    QTest::newRow("Auto IP on an inactive stream") << 0 << 3 << false;
    QTest::newRow("active stream without Auto IP") << 3 << -1 << false;
    QTest::newRow("active stream with Auto IP") << 9 << 9 << true;
}

void tst_LoadKit::multistreamAutoIp()
{
    QFETCH(int, activeStream);
    QFETCH(int, autoIpStream);
    QFETCH(bool, refused);
    MultiSettings m;
    // Zeroing the settings leaves every stream inactive with Auto IP off, so only the streams the
    // row sets count.
    std::memset(&m, 0, sizeof(m));
    if (activeStream >= 0)
        m.streams[activeStream].active = 1;
    if (autoIpStream >= 0)
        m.streams[autoIpStream].frameHeader.autoIpDst = 1;
    QCOMPARE(loadkit::anyActiveAutoIp(m), refused);
}

QTEST_MAIN(tst_LoadKit)
#include "tst_loadkit.moc"
