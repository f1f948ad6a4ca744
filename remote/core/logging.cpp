/*
 * Defines the four qx logging categories and switches their debug output off by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcProto, "qx.proto")
Q_LOGGING_CATEGORY(lcTcp, "qx.tcp")
Q_LOGGING_CATEGORY(lcSerial, "qx.serial")
Q_LOGGING_CATEGORY(lcUi, "qx.ui")

void qx::quietTraceByDefault()
{
    // Each call replaces any rules set earlier through setFilterRules.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.*.debug=false"));
}
