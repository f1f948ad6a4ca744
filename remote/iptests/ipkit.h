#ifndef IPKIT_H
#define IPKIT_H

// What the ping/trace/DNS form and the PTP form share: host names kept in
// fixed 8-bit records.

#include <QString>
#include <QStringList>


namespace ipkit {

// The text of a NUL-terminated 8-bit host name of at most size bytes (no NUL
// within them: all size bytes), in the local 8-bit encoding.
QString hostText(const char* bytes, int size);
// Stores text NUL-terminated into size bytes in the encoding hostText reads;
// a text too long loses whole characters from its end, never half of one.
void storeHost(const QString& text, char* bytes, int size);

} // namespace ipkit

#endif // IPKIT_H
