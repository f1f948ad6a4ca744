#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair for serial tests. The code under test opens the slave
// by its path as if it were a serial port; the test plays the tester on the
// master descriptor. The pair keeps a slave descriptor of its own so that the
// terminal stays up while the port under test opens and closes, and so that
// the test can look at the line settings and at the port's input queue.
class PtyPair
{
public:
    PtyPair();   // both ends raw; isValid() tells whether it worked
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return m_master >= 0 && m_slave >= 0; }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }
    int slaveFd() const { return m_slave; }

    // Bytes that have reached the port's input queue and are not yet read.
    int slaveQueued() const;

    // The tester writes to the port and returns once all of the bytes wait in
    // the port's input queue (false after timeoutMs), so a reader that runs
    // only from the event loop sees them all at its next poll.
    bool testerWrite(const QByteArray& data, int timeoutMs = 5000);
    // The tester reads n bytes that the port wrote; fewer after timeoutMs.
    QByteArray testerRead(int n, int timeoutMs = 5000);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

#endif // PTYPAIR_H
