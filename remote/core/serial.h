#ifndef SERIAL_H
#define SERIAL_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include "qxserialport.h"

class QTimer;

// The tester link over a serial port: whole 263-byte frames at 500000 baud,
// answers found in the byte stream by their start byte and crc8.
class Serial : public QObject
{
    Q_OBJECT
public:
    explicit Serial(QObject* parent = nullptr);
    ~Serial() override;

    // Names of the serial ports that can be opened now, as conn_port takes them.
    static QStringList listPorts();

signals:
    void port_conn(QString deviceName);
    void port_disc();
    void pckt_rcv(QByteArray packet);

public slots:
    void conn_port(QString name);
    void disc_port();
    void snd_pckt(QByteArray packet);

private slots:
    void tmrTimeout();

private:
    quint8 isOpen;
    QTimer* pollTimer;
    QByteArray rxBuffer;
    qx::SerialHandle handle;
};

#endif // SERIAL_H
