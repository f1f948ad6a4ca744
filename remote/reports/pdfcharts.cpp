// The two chart kinds of the RFC 2544 report: bars per frame size and the
// load-to-loss curve. Both share the page rule, the box, the title and the
// axes; the values come from the record, so anything the chart cannot place
// is drawn as 0 (or at the edge of the box) rather than off the page.
#include "pdfcreator.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const QColor chartPenColour(31, 31, 31, 255);

// The plot area inside a chart box. y grows downwards, so the plot height
// (top - bottom) is negative.
struct ChartArea {
    int boxTop = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int plotWidth = 0;
    int plotHeight = 0;
};

// Not-a-number, infinite and negative values count as 0: the bars grow from
// the axis upwards and their scale starts at 0.
double barValue(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// Both axes of the frame-loss chart run from 0 to 100 percent.
float percentInBox(double value)
{
    if (!std::isfinite(value) || value < 0.0)
        return 0.0f;
    return value > 100.0 ? 100.0f : float(value);
}

// The numbers of one chart, all in one form: 'f' with two decimals (none
// for a bar at 100) while every one of them can be drawn in its place; a
// chart with a number that cannot (a record can hold anything up to the
// double maximum, hundreds of digits in 'f') shows all of them in 'e' with
// two decimals, so the scale never mixes 50000.00 with 1.00e+05.
struct ChartNumbers {
    bool scientific = false;

    QString text(double value, bool whole = false) const
    {
        if (scientific)
            return QString::number(value, 'e', 2);
        return QString::number(value, 'f', whole ? 0 : 2);
    }
};

// A bar at 100 (a throughput of 100 %) is labelled without decimals.
bool isHundred(double value)
{
    return std::fabs(value - 100.0) < 0.01;
}

// Text placed so that it ends about at x (30 units per character).
int textLeft(int x, const QString& text)
{
    return x - 30 * text.length();
}

// The chart's own texts and lines use Arial 7 and black; after the chart the
// painter gets the writer's pen and font back.
void restoreWriterLook(QPainter* painter, const QBrush& brush)
{
    painter->setFont(QFont(QStringLiteral("Arial"), 11));
    painter->setPen(QPen(chartPenColour));
    painter->setBrush(brush);
}

ChartArea drawChartFrame(QPainter* painter, int x, int y, const QString& title, int width, int height)
{
    ChartArea a;
    a.boxTop = y;
    a.left = x + 400;
    a.right = x + width - 401;
    a.top = y + 400;
    a.bottom = y + height - 400;
    a.plotWidth = a.right - a.left + 1;
    a.plotHeight = a.top - a.bottom;

    painter->setPen(QPen(Qt::black));
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawRect(QRect(QPoint(x, y), QPoint(x + width - 2, y + height - 2)));
    painter->drawText(x + 600, a.top - 201, title);
    painter->drawLine(x + 399, a.bottom + 100, x + 399, a.top - 100);
    painter->drawLine(a.left - 100, a.bottom, a.right + 101, a.bottom);
    return a;
}

} // namespace

