#ifndef LOGGING_H
#define LOGGING_H

#include <QLoggingCategory>

// Logging categories of the tester link. Their debug lines trace every
// packet; the program keeps them quiet unless QT_LOGGING_RULES turns them on
// (QT_LOGGING_RULES="qx.*.debug=true"). Warnings always print.
//   qCDebug(lcProto) << "Proto: attempt" << n;
Q_DECLARE_LOGGING_CATEGORY(lcProto)  // "qx.proto": the protocol engine and its coder
Q_DECLARE_LOGGING_CATEGORY(lcTcp)    // "qx.tcp": the TCP transport
Q_DECLARE_LOGGING_CATEGORY(lcSerial) // "qx.serial": the COM-port transport
Q_DECLARE_LOGGING_CATEGORY(lcUi)     // "qx.ui": the main window and forms

namespace qx {
// The program's default: the debug lines of every qx category off. Rules from
// QT_LOGGING_RULES or a logging configuration file still take precedence.
void quietTraceByDefault();
} // namespace qx

#endif // LOGGING_H
