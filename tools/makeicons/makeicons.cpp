// Draws the program's icons and pictures into remote/resources.
// Built and run by tools/make_icons.py; not part of the normal build.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

// Set once in main before any save; every picture is written into this directory.
QString outDir;
// Counts successful saves; main prints it at the end.
int written = 0;

// Renders one picture: it makes a w x h canvas, lets draw paint on it, then writes it as PNG under
// outDir. Coordinates in draw are pixels of this canvas unless draw scales the painter.
void save(const QString& name, int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // The canvas starts transparent, so anything draw leaves unpainted stays see-through in the
    // PNG.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    // Ends the painter so the drawing is finished before the image is written.
    p.end();
    const QString path = QDir(outDir).filePath(name);
    // The first write failure ends the program with status 1, and no later pictures are drawn.
    if (!img.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        ::exit(1);
    }
    ++written;
}

// Round caps and joins keep thick strokes and line ends soft at these small sizes.
QPen pen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Pixel size rather than point size, so text keeps the same size in the image whatever the screen
// resolution. Text is bold and DejaVu Sans unless the caller says otherwise.
QFont font(int px, bool bold = true, const QString& family = QStringLiteral("DejaVu Sans"))
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Filled arrow head at `tip`, pointing along `angleDeg` (0 = right, 90 = down).
void arrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal len, qreal half, const QColor& c)
{
    // Angles follow the image's y-down axis: with sine positive downward, 90 degrees points down.
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF dir(qCos(a), qSin(a));
    // nrm is dir turned a quarter turn, so base ± nrm * half gives the two back corners. For
    // example, a tip at (19.5, 7.5) with angle 0, len 9 and half 6 gives a base at (10.5, 7.5) and
    // corners at (10.5, 13.5) and (10.5, 1.5).
    const QPointF nrm(-dir.y(), dir.x());
    const QPointF base = tip - dir * len;
    QPolygonF tri;
    tri << tip << base + nrm * half << base - nrm * half;
    // Leaves the painter with no pen and a brush of c, so callers set both again before drawing
    // anything else.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
}

// Straight arrow from a to b with a filled head.
void arrow(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c)
{
    const QLineF l(a, b);
    // The head is 2.2 stroke widths long and 1.6 widths to each side. For width 4 that is 8.8 long
    // and 6.4 to each side.
    const qreal head = width * 2.2;
    QLineF shaft(a, b);
    // The shaft stops 0.8 head lengths short of b, so its round cap ends inside the head instead
    // of poking past the tip. For width 4 that is 7.04 short.
    shaft.setLength(l.length() - head * 0.8);
    p.setPen(pen(c, width));
    p.drawLine(shaft);
    // QLineF::angle() counts counter-clockwise with y up, so it is negated to fit arrowHead's
    // y-down angles. For example, (16, 24) to (16, 2) has angle 90 and becomes -90, pointing up.
    arrowHead(p, b, -l.angle(), head, width * 1.6, c);
}

void centredText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c)
{
    p.setFont(f);
    // Leaves the painter's pen set to c, which later outlines pick up unless they set another pen.
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// A palette shared by all pictures, so the icons match in colour.
const QColor Blue(30, 110, 200);
const QColor DarkBlue(20, 60, 140);
const QColor Green(40, 160, 60);
const QColor Red(210, 40, 40);
const QColor Orange(240, 140, 20);
const QColor Grey(90, 90, 90);

// Test column icons, 64 x 32.

void cable(QPainter& p)
{
    // The Bézier curve ends at x = 38, just inside the plug body that starts at x = 37, so the
    // cable joins the plug.
    QPainterPath path(QPointF(3, 22));
    path.cubicTo(14, 2, 24, 30, 38, 16);
    p.setPen(pen(QColor(60, 60, 200), 4));
    p.drawPath(path);
    p.setPen(pen(Grey, 1));
    p.setBrush(QColor(220, 220, 225));
    p.drawRoundedRect(QRectF(37, 9, 16, 14), 2, 2);      // plug body
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(53, 11, 8, 10));                   // plug head
    p.setPen(pen(QColor(200, 160, 20), 1.2));
    // Four contacts 2.3 apart, from y = 12.5 to about 19.4, inside the plug head that spans y = 11
    // to 21.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(55, 12.5 + 2.3 * i), QPointF(60, 12.5 + 2.3 * i)); // contacts
}

