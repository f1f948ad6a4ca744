#include "dorvix.h"

#include <QMessageBox>
#include <cstring>

Dorvix::Dorvix(QObject* parent)
    : QObject(parent)
    , reportWriter(nullptr)
    , statusTimer(nullptr)
{
    // Status fields, counters and results start at zero until the tester reports.
    std::memset(&testState, 0, sizeof(testState));
    std::memset(portCounters, 0, sizeof(portCounters));
    std::memset(pingEntries, 0, sizeof(pingEntries));
    std::memset(pingStats, 0, sizeof(pingStats));
    std::memset(traceHops, 0, sizeof(traceHops));
    std::memset(&cableResults, 0, sizeof(cableResults));
    std::memset(oamResults, 0, sizeof(oamResults));
    std::memset(ptpResults, 0, sizeof(ptpResults));

    screenBytes.fill('\0', ScreenSize);
    screenCount = 0;
    screenImage = QImage(ScreenWidth, ScreenHeight, QImage::Format_RGB888);
    reportMask = 0;

    statusTimer.setInterval(1000);
    connect(&statusTimer, SIGNAL(timeout()), this, SLOT(tUpdStatustmout()));
    connect(&reportWriter, SIGNAL(finished()), this, SLOT(pdf_finished()));
}

Dorvix::~Dorvix()
{
    statusTimer.stop();
    // A QThread destroyed while running aborts the program; the owner should
    // have stopped it already, this only makes sure.
    if (reportWriter.isRunning())
        reportWriter.stopAndWait();
}

void Dorvix::startStatusTimer()
{
    statusTimer.start();
}

void Dorvix::stopStatusTimer()
{
    statusTimer.stop();
}

void Dorvix::tUpdStatustmout()
{
    emit upd_status();
    emit upd_res();
}

void Dorvix::pdf_finished()
{
    QMessageBox box;
    box.setText(tr("Result PDFs created."));
    box.exec();
}