void PDFCreator::drawChart(int x, int* y, QPainter* painter, const QString& title, const QStringList& labels,
                           const QList<double>& values, int width, int height)
{
    if (*y + height > pageLimit(painter))
        startNewPage(painter, y);
    const QBrush keptBrush = painter->brush();
    const ChartArea a = drawChartFrame(painter, x, *y, title, width, height);

    if (!values.isEmpty()) {
        painter->setPen(QPen(Qt::gray));
        const int step = a.plotWidth / (labels.size() + 1);
        for (int i = 1; step > 0 && i < a.plotWidth / step; ++i)
            painter->drawLine(a.left + i * step, a.bottom + 40, a.left + i * step, a.top - 1);
        const int q = a.plotHeight / 4;
        for (int line = a.top - 1; q < 0 && line <= a.bottom + q; line -= q)
            painter->drawLine(a.left - 40, line, a.right, line);

        painter->setFont(QFont(QStringLiteral("Arial"), 7));
        painter->setPen(QPen(Qt::black));
        for (int i = 0; i < labels.size(); ++i)
            painter->drawText(textLeft(a.left + (i + 1) * step, labels.at(i)), a.bottom + 140, labels.at(i));

        double max = 0.0;
        for (double v : values)
            max = qMax(max, barValue(v));
        // The scale labels have the margin left of the axis; the quarters
        // are taken of max (not max times i), which cannot overflow.
        const int scaleRoom = 360;
        const int barRoom = qMax(step - 20, 1);
        ChartNumbers numbers;
        // The top of the scale is the longest of its labels.
        numbers.scientific = !fitsRoom(painter, scaleRoom, numbers.text(max));
        for (int k = 0; k < values.size() && !numbers.scientific; ++k) {
            const double value = barValue(values.at(k));
            numbers.scientific = !fitsRoom(painter, barRoom, numbers.text(value, isHundred(value)));
        }
        for (int i = 0; i <= 4; ++i)
            drawFittedText(painter, a.left - 380, a.bottom + (i * a.plotHeight) / 4, scaleRoom,
                           numbers.text(max * (i * 0.25)));

        painter->setBrush(QBrush(Qt::darkRed, Qt::SolidPattern));
        for (int k = 0; k < values.size(); ++k) {
            const double value = barValue(values.at(k));
            // value / max lies in 0..1, so the bar stays inside the plot
            // however large the values are; the plot height times a value
            // could overflow to an infinity.
            const int h = max > 0.0 ? coordinate(a.plotHeight * (value / max)) : 0;
            const int barLeft = a.left + (k + 1) * step - step / 4;
            painter->setPen(QPen(Qt::red));
            painter->drawRect(QRect(QPoint(barLeft, a.bottom), QPoint(barLeft + step / 2 - 1, a.bottom + h - 1))
                                  .normalized());
            painter->setPen(QPen(Qt::black));
            const QString text = numbers.text(value, isHundred(value));
            const int textX = textLeft(a.left + (k + 1) * step, text);
            // A label wider than the distance to the next bar is drawn smaller.
            drawFittedText(painter, textX, a.bottom + h - 20, barRoom, text);
        }
    }

    restoreWriterLook(painter, keptBrush);
    *y += height + 200;
}

void PDFCreator::drawFrameLossChart(int x, int* y, QPainter* painter, const QString& title,
                                    const QList<QPointF>& points, int width, int height)
{
    if (*y + height > pageLimit(painter))
        startNewPage(painter, y);
    const QBrush keptBrush = painter->brush();
    const ChartArea a = drawChartFrame(painter, x, *y, title, width, height);
    const float xs = float(a.plotWidth) / 100.0f;
    const float ys = float(a.plotHeight) / 100.0f;

    painter->setFont(QFont(QStringLiteral("Arial"), 7));
    for (int v = 0; v <= 100; v += 25) {
        const int yv = a.bottom + coordinate(double(float(v) * ys));
        const QString text = QString::number(double(v), 'g', 6);
        painter->setPen(QPen(Qt::black));
        painter->drawText(a.left - 60 * text.length() - 140, yv + 20, text);
        if (v != 0) {
            painter->setPen(QPen(Qt::gray));
            painter->drawLine(a.left - 40, yv, a.right, yv);
        }
    }
    for (int v = 0; v <= 100; v += 10) {
        const int xv = a.left + coordinate(double(float(v) * xs));
        const QString text = QString::number(double(v), 'g', 6);
        painter->setPen(QPen(Qt::black));
        painter->drawText(textLeft(xv, text), a.boxTop + height - 200, text);
        if (v != 0) {
            painter->setPen(QPen(Qt::gray));
            painter->drawLine(xv, a.bottom + 40, xv, a.top - 1);
        }
    }

    if (points.size() >= 2) {
        painter->setPen(QPen(Qt::red));
        auto place = [&](const QPointF& p) {
            return QPoint(a.left + coordinate(double(percentInBox(p.x()) * xs)),
                          a.bottom + coordinate(double(percentInBox(p.y()) * ys)));
        };
        for (int i = 1; i < points.size(); ++i)
            painter->drawLine(place(points.at(i - 1)), place(points.at(i)));
    }

    restoreWriterLook(painter, keptBrush);
    *y += height + 200;
}
