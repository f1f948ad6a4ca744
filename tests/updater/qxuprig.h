#ifndef QXUPRIG_H
#define QXUPRIG_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "comport.h"
#include "updatefile.h"

// Shared pieces of qxup's tests: short waits for the pseudo-terminal, and
// update files built from their parts.
namespace qxuprig {

// A pty answers at once: a 200 ms answer wait is ample and keeps the retry
// tests short; a late answer comes after 300 ms, in the middle of the next
// attempt's wait.
inline LinkTiming quickTiming()
{
    LinkTiming t;
    t.readMs = 200;
    t.cpuErasePauseMs = 5;
    t.eraseDeadlineMs = 400;
    return t;
}
constexpr int LateMs = 300;

// Bytes 0, 1, 2, ... with a seed, never two images alike.
inline QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + seed * 31 + (i >> 8)) & 0xFF);
    return b;
}

inline void putU32(QByteArray* b, int pos, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[pos + i] = char(v >> (8 * i));
}

// A combined update file: header, CPU image, FPGA image, directory, data.
// The sizes written into the header and directory may be overridden.
struct UpdateParts {
    QByteArray cpu;
    QByteArray fpga;
    QList<QPair<QByteArray, QByteArray>> files;   // raw 24-byte-field name, data
    qint64 fpgaLength = -1;       // header's A, when not the image's size
    qint64 cpuLength = -1;        // header's B
    int count = -1;               // header's n
    QList<qint64> sizes;          // directory sizes, when not the data's
};

inline QByteArray buildUpdateFile(const UpdateParts& p)
{
    QByteArray out(updatefile::HeaderSize, '\0');
    putU32(&out, 0, quint32(p.fpgaLength >= 0 ? p.fpgaLength : p.fpga.size()));
    putU32(&out, 4, quint32(p.cpuLength >= 0 ? p.cpuLength : p.cpu.size()));
    const int n = p.count >= 0 ? p.count : p.files.size();
    out[16] = char(n & 0xFF);
    out[17] = char(n >> 8);
    out += p.cpu;
    out += p.fpga;
    for (int i = 0; i < p.files.size(); ++i) {
        QByteArray entry(updatefile::EntrySize, '\0');
        putU32(&entry, 0, 0xA5A5A5A5u);
        putU32(&entry, 4, quint32(i < p.sizes.size() ? p.sizes.at(i) : p.files.at(i).second.size()));
        const QByteArray name = p.files.at(i).first.left(updatefile::NameSize);
        entry.replace(8, name.size(), name);
        out += entry;
    }
    for (const auto& f : p.files)
        out += f.second;
    return out;
}

// The update file that "fake_qxup --sample FILE" writes, to try "Flash ROM"
// on the fake tester: small images that say what they are, and one file of
// each type the tester knows (plain, icon, language).
inline UpdateParts sampleParts()
{
    UpdateParts p;
    p.cpu = QByteArray("qxup sample CPU image\n") + pattern(3000, 21);
    p.fpga = QByteArray("qxup sample FPGA image\n") + pattern(5000, 22);
    p.files << qMakePair(QByteArray("readme.txt"),
                         QByteArray("A file system file from the sample update of fake_qxup.\n"));
    p.files << qMakePair(QByteArray("logo.ico"), pattern(600, 23));
    p.files << qMakePair(QByteArray("ru.loc"), QByteArray("qxup sample language file\n"));
    return p;
}

} // namespace qxuprig

#endif // QXUPRIG_H
