#ifndef TABSWEEP_H
#define TABSWEEP_H

// Layout faults of every page of a form: layoutFaults sees only the pages on
// show, so each page of each tab widget is brought forward in turn (with the
// pages of the tab widgets around it), at a font size and a form size from
// one shared table.

#include <QApplication>
#include <QSize>
#include <QTabWidget>
#include <QTest>

#include "layoutcheck.h"

// The rows of a layout test: points and size.
inline void layoutSizes()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QSize>("size");
    // The smallest form area of the main window, and a larger one.
    for (int pt : {8, 11, 14})
        for (QSize size : {QSize(1080, 700), QSize(1500, 900)})
            QTest::addRow("%d pt %dx%d", pt, size.width(), size.height()) << pt << size;
}

// The application font at a size for as long as it lives.
struct FontSize {
    QFont before = QApplication::font();
    explicit FontSize(int points)
    {
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~FontSize() { QApplication::setFont(before); }
};

// Shows the page at index of tabs, and the pages that hold tabs.
inline void bringForward(QTabWidget* tabs, int index)
{
    QWidget* inner = tabs;
    for (QWidget* w = tabs->parentWidget(); w; w = w->parentWidget()) {
        if (auto* outer = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < outer->count(); ++i)
                if (outer->widget(i)->isAncestorOf(inner))
                    outer->setCurrentIndex(i);
            inner = outer;
        }
    }
    tabs->setCurrentIndex(index);
}

// The faults of every page, each line headed by the tab widget and page.
inline QStringList layoutFaultsOfEveryPage(QWidget* form)
{
    QStringList out;
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            bringForward(tabs, i);
            QApplication::processEvents();
            for (const QString& fault : layoutFaults(form))
                out << QStringLiteral("%1 page %2: %3").arg(tabs->objectName()).arg(i).arg(fault);
        }
    }
    if (out.isEmpty() && form->findChildren<QTabWidget*>().isEmpty())
        out = layoutFaults(form);
    return out;
}

#endif // TABSWEEP_H
