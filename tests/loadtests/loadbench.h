#ifndef LOADBENCH_H
#define LOADBENCH_H

// What the load-test form tests share: a watch on "QObject::connect"
// warnings (connections are made by signature strings, so a typo shows only
// at run time) and one form on a device model of its own with a log of the
// TestIds it emits.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "dorvix.h"

inline QStringList& connectWarnings()
{
    static QStringList warnings;
    return warnings;
}

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void watchConnectWarnings()
{
    previousHandler() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                                  const QString& message) {
        if (message.contains(QLatin1String("QObject::connect")))
            connectWarnings() << message;
        if (previousHandler())
            previousHandler()(type, context, message);
    });
}

// The warnings seen since the last call; one bad connection fails one test.
inline QStringList takeConnectWarnings()
{
    const QStringList warnings = connectWarnings();
    connectWarnings().clear();
    return warnings;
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
};

#endif // LOADBENCH_H
