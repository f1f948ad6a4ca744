/*
 * Holds the program's model of the tester. The constructor zeroes the status, counter and result
 * records, sizes the screenshot buffer and image, and wires a one-second timer and the report
 * writer's finished signal. Each timer tick emits upd_status, then upd_res, but the timer runs
 * only between startStatusTimer and stopStatusTimer. When the report writer ends, pdf_finished
 * turns its outcome into a message box through reportOutcomeText and tells the user at most once
 * per job. The destructor stops the timer and waits for a report writer that is still running.
 */
#include "dorvix.h"

#include <QDir>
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

    // One byte per pixel over the whole 320x240 screen, so 76800 bytes; a screenshot request with
    // argument 0 replaces the buffer again.
    screenBytes.fill('\0', ScreenSize);
    screenCount = 0;
    screenImage = QImage(ScreenWidth, ScreenHeight, QImage::Format_RGB888);
    reportMask = 0;

    // The interval is 1000 ms, but the timer does not start here; only startStatusTimer starts it.
    statusTimer.setInterval(1000);
    // The connections are string-based, so Qt resolves the slot names at run time, and a renamed
    // slot only produces a run-time warning.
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
    // On every tick upd_status is emitted before upd_res.
    emit upd_status();
    emit upd_res();
}

QString Dorvix::reportOutcomeText(const ReportOutcome& out, bool* success)
{
    const QString folder = QDir::toNativeSeparators(out.folder);
    bool ok = false;
    QString text;
    // The branches are checked in priority order, and only the last one counts as success. For
    // example, 3 selected and 2 written, with no failures and no stop flag, reach the "stopped: 2
    // of 3" text, and success is false.
    if (out.selected == 0) {
        text = tr("No report was selected: nothing was written.");
    } else if (out.tooShort) {
        text = tr("No report was written: the result file holds %1 bytes, a complete one %2.\nFolder: %3")
                   .arg(out.recordSize)
                   .arg(ReportRecord::Size)
                   .arg(folder);
    } else if (out.folderMissing) {
        text = tr("No report was written: the folder %1 could not be created.").arg(folder);
    } else if (!out.failed.isEmpty()) {
        text = tr("These reports could not be written: %1.\nFolder: %2")
                   .arg(out.failed.join(QStringLiteral(", ")), folder);
        // The list of written reports is added only when some reports succeeded alongside the
        // failures.
        if (!out.written.isEmpty())
            text += QLatin1Char('\n') + tr("Written: %1.").arg(out.written.join(QStringLiteral(", ")));
    } else if (out.stopped || out.written.size() < out.selected) {
        text = tr("Report writing was stopped: %1 of %2 reports written.\nFolder: %3")
                   .arg(out.written.size())
                   .arg(out.selected)
                   .arg(folder);
    } else {
        ok = true;
        text = tr("Result PDFs created.");
    }
    // The success pointer is optional; a null pointer only skips reporting it.
    if (success)
        *success = ok;
    return text;
}

void Dorvix::pdf_finished()
{
    // A job stopped for a new one ends while the new one runs; the new job's
    // own end tells the user, once.
    if (reportWriter.isRunning())
        return;
    const ReportOutcome& out = reportWriter.outcome();
    // Job 0 means no job ran. A job equal to toldReportJob was already shown, for example when
    // finished arrives again for the same job.
    if (out.job == 0 || out.job == toldReportJob)
        return;
    // This is recorded before exec, because exec runs a nested event loop; a finished signal for
    // the same job that arrives meanwhile returns at the check above.
    toldReportJob = out.job;
    bool ok = false;
    const QString text = reportOutcomeText(out, &ok);
    QMessageBox box;
    box.setIcon(ok ? QMessageBox::Information : QMessageBox::Warning);
    box.setText(text);
    // The success text names no folder, so the folder goes into the informative text; the failure
    // texts, except the nothing-selected one, already include it.
    if (ok)
        box.setInformativeText(tr("Folder: %1").arg(QDir::toNativeSeparators(out.folder)));
    box.exec();
}
