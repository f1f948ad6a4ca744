#ifndef LOADBENCH_H
#define LOADBENCH_H

// What the load-test form tests share: one form on a device model of its own
// with a log of the TestIds it emits. Connect warnings: connectguard.h.

#include <QAbstractButton>
#include <QGroupBox>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QtGlobal>

#include "boxcloser.h"
#include "connectguard.h"
#include "dorvix.h"

// Text of a result cell; empty when the cell has no item yet.
inline QString cell(QTableWidget* t, int row, int col)
{
    QTableWidgetItem* item = t->item(row, col);
    return item ? item->text() : QString();
}

inline QStringList column(QTableWidget* t, int col)
{
    QStringList out;
    for (int row = 0; row < t->rowCount(); ++row)
        out << cell(t, row, col);
    return out;
}

// "cfg 0105" or "start 0f05".
inline QString idText(const char* signal, ushort id)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(signal)).arg(id, 4, 16, QLatin1Char('0'));
}

// A form over a device model of its own, with every gs_cfg and start_test in
// the order of emission.
template <class Form>
struct Bench {
    Dorvix dev;
    Form form{&dev, nullptr};
    QStringList ids;

    Bench()
    {
        QObject::connect(&form, &Form::gs_cfg, [this](ushort id) { ids << idText("cfg", id); });
        QObject::connect(&form, &Form::start_test, [this](ushort id) { ids << idText("start", id); });
    }

    template <class T>
    T* child(const char* name)
    {
        T* w = form.template findChild<T*>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }

    // What the main window does on Process A/B.
    void switchProcess(quint8 process)
    {
        dev.process = process;
        form.switch_proc(process);
    }

    // Which of Start X->X, Start X->Y, Stop, Apply and Reset a status
    // update leaves enabled for the given port states; Reset starts disabled
    // and a status update never touches it.
    QList<bool> enabledAfterStatus(int process, quint32 stateA, quint32 stateB, bool modelB)
    {
        child<QAbstractButton>("bReset")->setEnabled(false);
        dev.process = quint8(process);
        dev.portState[0] = stateA;
        dev.portState[1] = stateB;
        dev.modelB = modelB ? 1 : 0;
        form.status_upd();
        QList<bool> on;
        for (const char* name : {"bStartXX", "bStartXY", "bStop", "bApply", "bReset"})
            on << child<QAbstractButton>(name)->isEnabled();
        return on;
    }

    // The port wording: the form's group title and both start buttons.
    QStringList wording(const char* group)
    {
        return {child<QGroupBox>(group)->title(), child<QAbstractButton>("bStartXX")->text(),
                child<QAbstractButton>("bStartXY")->text()};
    }
};

// The boxes a refused start showed: none when `text` is empty, else exactly
// one critical box titled "Error" with that text.
inline bool refusalShown(const BoxCloser& closer, const QString& text)
{
    if (text.isEmpty())
        return closer.texts.isEmpty();
    return closer.titles == QStringList{QStringLiteral("Error")} && closer.texts == QStringList{text};
}

#endif // LOADBENCH_H
