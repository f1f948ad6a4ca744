#ifndef SCREENIMAGE_H
#define SCREENIMAGE_H

#include <QByteArray>
#include <QImage>

// Repaints the tester's 320 x 240 screen from its pixel bytes (one byte per
// pixel, row by row from the top left). Bytes missing at the end stay black.
void paintScreenImage(const QByteArray& pixels, QImage& image);

#endif // SCREENIMAGE_H
