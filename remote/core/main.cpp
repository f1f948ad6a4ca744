#include <QApplication>

#include "logging.h"
#include "mainform.h"

int main(int argc, char* argv[])
{
    // The resources live in the static library; they must be registered here.
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);

    QApplication app(argc, argv);
    // The packet trace stays quiet unless QT_LOGGING_RULES asks for it.
    qx::quietTraceByDefault();
    int result = 0;
    {
        MainForm window;
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        window.takeArguments(arguments);
        window.show();
        result = app.exec();
    }
    return result;
}
