/*
 * Registers the resources, opens the updater window and shows its developer groups when -dev is
 * among the arguments.
 */
#include <QApplication>

#include "qxupform.h"

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(qxup);
    Q_INIT_RESOURCE(qxup_translations);
    QApplication app(argc, argv);
    MainForm window;
    for (const QString& arg : app.arguments()) {
        if (arg == QLatin1String("-dev"))
            window.devMode();
    }
    window.show();
    return app.exec();
}
