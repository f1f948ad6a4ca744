#ifndef IPBENCH_H
#define IPBENCH_H

// What the ping/trace/DNS and PTP form tests share: their layout check at
// the font sizes users pick, one row per tab and size.

#include <QApplication>
#include <QFont>
#include <QTest>
#include <QWidget>

#include "layoutcheck.h"

// The application font at a size of its own while it lives.
class AppFontSize
{
public:
    explicit AppFontSize(int points)
        : before(QApplication::font())
    {
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~AppFontSize() { QApplication::setFont(before); }

private:
    QFont before;
};

// Columns "tab", "points" and "sheet": every tab at 8, 11 and 14 pt as the
// application font, and at 14 pt by a style sheet, the way the main window
// sets the font the user picks (the form learns of it before its children).
inline void layoutRows(int tabs)
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("sheet");
    for (int tab = 0; tab < tabs; ++tab) {
        for (int points : {8, 11, 14})
            QTest::addRow("tab %d, %d pt", tab, points) << tab << points << false;
        QTest::addRow("tab %d, 14 pt by style sheet", tab) << tab << 14 << true;
    }
}

// The application font of a row: a row whose font comes by style sheet
// starts from a small one, so that sizes left from it would show.
inline int appPoints(int points, bool sheet)
{
    return sheet ? 8 : points;
}

// Lets posted layout requests and fits run, and the layouts they start.
inline void settleLayouts()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The form shown at about the size of the main window's form area, and what
// a user would see as broken there. sheetPoints, when given, is the font size
// set by a style sheet on the form.
inline QStringList shownLayoutFaults(QWidget* form, int sheetPoints = 0)
{
    if (sheetPoints > 0)
        form->setStyleSheet(QStringLiteral("font: %1pt;").arg(sheetPoints));
    form->resize(1080, 640);
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return {QStringLiteral("the form was never shown")};
    settleLayouts();
    return layoutFaults(form);
}

#endif // IPBENCH_H
