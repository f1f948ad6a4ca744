#ifndef CONNECTGUARD_H
#define CONNECTGUARD_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Catches "QObject::connect" warnings: a misspelled signature in a string
// connection only shows up there, at run time. Install once in
// initTestCase(); check takeConnectWarnings() in cleanup().
namespace connectguard {

inline QStringList& warnings()
{
    static QStringList list;
    return list;
}

inline QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (msg.contains(QLatin1String("QObject::connect")))
        warnings() << msg;
    if (previous())
        previous()(type, context, msg);
}

inline void install()
{
    previous() = qInstallMessageHandler(handler);
}

inline QStringList take()
{
    const QStringList list = warnings();
    warnings().clear();
    return list;
}

} // namespace connectguard

#define QX_VERIFY_NO_CONNECT_WARNINGS()                                  \
    do {                                                                 \
        const QStringList w_ = connectguard::take();                     \
        QVERIFY2(w_.isEmpty(), qPrintable(w_.join(QLatin1Char('\n')))); \
    } while (0)

#endif // CONNECTGUARD_H
