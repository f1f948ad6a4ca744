#ifndef FORMPAGES_H
#define FORMPAGES_H

// Walking a test form the way a user sees it: every page of every tab
// widget in it (nested ones too), each brought forward with the pages
// around it, after the posted layout requests have run.
//   forEachPage(form, [&](const QString& tab) { ...look at form... });
// tab is empty for the form as it was shown; the tabs are put back after.

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QStackedWidget>
#include <QString>
#include <QTabWidget>
#include <QWidget>

// Lets posted layout requests run, so geometries are final.
inline void settleLayouts()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Shows the page that holds w in every tab widget above it.
inline void bringForward(QWidget* w)
{
    for (QWidget *child = w, *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        auto tabs = qobject_cast<QTabWidget*>(p->parentWidget());
        if (tabs && qobject_cast<QStackedWidget*>(p))
            tabs->setCurrentWidget(child);
    }
}

template <class Look>
void forEachPage(QWidget* form, Look look)
{
    settleLayouts();
    look(QString());
    const QList<QTabWidget*> allTabs = form->findChildren<QTabWidget*>();
    QList<int> was;
    for (QTabWidget* tabs : allTabs)
        was << tabs->currentIndex();
    for (QTabWidget* tabs : allTabs) {
        for (int t = 0; t < tabs->count(); ++t) {
            if (!tabs->isTabEnabled(t) || !tabs->isTabVisible(t))
                continue;
            bringForward(tabs->widget(t));
            settleLayouts();
            look(tabs->tabText(t));
        }
    }
    for (int i = 0; i < allTabs.size(); ++i)
        allTabs.at(i)->setCurrentIndex(was.at(i));
}

#endif // FORMPAGES_H
