/*
 * Computes the packet CRC-8 a byte at a time from a 256-entry table built at compile time, where
 * each entry is the CRC of its index byte, so one lookup per byte replaces eight bit steps.
 */
#include "crc8.h"

namespace {

struct Crc8Table {
    unsigned char v[256];
    constexpr Crc8Table() : v() {
        for (int i = 0; i < 256; ++i) {
            unsigned char c = static_cast<unsigned char>(i);
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? static_cast<unsigned char>((c >> 1) ^ 0x8C) : static_cast<unsigned char>(c >> 1);
            v[i] = c;
        }
    }
};

constexpr Crc8Table table;
static_assert(table.v[1] == 0x5E, "table entry 1 is the CRC of the byte 0x01");

} // namespace

unsigned char crc8(const unsigned char* data, int length)
{
    unsigned char crc = 0;
    for (int i = 0; i < length; ++i)
        crc = table.v[crc ^ data[i]];
    return crc;
}
