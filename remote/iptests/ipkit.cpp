/*
 * Converts host names between QString and fixed-size 8-bit records in the local encoding: hostText
 * stops at the first NUL or record end, storeHost writes a zero-padded copy.
 */
#include "ipkit.h"


#include <cstring>

namespace ipkit {

QString hostText(const char* bytes, int size)
{
    int length = 0;
    while (length < size && bytes[length] != '\0')
        ++length;
    return QString::fromLocal8Bit(bytes, length);
}

void storeHost(const QString& text, char* bytes, int size)
{
    if (size <= 0)
        return;
    QString kept = text;
    QByteArray encoded = kept.toLocal8Bit();
    // Drops one character at a time and encodes again until one byte is left for the NUL.
    while (encoded.size() > size - 1) {
        kept.chop(1);
        encoded = kept.toLocal8Bit();
    }
    std::memset(bytes, 0, size_t(size));
    std::memcpy(bytes, encoded.constData(), size_t(encoded.size()));
}

} // namespace ipkit
