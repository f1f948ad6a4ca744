#ifndef CRC8_H
#define CRC8_H

// CRC-8 of the tester's packet frame (1-Wire CRC-8: reflected polynomial 0x8C,
// initial value 0, no final XOR). Qt-free: the updater compiles this same source.
unsigned char crc8(const unsigned char* data, int length);

#endif // CRC8_H
