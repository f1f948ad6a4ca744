#ifndef IPKIT_H
#define IPKIT_H

// What the ping/trace/DNS form and the PTP form share: host names kept in
// fixed 8-bit records, and tables that show all their rows and columns at
// the font in use.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

class QLineEdit;
class QTableWidget;

namespace ipkit {

// The text of a NUL-terminated 8-bit host name of at most size bytes (no NUL
// within them: all size bytes), in the local 8-bit encoding.
QString hostText(const char* bytes, int size);
// Stores text NUL-terminated into size bytes in the encoding hostText reads;
// a text too long loses whole characters from its end, never half of one.
void storeHost(const QString& text, char* bytes, int size);

// Rows at least 17 px and as high as the font needs; each column at least as
// wide as its header and its widest text (widest[i], when given; iconColumn
// also holds a small icon); the table takes exactly the size that shows all of them.
void fitTable(QTableWidget* table, const QStringList& widest, int iconColumn = -1);

// A line edit at least wide enough to show the widest of samples whole at
// its font, frame and margins included; it may still grow with its layout.
void fitEdit(QLineEdit* edit, const QStringList& samples);
// The widest text a value of this shape can take at the font: every '0' of
// pattern replaced by the widest of digits ("0123456789abcdef" for hex).
QString widestOf(const QFontMetrics& fm, const QString& pattern,
                 const QString& digits = QStringLiteral("0123456789"));

} // namespace ipkit

#endif // IPKIT_H
