/*
 * Checks crc8 against fixed byte strings. It then builds a full status-request frame and checks
 * its CRC byte, its TCP wire slice, and the DevPacket constants that place the CRC right after the
 * fields.
 */
#include <QtTest>

#include "crc8.h"
#include "devpacket.h"

class tst_Crc8 : public QObject
{
    Q_OBJECT
private slots:
    void checkValues_data();
    void checkValues();
    void statusRequestFrame();
};

void tst_Crc8::checkValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("crc");
    QTest::newRow("digits 1..9") << QByteArray("123456789") << 0xA1;
    QTest::newRow("empty") << QByteArray() << 0x00;
    QTest::newRow("byte 01") << QByteArray::fromHex("01") << 0x5E;
    QTest::newRow("byte 80") << QByteArray::fromHex("80") << 0x8C;
    QTest::newRow("byte ff") << QByteArray::fromHex("ff") << 0x35;
    // Appending a message's own CRC gives 0: the property a receiver checks.
    QTest::newRow("digits and crc") << QByteArray("123456789\xA1") << 0x00;
}

void tst_Crc8::checkValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, crc);
    // The QByteArray bytes are reinterpreted as unsigned for crc8, and the 8-bit result is widened
    // to int to match the column type.
    QCOMPARE(int(crc8(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size())), crc);
}

// A status request: start byte, command 0, 260 zero field bytes, then the CRC;
// over TCP only bytes 1..261 go on the wire.
void tst_Crc8::statusRequestFrame()
{
    QByteArray frame(DevPacket::Size, '\0');
    frame[0] = char(DevPacket::RequestStart);
    frame[1] = char(CmdStatus);
    // The CRC covers CrcSpan bytes from index 0, so the start byte is included even though it is
    // left out of the TCP slice.
    frame[DevPacket::CrcPos] = char(crc8(reinterpret_cast<const unsigned char*>(frame.constData()), DevPacket::CrcSpan));
    QCOMPARE(quint8(frame[DevPacket::CrcPos]), quint8(0x49));
    const QByteArray wire = frame.mid(1, DevPacket::TcpSize);
    QCOMPARE(wire.size(), 261);
    QCOMPARE(wire, QByteArray(261, '\0'));
    QCOMPARE(DevPacket::Size, 263);
    // The fields must end exactly at the CRC byte, with no gap between them.
    QCOMPARE(DevPacket::FieldsPos + DevPacket::FieldsSize, DevPacket::CrcPos);
}

QTEST_APPLESS_MAIN(tst_Crc8)
#include "tst_crc8.moc"
