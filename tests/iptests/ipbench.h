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

// Columns "tab" and "points": every tab at 8, 11 and 14 pt.
inline void layoutRows(int tabs)
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("points");
    for (int tab = 0; tab < tabs; ++tab)
        for (int points : {8, 11, 14})
            QTest::addRow("tab %d, %d pt", tab, points) << tab << points;
}

// The form shown at about the size of the main window's form area, and what
// a user would see as broken there.
inline QStringList shownLayoutFaults(QWidget* form)
{
    form->resize(1080, 640);
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return {QStringLiteral("the form was never shown")};
    return layoutFaults(form);
}

#endif // IPBENCH_H
