/*
 * Turns one byte per pixel into a 320 x 240 RGB888 image, reallocating the image only when its
 * size or format differs, so repeated frames reuse the same buffer.
 */
#include "screenimage.h"

#include "formathelpers.h"

void paintScreenImage(const QByteArray& pixels, QImage& image)
{
    constexpr int width = 320;
    constexpr int height = 240;
    if (image.size() != QSize(width, height) || image.format() != QImage::Format_RGB888)
        image = QImage(width, height, QImage::Format_RGB888);
    // n caps reads at 320 * 240 = 76800 bytes, so extra bytes are ignored and i < n keeps reads
    // inside pixels.
    const int n = qMin(pixels.size(), width * height);
    const auto* src = reinterpret_cast<const quint8*>(pixels.constData());
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            const QRgb c = i < n ? pixelToRgb(src[i]) : qRgb(0, 0, 0);
            line[3 * x] = uchar(qRed(c));
            line[3 * x + 1] = uchar(qGreen(c));
            line[3 * x + 2] = uchar(qBlue(c));
        }
    }
}
