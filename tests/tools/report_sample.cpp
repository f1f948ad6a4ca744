// Writes the reports of the test result file into a folder, for looking at
// them and for the README's picture:
//   report_sample OUTDIR [ru] [qxb]
// "ru" draws them in Russian, "qxb" as the one-port tester would.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>
#include <cstring>

#include "pdfcreator.h"
#include "resultfile.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: report_sample OUTDIR [ru] [qxb]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    bool russian = false;
    bool modelB = false;
    for (int i = 2; i < argc; ++i) {
        russian = russian || std::strcmp(argv[i], "ru") == 0;
        modelB = modelB || std::strcmp(argv[i], "qxb") == 0;
    }
    QTranslator translator;
    if (russian && translator.load(QStringLiteral(":/QXRemote_ru.qm")))
        app.installTranslator(&translator);

    PDFCreator writer;
    const ReportParams params = ResultFile::params(modelB);
    writer.start_report(QString::fromLocal8Bit(argv[1]), ResultFile::build(), &params);
    writer.wait();
    const ReportOutcome& out = writer.outcome();
    printf("written: %s\n", qPrintable(out.written.join(QLatin1Char(' '))));
    if (!out.failed.isEmpty())
        printf("failed: %s\n", qPrintable(out.failed.join(QLatin1Char(' '))));
    return out.failed.isEmpty() && !out.written.isEmpty() ? 0 : 1;
}
