#ifndef FAKEQXUP_H
#define FAKEQXUP_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

#include "ptypair.h"

// The tester as qxup sees it, on a pseudo-terminal: qxup opens devicePath()
// as its serial port. It answers every command of the updater (status, set
// mode, the erases and their progress, write starts, image and file blocks,
// file-system preparation, file creation, serial number) and keeps what it
// was sent, so a test can compare the written images and files byte for byte.
// It runs on a thread of its own: qxup blocks its own thread while it waits.
// Faults make it misbehave on chosen answers.
class FakeQxup
{
public:
    enum class Fault {
        Drop,        // no answer at all
        BadCrc,      // the check byte is wrong
        WrongStart,  // the start byte is 0x40 instead of '$'
        Short,       // one byte is missing
        Late,        // the answer comes after lateMs, with the next one behind it
        Ready,       // "ready" in place of the next offset
        WrongOffset, // a next offset one block too far, without "ready"
        Refuse,      // a create-file answer without "OK"
    };

    struct Request {
        unsigned char command;
        quint32 value;
        QByteArray data;   // the 256 data bytes
    };
    struct File {
        QString name;       // as sent (UTF-8 decoded)
        QByteArray rawName; // the bytes of the name field up to the first zero
        unsigned char type;
        quint32 size;
        QByteArray data;    // whole blocks as written, padding included
    };

    FakeQxup();
    ~FakeQxup();
    FakeQxup(const FakeQxup&) = delete;
    FakeQxup& operator=(const FakeQxup&) = delete;

    bool isValid() const { return pty.isValid(); }
    QString devicePath() const { return pty.slavePath(); }

    // Set-up; call before qxup talks to it.
    void setVersions(signed char c0, signed char c1, signed char c2, signed char f0, signed char f1, signed char f2);
    void setSerial(quint16 serial);
    void setOldFirmware(bool old);
    void setEraseQueries(int clrAnswers);   // "Clr.." answers before "ClrOK"; -1: for ever
    void setLateMs(int ms);
    // The fault hits `count` answers to `command` (-1: any) after `skip` of them.
    void addFault(Fault fault, int command = -1, int count = 1, int skip = 0);

    // What it was sent and holds now.
    QList<Request> requests() const;
    QList<unsigned char> commands() const;
    int count(unsigned char command) const;
    QByteArray fpgaImage() const;   // whole blocks as written
    QByteArray cpuImage() const;
    quint32 fpgaLength() const;
    quint32 cpuLength() const;
    QList<File> files() const;
    quint16 serial() const;
    QList<quint32> modes() const;
    void clearLog();

private:
    struct FaultRule {
        Fault fault;
        int command;
        int count;
        int skip;
    };

    void run();
    void readAvailable(int timeoutMs);
    void process(const QByteArray& frame, QByteArray* out);
    QByteArray answer(const Request& request, bool* drop);
    bool takeFault(int command, Fault* fault);
    void writeAll(const QByteArray& bytes);
    static void store(QByteArray* image, quint32 offset, const QByteArray& block);

    PtyPair pty;
    mutable std::mutex mutex;
    std::atomic<bool> stopping{false};
    std::thread worker;
    QByteArray rx;

    // Under `mutex`.
    signed char cpu[3] = {1, 17, 3};
    signed char fpga[3] = {2, 5, 9};
    quint16 serialNumber = 1234;
    bool oldFirmware = false;
    int eraseQueries = 2;
    int clrLeft = 0;
    int lateMs = 0;
    QList<FaultRule> faults;
    QList<Request> log;
    QByteArray fpgaBytes, cpuBytes;
    quint32 fpgaLen = 0, cpuLen = 0;
    QList<File> fileList;
    QList<quint32> modeLog;
};

#endif // FAKEQXUP_H
