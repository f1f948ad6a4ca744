#ifndef UPDATEFILE_H
#define UPDATEFILE_H

#include <QByteArray>
#include <QList>
#include <QString>

// One file for the tester's file system: its name there (no folders) and its
// bytes; the size sent is data.size().
struct FsFile {
    QString name;
    QByteArray data;
};

// The parts of a combined update file ("*.qxup"):
//   0    u32 FPGA image length A     4   u32 CPU image length B
//   16   u16 file count n            (other header bytes up to 128 unused)
//   128  CPU image (B bytes), then the FPGA image (A bytes), then n directory
//        entries of 32 bytes (u32 unused, u32 size, 24-byte UTF-8 name ended
//        by the first zero byte), then each file's bytes in directory order.
struct UpdateFile {
    QByteArray cpu;
    QByteArray fpga;
    QList<FsFile> files;
};

namespace updatefile {
constexpr int HeaderSize = 128;
constexpr int EntrySize = 32;
constexpr int NameSize = 24;
}

// False when the content is not a usable update file: an image is empty, or
// the header and directory announce more than the content holds (the sizes
// are added in 64 bits, so no size can wrap the sum). Bytes after the last
// file are ignored.
bool parseUpdateFile(const QByteArray& content, UpdateFile* out);

#endif // UPDATEFILE_H
