/*
 * Splits a combined update file into its CPU image, FPGA image and file-system files. Parsing
 * checks every announced length against the content before copying anything, walking the directory
 * twice: once to add up the file sizes, once to slice out each file. The output is written only
 * when every check passes.
 */
#include "updatefile.h"

#include <cstring>

namespace {

// Reads a little-endian u32 at pos; the caller must already know that four bytes exist there. For
// example, bytes 01 02 00 00 give 513.
quint32 u32At(const QByteArray& bytes, qint64 pos)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + pos;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

} // namespace

bool parseUpdateFile(const QByteArray& content, UpdateFile* out)
{
    using namespace updatefile;
    const qint64 total = content.size();
    if (total < HeaderSize)
        return false;
    const quint64 fpgaLength = u32At(content, 0);
    const quint64 cpuLength = u32At(content, 4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(content.constData());
    const quint64 count = quint64(bytes[16]) | quint64(bytes[17]) << 8;
    // An empty image would erase the tester's memory and write nothing back.
    if (fpgaLength == 0 || cpuLength == 0)
        return false;

    // Every sum below is at most 128 + 2 * 0xFFFFFFFF + 32 * 0xFFFF plus
    // 0xFFFF sizes of 0xFFFFFFFF each: far below 2^64.
    const quint64 cpuPos = HeaderSize;
    const quint64 fpgaPos = cpuPos + cpuLength;
    const quint64 dirPos = fpgaPos + fpgaLength;
    const quint64 dataPos = dirPos + quint64(EntrySize) * count;
    // The directory must fit before the loop below reads sizes from it.
    if (dataPos > quint64(total))
        return false;
    quint64 dataEnd = dataPos;
    for (quint64 i = 0; i < count; ++i)
        dataEnd += u32At(content, qint64(dirPos + i * EntrySize + 4));
    if (dataEnd > quint64(total))
        return false;

    UpdateFile file;
    file.cpu = content.mid(int(cpuPos), int(cpuLength));
    file.fpga = content.mid(int(fpgaPos), int(fpgaLength));
    quint64 pos = dataPos;
    for (quint64 i = 0; i < count; ++i) {
        const qint64 entry = qint64(dirPos + i * EntrySize);
        const quint32 size = u32At(content, entry + 4);
        const char* name = content.constData() + entry + 8;
        const void* zero = std::memchr(name, 0, NameSize);
        // A name with no zero byte takes all 24 bytes.
        const int nameLength = zero ? int(static_cast<const char*>(zero) - name) : NameSize;
        FsFile f;
        f.name = QString::fromUtf8(name, nameLength);
        // Files lie back to back in directory order, so pos advances by each size.
        f.data = content.mid(int(pos), int(size));
        file.files << f;
        pos += size;
    }
    *out = file;
    return true;
}