void rfc2544(QPainter& p)
{
    // The bars grow by 5 each and all stand on y = 30. Their hue steps from 210 down to 162.
    const qreal h[5] = {8, 13, 18, 23, 28};
    for (int i = 0; i < 5; ++i) {
        p.setPen(pen(DarkBlue, 1));
        p.setBrush(QColor::fromHsv(210 - i * 12, 200, 230));
        p.drawRect(QRectF(6 + i * 11, 30 - h[i], 8, h[i]));
    }
    p.setPen(pen(Grey, 1.5));
    // The half-pixel y puts the baseline just under the bar bottoms.
    p.drawLine(QPointF(3, 30.5), QPointF(61, 30.5));
}

void mtraffic(QPainter& p)
{
    const QColor c[3] = {Red, Green, Blue};
    // The rows sit at y = 7, 16 and 25. Their start x (6, 10, 14) and end x (50, 54, 58) both step
    // by 4, so the arrows are staggered.
    for (int i = 0; i < 3; ++i)
        arrow(p, QPointF(6 + i * 4, 7 + i * 9), QPointF(58 - (2 - i) * 4, 7 + i * 9), 3, c[i]);
}

void trans(QPainter& p)
{
    p.setPen(pen(Grey, 1.5));
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(QRectF(22, 4, 20, 24), 3, 3);
    // Drawn after the box, so the arrow passes over it.
    arrow(p, QPointF(3, 16), QPointF(61, 16), 4, Green);
}

