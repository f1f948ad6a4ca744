// The protocol engine over the serial transport against the fake tester on a
// pseudo-terminal: whole frames with start byte and check byte both ways.
#include <QtTest>

#include "devpacket.h"
#include "dorvix.h"
#include "fakeptytester.h"
#include "oldproto.h"
#include "serial.h"
#include "testids.h"

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}

class tst_SerialLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qInstallMessageHandler(quiet); }
    void connectsAndPolls();
    void noiseAndBadFrames();
};

struct SerialRig {
    Dorvix dev;
    OldProto proto{&dev};
    Serial serial;
    FakePtyTester tester;
    SerialRig()
    {
        QObject::connect(&proto, SIGNAL(snd_pckt(QByteArray)), &serial, SLOT(snd_pckt(QByteArray)));
        QObject::connect(&serial, SIGNAL(pckt_rcv(QByteArray)), &proto, SLOT(pckt_rcv(QByteArray)));
        QObject::connect(&proto, SIGNAL(disc_port()), &serial, SLOT(disc_port()));
        QObject::connect(&serial, SIGNAL(port_conn(QString)), &proto, SLOT(port_conn(QString)));
        QObject::connect(&serial, SIGNAL(port_disc()), &proto, SLOT(port_disc()));
    }
};

void tst_SerialLink::connectsAndPolls()
{
    SerialRig rig;
    QVERIFY(rig.tester.isValid());
    QSignalSpy conn(&rig.proto, SIGNAL(qx_conn()));
    rig.serial.conn_port(rig.tester.slavePath());
    QVERIFY(conn.wait(3000));
    QCOMPARE(rig.dev.linkType, 1u);
    QCOMPARE(rig.dev.serialNumber, quint16(1234));
    // A COM link asks only for the status first.
    QCOMPARE(rig.tester.requests.size(), 1);
    QCOMPARE(quint8(rig.tester.requests[0][0]), DevPacket::RequestStart);

    QSignalSpy cfg(&rig.proto, SIGNAL(cfg_rcv(ushort)));
    rig.dev.testState.traffic[0].rate = 77;
    rig.proto.gs_cfg(TestTraffic | CfgWrite);
    QVERIFY(cfg.wait(3000));
    QCOMPARE(cfg[0][0].value<ushort>(), ushort(TestTraffic));
    QCOMPARE(rig.tester.device().state.traffic[0].rate, quint16(77));
    QCOMPARE(rig.tester.badFrames, 0);

    QSignalSpy disc(&rig.proto, SIGNAL(qx_disc()));
    rig.proto.disc_qx();
    QCOMPARE(disc.size(), 1);
    QCOMPARE(rig.dev.linkType, 0u);
}

void tst_SerialLink::noiseAndBadFrames()
{
    SerialRig rig;
    QVERIFY(rig.tester.isValid());
    rig.tester.noiseBeforeAnswer = QByteArray::fromHex("0024ff24013f");
    QSignalSpy conn(&rig.proto, SIGNAL(qx_conn()));
    rig.serial.conn_port(rig.tester.slavePath());
    QVERIFY(conn.wait(3000));

    // An answer with a broken check byte is never handed on; the engine keeps
    // waiting and the reply time-out would close the link.
    QSignalSpy status(&rig.proto, SIGNAL(status_upd()));
    rig.tester.corruptNextAnswer = true;
    rig.proto.upd_status();
    QTRY_COMPARE(rig.tester.requests.size(), 2);
    QVERIFY(!status.wait(300));
    QVERIFY(rig.proto.inFlight());
}

QTEST_GUILESS_MAIN(tst_SerialLink)
#include "tst_seriallink.moc"