void jitter(QPainter& p)
{
    // A pulse train whose edges wander.
    const qreal edges[] = {4, 11, 17, 25, 29, 38, 42, 51, 56, 61};
    // Starts low at y = 26. Each edge adds a point at the old level and one at the new level,
    // which makes a vertical step at x.
    QPainterPath path(QPointF(2, 26));
    bool high = false;
    for (qreal x : edges) {
        path.lineTo(x, high ? 6 : 26);
        high = !high;
        path.lineTo(x, high ? 6 : 26);
    }
    // With ten edges the level flips an even number of times, so the train ends low.
    path.lineTo(62, high ? 6 : 26);
    p.setPen(pen(Orange, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void tcp(QPainter& p)
{
    // Globe with meridians, three linked hosts beside it.
    const QRectF g(4, 3, 26, 26);
    p.setPen(pen(DarkBlue, 1.5));
    p.setBrush(QColor(120, 190, 240));
    p.drawEllipse(g);
    p.setBrush(Qt::NoBrush);
    // Narrowing the globe's rectangle by 7 on each side leaves a 12-wide ellipse that serves as
    // the meridian.
    p.drawEllipse(g.adjusted(7, 0, -7, 0));
    p.drawLine(QPointF(17, 3), QPointF(17, 29));
    p.drawLine(QPointF(4, 16), QPointF(30, 16));
    p.drawLine(QPointF(7, 9), QPointF(27, 9));
    p.drawLine(QPointF(7, 23), QPointF(27, 23));
    // The links are drawn before the hosts, so each host circle covers the line ends.
    p.setPen(pen(Grey, 2));
    p.drawLine(QPointF(32, 16), QPointF(44, 6));
    p.drawLine(QPointF(32, 16), QPointF(44, 26));
    p.drawLine(QPointF(44, 6), QPointF(58, 16));
    p.drawLine(QPointF(44, 26), QPointF(58, 16));
    p.setPen(pen(DarkBlue, 1));
    p.setBrush(Green);
    for (const QPointF& n : {QPointF(44, 6), QPointF(44, 26), QPointF(58, 16)})
        p.drawEllipse(n, 4, 4);
}

void bert(QPainter& p)
{
    p.setPen(pen(Grey, 1));
    p.setBrush(QColor(20, 30, 20));
    p.drawRoundedRect(QRectF(2, 3, 60, 26), 3, 3);
    // A monospaced font, with each digit given its own 11-pixel cell from x = 5 to x = 60.
    p.setFont(font(18, true, QStringLiteral("DejaVu Sans Mono")));
    const QString bits = QStringLiteral("10110");
    for (int i = 0; i < bits.size(); ++i) {
        // The fourth digit is drawn red and the others green.
        p.setPen(i == 3 ? QColor(255, 70, 70) : QColor(90, 240, 90));
        p.drawText(QRectF(5 + i * 11, 3, 11, 26), Qt::AlignCenter, bits.mid(i, 1));
    }
}

void traffic(QPainter& p)
{
    arrow(p, QPointF(3, 16), QPointF(61, 16), 3, Grey);
    p.setPen(pen(DarkBlue, 1));
    for (int i = 0; i < 4; ++i) {
        // Saturation rises 80, 130, 180, 230 from left to right. The boxes are drawn after the
        // arrow and cover it.
        p.setBrush(QColor::fromHsv(210, 80 + i * 50, 250));
        p.drawRect(QRectF(6 + i * 12, 9, 9, 14));
    }
}

void gear(QPainter& p, QPointF c, qreal r, int teeth, const QColor& body)
{
    QPainterPath path;
    // The rim is built from 2 * teeth arcs that alternate between radius r and 0.78 r, with radial
    // steps between them. With 8 teeth each arc spans 22.5 degrees.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = 2 * M_PI * i / (teeth * 2);
        const qreal a1 = 2 * M_PI * (i + 1) / (teeth * 2);
        // Even steps are tooth tops and odd steps are gaps. For r = 13 the gap radius is 10.14.
        const qreal rr = (i % 2 == 0) ? r : r * 0.78;
        const QPointF p0 = c + QPointF(qCos(a0), qSin(a0)) * rr;
        const QPointF p1 = c + QPointF(qCos(a1), qSin(a1)) * rr;
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    // The centre hole, radius 0.32 r (4.16 for r = 13). The odd-even fill leaves it unfilled, so
    // whatever is behind shows through.
    path.addEllipse(c, r * 0.32, r * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(body.darker(160), 1));
    p.setBrush(body);
    p.drawPath(path);
}

void oam(QPainter& p)
{
    p.setPen(pen(Blue, 3));
    p.drawLine(QPointF(2, 16), QPointF(62, 16));
    gear(p, QPointF(32, 16), 13, 8, QColor(150, 150, 160));
    p.setPen(pen(Green, 1));
    p.setBrush(Green);
    // The green dot, radius 3, sits inside the gear's hole of radius about 4.2.
    p.drawEllipse(QPointF(32, 16), 3, 3);
}

void lb(QPainter& p)
{
    // Out along the top, turn back, home along the bottom.
    QPainterPath path(QPointF(6, 9));
    path.lineTo(44, 9);
    // The arc starts at 90 degrees and sweeps -180, which is clockwise, around the rectangle
    // centred at (43, 16). It runs from (43, 9) over the right side to (43, 23).
    path.arcTo(QRectF(35, 9, 16, 14), 90, -180);
    path.lineTo(14, 23);
    p.setPen(pen(Blue, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The head's base falls at x = 15, one unit past where the lower line ends at x = 14, so line
    // and head meet.
    arrowHead(p, QPointF(5, 23), 180, 10, 6, Blue);
    p.setPen(pen(Grey, 1.5));
    p.setBrush(QColor(225, 225, 230));
    p.drawRoundedRect(QRectF(52, 5, 9, 22), 2, 2);
}

void ptp(QPainter& p)
{
    for (int side = 0; side < 2; ++side) {
        // Two clock faces, radius 12, span x = 3 to 27 and x = 37 to 61. The two short lines
        // between them make an equals sign.
        const QPointF c(side == 0 ? 15 : 49, 16);
        p.setPen(pen(DarkBlue, 1.8));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 12, 12);
        p.setPen(pen(Qt::black, 2));
        p.drawLine(c, c + QPointF(0, -8));
        p.drawLine(c, c + QPointF(6, 2));
    }
    p.setPen(pen(Green, 2));
    p.drawLine(QPointF(29, 12), QPointF(35, 12));
    p.drawLine(QPointF(29, 20), QPointF(35, 20));
}

void y1564(QPainter& p)
{
    // A gauge: coloured arc and a needle.
    const QRectF r(12, 2, 40, 40);
    // Qt arc angles are in 1/16 degree. Each band sweeps -60 degrees clockwise from 180, 120 and
    // 60: green on the left, yellow at the top, red on the right.
    const QColor bands[3] = {Green, QColor(240, 200, 20), Red};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(bands[i], 6, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(r.adjusted(3, 3, -3, -3), (180 - i * 60) * 16, -60 * 16);
    }
    const QPointF c = r.center();
    p.setPen(pen(Qt::black, 2.5));
    // The needle runs from the centre (32, 22) to (44, 9), about 47 degrees, which is over the red
    // band.
    p.drawLine(c, c + QPointF(12, -13));
    p.setBrush(Qt::black);
    p.drawEllipse(c, 3, 3);
}

void iface(QPainter& p)
{
    // Front of an RJ45 jack.
    p.setPen(pen(Grey, 1.5));
    p.setBrush(QColor(210, 210, 215));
    p.drawRoundedRect(QRectF(16, 2, 32, 28), 3, 3);
    // The dark opening with a narrower tab below, from x = 26 to 38.
    QPolygonF hole;
    hole << QPointF(20, 8) << QPointF(44, 8) << QPointF(44, 22) << QPointF(38, 22) << QPointF(38, 26)
         << QPointF(26, 26) << QPointF(26, 22) << QPointF(20, 22);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(hole);
    p.setPen(pen(QColor(220, 180, 30), 1.4));
    // Eight contacts 2.7 apart, from x = 22.5 to about 41.4, inside the opening.
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(22.5 + i * 2.7, 9), QPointF(22.5 + i * 2.7, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    // Two small status lights in the top corners of the jack.
    p.drawRect(QRectF(18, 3.5, 6, 3));
    p.setBrush(Orange);
    p.drawRect(QRectF(40, 3.5, 6, 3));
}

void statistics(QPainter& p)
{
    const QRectF r(18, 2, 28, 28);
    // The spans add up to 360 degrees, so the four slices close the pie.
    const int spans[4] = {130, 100, 80, 50};
    const QColor cols[4] = {Blue, Orange, Green, Red};
    // Starts at 90 degrees (the top). Each slice begins where the previous one ended, going
    // counter-clockwise.
    int start = 90;
    for (int i = 0; i < 4; ++i) {
        p.setPen(pen(Qt::white, 1));
        p.setBrush(cols[i]);
        p.drawPie(r, start * 16, spans[i] * 16);
        start += spans[i];
    }
}

void ram(QPainter& p)
{
    p.setPen(pen(QColor(180, 180, 180), 1.2));
    // Eight pins above and eight below, 5.6 apart from x = 12 to about 51.2.
    for (int i = 0; i < 8; ++i) {
        const qreal x = 12 + i * 5.6;
        p.drawLine(QPointF(x, 2), QPointF(x, 8));
        p.drawLine(QPointF(x, 24), QPointF(x, 30));
    }
    p.setPen(pen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(35, 35, 40));
    // The body, from y = 7 to 25, is drawn after the pins and covers their inner ends.
    p.drawRoundedRect(QRectF(8, 7, 48, 18), 2, 2);
    p.setBrush(QColor(90, 90, 95));
    p.drawEllipse(QPointF(13, 12), 2, 2);
    centredText(p, QRectF(8, 7, 48, 18), QStringLiteral("QX"), font(11), QColor(230, 230, 230));
}

void process(QPainter& p)
{
    // Two opposed arrows: switch between the ports.
    QPainterPath top(QPointF(6, 14));
    // The arc starts at 180 degrees, which is (6, 14), the path's start. It sweeps 150 degrees
    // clockwise and ends near (24.7, 9.5).
    top.arcTo(QRectF(6, 5, 20, 18), 180, -150);
    p.setPen(pen(Orange, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
    // The head at 75 degrees points down and slightly right, closing the upper arc.
    arrowHead(p, QPointF(27, 13), 75, 8, 5, Orange);
    QPainterPath bottom(QPointF(26, 18));
    // The mirror of the top arc: it starts at 0 degrees, (26, 18), and sweeps clockwise to about
    // (7.3, 22.5).
    bottom.arcTo(QRectF(6, 9, 20, 18), 0, -150);
    p.setPen(pen(Blue, 3));
    p.drawPath(bottom);
    // At 255 degrees the head points up and slightly left.
    arrowHead(p, QPointF(5, 19), 255, 8, 5, Blue);
}

// Flags, 32 x 22.

void ukFlag(QPainter& p)
{
    const QRectF r(0, 0, 32, 22);
    // The clip stops the 5-wide diagonals from spilling past the flag when it is drawn onto a
    // larger canvas.
    p.setClipRect(r);
    p.fillRect(r, QColor(1, 33, 105));
    // Order matters: white diagonals, then red diagonals, then the white cross and the red cross
    // on top.
    p.setPen(QPen(Qt::white, 5));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(QColor(200, 16, 46), 1.8));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.fillRect(QRectF(13, 0, 6, 22), Qt::white);
    p.fillRect(QRectF(0, 8, 32, 6), Qt::white);
    p.fillRect(QRectF(14.5, 0, 3, 22), QColor(200, 16, 46));
    p.fillRect(QRectF(0, 9.5, 32, 3), QColor(200, 16, 46));
}

void ruFlag(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 7.33), Qt::white);
    // Three stripes of about 22 / 3. The middle one is 7.34, so the heights add to exactly 22.
    p.fillRect(QRectF(0, 7.33, 32, 7.34), QColor(0, 57, 166));
    p.fillRect(QRectF(0, 14.67, 32, 7.33), QColor(213, 43, 30));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset lands the 1-pixel border on pixel centres, so it stays sharp.
    p.drawRect(QRectF(0.5, 0.5, 31, 21));
}

// Round badges, 32 x 32.

void badge(QPainter& p, const QColor& c, const QString& glyph, int px)
{
    // The circle is inset 1.5 inside the 32-pixel square. The glyph is centred on the whole square
    // in white serif.
    p.setPen(pen(c.darker(140), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    centredText(p, QRectF(0, 0, 32, 32), glyph, font(px, true, QStringLiteral("DejaVu Serif")), Qt::white);
}

void check(QPainter& p, const QPolygonF& tick, const QColor& c, qreal w)
{
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(tick);
}

void tray(QPainter& p)
{
    QPolygonF t;
    // An open tray: the polyline is not closed, so the top stays open.
    t << QPointF(4, 20) << QPointF(4, 28) << QPointF(28, 28) << QPointF(28, 20);
    p.setPen(pen(Grey, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(t);
}

void box(QPainter& p, bool ticked)
{
    p.setPen(pen(QColor(70, 70, 70), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 3, 20, 20), 2, 2);
    if (ticked) {
        QPolygonF t;
        // The tick is drawn only when ticked is true; otherwise the box stays empty.
        t << QPointF(7, 13) << QPointF(11.5, 18) << QPointF(20, 7);
        check(p, t, QColor(0, 120, 40), 3);
    }
}

// qxup's pictures: 128 x 128, drawn on the 32-unit grid of the others.
void updaterIcons()
{
    // Draws on a 128 x 128 canvas scaled by 4, so a 32-unit drawing fills it. top is added in
    // pixels before the scale.
    auto square = [](const QString& name, qreal top, const std::function<void(QPainter&)>& draw) {
        save(name, 128, 128, [&](QPainter& p) {
            // Flags are 22 units tall, which is 88 pixels. top = (128 - 88) / 2 = 20 centres them
            // vertically.
            p.translate(0, top);
            p.scale(4, 4);
            draw(p);
        });
    };
    square("uk-icon.png", 20, ukFlag);
    square("rus-icon.png", 20, ruFlag);
    square("refresh-icon.png", 0, [](QPainter& p) {
        p.setPen(pen(Blue, 3.5));
        p.setBrush(Qt::NoBrush);
        // The arc runs 280 degrees counter-clockwise from 100 to 20 degrees. This leaves a gap at
        // the upper right, and the head covers the arc's start.
        p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 280 * 16);
        arrowHead(p, QPointF(19.5, 7.5), 0, 9, 6, Blue);
    });
    // The program's icon: a memory chip with an upward arrow.
    square("qxup-icon.png", 0, [](QPainter& p) {
        // Four pins on each side at y = 9, 14, 19 and 24. The chip body is drawn after them and
        // covers their inner ends.
        p.setPen(pen(Grey, 1.2));
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(2, 9 + 5 * i), QPointF(6, 9 + 5 * i));
            p.drawLine(QPointF(26, 9 + 5 * i), QPointF(30, 9 + 5 * i));
        }
        p.setBrush(QColor(50, 55, 65));
        p.drawRoundedRect(QRectF(6, 5, 20, 22), 2, 2);
        arrow(p, QPointF(16, 24), QPointF(16, 8), 4, Green);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // A QGuiApplication must exist before fonts are used or text is drawn.
    QGuiApplication app(argc, argv);
    // The first argument is the output directory, "." when it is absent.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // With a second argument "updater", only the four 128-pixel pictures are written. uk-icon.png,
    // rus-icon.png and refresh-icon.png share names with the smaller set below, so running both
    // modes into one directory leaves whichever ran last.
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("updater")) {
        updaterIcons();
        QTextStream(stdout) << written << " pictures written to " << outDir << '\n';
        return 0;
    }

    // Test column icons, 64 x 32. process is the exception at 32 x 32.
    save("cable.png", 64, 32, cable);
    save("rfc2544.png", 64, 32, rfc2544);
    save("mtraffic.png", 64, 32, mtraffic);
    save("trans.png", 64, 32, trans);
    save("jitter.png", 64, 32, jitter);
    save("tcp.png", 64, 32, tcp);
    save("bert.png", 64, 32, bert);
    save("traffic.png", 64, 32, traffic);
    save("oam.png", 64, 32, oam);
    save("lb.png", 64, 32, lb);
    save("ptp.png", 64, 32, ptp);
    save("y1564.png", 64, 32, y1564);
    save("iface.png", 64, 32, iface);
    save("statistics.png", 64, 32, statistics);
    save("ram.png", 64, 32, ram);
    save("process.png", 32, 32, process);

    // The same flag drawings as the updater set, here at their natural 32 x 22.
    save("uk-icon.png", 32, 22, ukFlag);
    save("rus-icon.png", 32, 22, ruFlag);

    save("about-icon.png", 32, 32, [](QPainter& p) { badge(p, Orange, QStringLiteral("?"), 22); });
    save("info-icon.png", 32, 32, [](QPainter& p) { badge(p, Blue, QStringLiteral("i"), 22); });
    save("qt-icon.png", 32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(65, 205, 82));
        p.drawRoundedRect(QRectF(1, 4, 30, 24), 5, 5);
        centredText(p, QRectF(1, 4, 30, 24), QStringLiteral("Qt"), font(16), Qt::white);
    });
    save("fonts-icon.png", 32, 32, [](QPainter& p) {
        p.setFont(font(28, true, QStringLiteral("DejaVu Serif")));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 24, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("A"));
        p.setFont(font(16, false, QStringLiteral("DejaVu Serif")));
        p.setPen(Red);
        p.drawText(QRectF(18, 10, 14, 22), Qt::AlignCenter, QStringLiteral("a"));
    });

    save("start-icon.png", 32, 32, [](QPainter& p) {
        QPolygonF tri;
        tri << QPointF(8, 4) << QPointF(28, 16) << QPointF(8, 28);
        p.setPen(pen(Green.darker(140), 1.5));
        p.setBrush(Green);
        p.drawPolygon(tri);
    });
    save("stop-icon.png", 32, 32, [](QPainter& p) {
        p.setPen(pen(Red.darker(140), 1.5));
        p.setBrush(Red);
        p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
    });
    save("apply-icon.png", 32, 32, [](QPainter& p) {
        QPolygonF t;
        t << QPointF(5, 17) << QPointF(13, 25) << QPointF(27, 7);
        check(p, t, Blue, 5);
    });
    save("refresh-icon.png", 32, 32, [](QPainter& p) {
        p.setPen(pen(Blue, 3.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 280 * 16);
        arrowHead(p, QPointF(19.5, 7.5), 0, 9, 6, Blue);
    });
    save("reset-stats-icon.png", 32, 32, [](QPainter& p) {
        // A counter turned back to zero.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(45, 45, 45));
        p.drawRoundedRect(QRectF(2, 13, 28, 17), 3, 3);
        centredText(p, QRectF(2, 13, 28, 17), QStringLiteral("000"), font(11), Qt::white);
        p.setPen(pen(Orange, 2.5));
        p.setBrush(Qt::NoBrush);
        // The arc spans 140 degrees from 20 degrees. The head at its left end points at 110
        // degrees, down and to the left.
        p.drawArc(QRectF(8, 1, 16, 16), 20 * 16, 140 * 16);
        arrowHead(p, QPointF(7.5, 10), 110, 6, 4, Orange);
    });
    save("ok-icon.png", 32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        QPolygonF t;
        t << QPointF(9, 16) << QPointF(14, 21) << QPointF(23, 10);
        check(p, t, Qt::white, 3.5);
    });
    save("proc-icon.png", 32, 32, [](QPainter& p) {
        // Hourglass.
        p.setPen(pen(Grey, 2));
        p.drawLine(QPointF(7, 4), QPointF(25, 4));
        p.drawLine(QPointF(7, 28), QPointF(25, 28));
        QPolygonF glass;
        glass << QPointF(9, 5) << QPointF(23, 5) << QPointF(17, 16) << QPointF(23, 27) << QPointF(9, 27)
              << QPointF(15, 16);
        p.setPen(pen(Grey, 1.5));
        p.setBrush(QColor(235, 240, 250));
        p.drawPolygon(glass);
        QPolygonF sand;
        sand << QPointF(11, 26) << QPointF(21, 26) << QPointF(16, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(Orange);
        p.drawPolygon(sand);
    });
    save("del-icon.png", 32, 32, [](QPainter& p) {
        p.setPen(pen(Red, 5));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    });
    save("down-icon.png", 32, 32, [](QPainter& p) {
        tray(p);
        arrow(p, QPointF(16, 2), QPointF(16, 24), 4, Green);
    });
    save("up-icon.png", 32, 32, [](QPainter& p) {
        tray(p);
        arrow(p, QPointF(16, 24), QPointF(16, 2), 4, Blue);
    });
    save("pdf-icon.png", 32, 32, [](QPainter& p) {
        QPolygonF page;
        page << QPointF(6, 2) << QPointF(20, 2) << QPointF(26, 8) << QPointF(26, 30) << QPointF(6, 30);
        p.setPen(pen(Grey, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(page);
        p.drawLine(QPointF(20, 2), QPointF(20, 8));
        p.drawLine(QPointF(20, 8), QPointF(26, 8));
        // The red band starts at x = 2, left of the page edge at 6, so it sticks out like a label.
        p.fillRect(QRectF(2, 15, 26, 11), Red);
        centredText(p, QRectF(2, 15, 26, 11), QStringLiteral("PDF"), font(9), Qt::white);
    });
    save("arrow-right.png", 24, 24, [](QPainter& p) { arrow(p, QPointF(2, 12), QPointF(22, 12), 4, Green); });
    save("check.png", 26, 26, [](QPainter& p) { box(p, true); });
    save("uncheck.png", 26, 26, [](QPainter& p) { box(p, false); });

    save("img-icon.png", 96, 72, [](QPainter& p) {
        p.setPen(pen(Grey, 2));
        p.setBrush(QColor(225, 238, 250));
        p.drawRoundedRect(QRectF(4, 4, 88, 64), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(70, 22), 8, 8);
        QPolygonF hills;
        hills << QPointF(6, 64) << QPointF(32, 30) << QPointF(50, 52) << QPointF(62, 40) << QPointF(90, 64);
        p.setBrush(QColor(80, 150, 80));
        p.drawPolygon(hills);
    });
    save("header.png", 72, 96, [](QPainter& p) {
        // The tester: body, screen, keys and the two ports.
        p.setPen(pen(QColor(40, 40, 45), 1.5));
        p.setBrush(QColor(70, 75, 85));
        p.drawRoundedRect(QRectF(4, 2, 64, 92), 8, 8);
        p.setBrush(QColor(20, 90, 170));
        p.drawRect(QRectF(11, 10, 50, 36));
        centredText(p, QRectF(11, 10, 50, 36), QStringLiteral("QX"), font(18), Qt::white);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(i == 1 ? Green : QColor(180, 180, 190));
            p.drawEllipse(QPointF(20 + i * 16, 56), 4.5, 4.5);
        }
        for (int i = 0; i < 2; ++i) {
            const QRectF jack(14 + i * 26, 68, 18, 16);
            p.setBrush(QColor(25, 25, 25));
            p.drawRect(jack);
            p.setBrush(i == 0 ? Green : Orange);
            p.drawRect(QRectF(jack.left() + 2, jack.top() + 2, 4, 2));
            centredText(p, QRectF(jack.left(), 84, jack.width(), 10), i == 0 ? QStringLiteral("A")
                                                                             : QStringLiteral("B"),
                        font(8), Qt::white);
            // centredText left a white pen. Clearing it stops the next jack's rectangle from
            // getting a white outline.
            p.setPen(Qt::NoPen);
        }
    });

    // Counts every successful save in this run; a failed save has already exited.
    QTextStream(stdout) << written << " pictures written to " << outDir << '\n';
    return 0;
}
