/*
 * Lists the tester's stored files and turns clicks into requests. Each handler leaves the chosen
 * name, path, report mask or folder in the shared Dorvix object, then emits start_test or gs_cfg
 * with a TestFiles id. Answers come back through cfg_rcv (the list), res_rcv (screen pieces) and
 * the queued transferEnded. The flags screenRunning and downloadRunning hold off a second
 * screenshot or download until transferEnded or a lost link clears them. Load, Delete and Download
 * turn on only after a list click while both ports are idle, and load, delete and download
 * requests turn them off again.
 */
#include "ftransferform.h"
#include "ui_ftransferform.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>

#include "devpacket.h"
#include "dorvix.h"
#include "filenamedialog.h"
#include "formkit.h"
#include "screenimage.h"
#include "testids.h"

namespace {

// The tester stores at most this many files.
constexpr int MaxStoredFiles = 32;

// A name too long for the tester, as a message box can show it: its start.
QString shortName(const QString& name)
{
    // A longer name keeps its first 40 characters plus one ellipsis character, so a 50-character
    // name is shown as 41 characters.
    constexpr int Shown = 40;
    return name.size() > Shown ? name.left(Shown) + QChar(0x2026) : name;
}

QString placeholderPath()
{
    return QStringLiteral(":/img-icon.png");
}

// Gives an empty text both for a cancelled dialog and for one accepted with nothing selected;
// otherwise the first selected path.
QString runFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

// Whether the system lets a file be written at the path, asked without
// leaving a trace: an existing file is opened for appending and closed
// untouched, a new one is created and removed again. The system's reason
// when it does not.
bool canWrite(const QString& path, QString* reason)
{
    QFile file(path);
    const bool existed = QFileInfo::exists(path);
    // Plain WriteOnly would truncate an existing file, so the probe appends to it instead. NewOnly
    // fails if a file appears at the path in between, so nothing existing is touched.
    if (!file.open(existed ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = file.errorString();
        return false;
    }
    file.close();
    // Only a file this probe created is removed; an existing one stays as it was.
    if (!existed)
        file.remove();
    return true;
}

} // namespace

FileDialogs FileDialogs::standard()
{
    FileDialogs d;
    d.screenshotFile = [](const QString& proposed) {
        QFileDialog dialog;
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("png"));
        dialog.selectFile(proposed);
        return runFileDialog(dialog);
    };
    d.reportFolder = [] {
        QFileDialog dialog;
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        return runFileDialog(dialog);
    };
    return d;
}

FTransferForm::FTransferForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::FTransferForm)
{
    ui->setupUi(this);
    // The list is asked for on the first activate, not at construction.
    listPending = true;
    fileButtonsOff();

    connect(ui->bSave, SIGNAL(clicked()), this, SLOT(bSaveClicked()));
    connect(ui->bLoad, SIGNAL(clicked()), this, SLOT(bLoadClicked()));
    connect(ui->bDelete, SIGNAL(clicked()), this, SLOT(bDeleteClicked()));
    connect(ui->bScreen, SIGNAL(clicked()), this, SLOT(bScreenClicked()));
    connect(ui->bDown, SIGNAL(clicked()), this, SLOT(bDownClicked()));
    connect(ui->bRefresh, SIGNAL(clicked()), this, SLOT(bRefreshClicked()));
    connect(ui->bSelectAll, SIGNAL(clicked()), this, SLOT(bSelectAllClicked()));
    connect(ui->bDeselectAll, SIGNAL(clicked()), this, SLOT(bDeselectAllClicked()));
    connect(ui->lFiles, SIGNAL(clicked(QModelIndex)), this, SLOT(lFilesClicked()));
    // Queued: the protocol object reports from inside its decoder, and the
    // boxes shown here must not run an event loop in there.
    connect(dev, SIGNAL(transferEnded(uchar, int, QString)), this, SLOT(transferEnded(uchar, int, QString)),
            Qt::QueuedConnection);
}

FTransferForm::~FTransferForm()
{
    delete ui;
}

void FTransferForm::retranslate()
{
    ui->retranslateUi(this);
}

QString FTransferForm::screenshotName(const QDateTime& when)
{
    return QStringLiteral("DORV_QX ") + when.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))
        + QStringLiteral(".png");
}

void FTransferForm::fileButtonsOff()
{
    for (QPushButton* b : {ui->bDown, ui->bLoad, ui->bDelete}) {
        b->setEnabled(false);
        b->setToolTip(tr("Before select file"));
    }
}

void FTransferForm::activate()
{
    dev->shownForm = FormFiles;
    if (listPending) {
        listPending = false;
        // Argument 0 asks for the stored file list, which cfg_rcv then fills in.
        emit gs_cfg(formkit::testId(TestFiles, 0));
    }
    show();
}

void FTransferForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) != TestFiles)
        return;
    // Cleared first, so a refresh replaces the entries instead of adding them a second time.
    ui->lFiles->clear();
    ui->lFiles->addItems(dev->fileList);
}

void FTransferForm::lFilesClicked()
{
    if (dev->portState[0] != 0 || dev->portState[1] != 0) {
        // No file operation while a test runs on either port.
        if (QListWidgetItem* item = ui->lFiles->currentItem())
            item->setSelected(false);
        // The selection is dropped and the buttons are left as they were, so Load and Delete stay
        // off.
        return;
    }
    for (QPushButton* b : {ui->bLoad, ui->bDelete}) {
        b->setEnabled(true);
        b->setToolTip(QString());
    }
    // Load and Delete turn on in any case; Download stays off while a download this form started
    // is unfinished.
    if (downloadRunning) {
        ui->bDown->setEnabled(false);
        ui->bDown->setToolTip(tr("A report download is running"));
    } else {
        ui->bDown->setEnabled(true);
        ui->bDown->setToolTip(QString());
    }
}

void FTransferForm::bLoadClicked()
{
    startOnCurrentFile(FileLoadSettings);
}

void FTransferForm::bDeleteClicked()
{
    startOnCurrentFile(FileDelete);
}

void FTransferForm::startOnCurrentFile(quint8 op)
{
    QListWidgetItem* item = ui->lFiles->currentItem();
    if (!item)
        return;
    // The id carries only the operation; the file name goes into dev->fileName before the emit.
    dev->fileName = item->text();
    emit start_test(formkit::testId(TestFiles, op));
    fileButtonsOff();
}

void FTransferForm::bSaveClicked()
{
    // With 32 or more files already stored, only the warning is shown and no name is asked for.
    if (dev->fileList.size() >= MaxStoredFiles) {
        QMessageBox::warning(this, tr("Warning message"), tr("Too much files (32 is our limit)"), QMessageBox::Ok);
        return;
    }
    FileNameDialog dialog(nullptr);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Leading and trailing blanks are dropped, so "  ab  " is saved as "ab"; an all-blank name
    // sends nothing.
    const QString name = dialog.enteredName().trimmed();
    if (name.isEmpty())
        return;
    dev->fileName = name;
    emit start_test(formkit::testId(TestFiles, FileSaveSettings));
}

void FTransferForm::bScreenClicked()
{
    if (screenRunning)
        return;
    const QString path = dialogs.screenshotFile(screenshotName(QDateTime::currentDateTime()));
    if (path.isEmpty())
        return;
    // The picture takes seconds to arrive: learn before asking the tester
    // whether it can be kept at all.
    QString reason;
    if (!canWrite(path, &reason)) {
        QMessageBox::warning(this, tr("Error message"),
                             tr("The screenshot was not taken: the file cannot be written.\nFile: %1\nReason: %2")
                                 .arg(QDir::toNativeSeparators(path), reason),
                             QMessageBox::Ok);
        return;
    }
    dev->screenPath = path;
    // The flag and the disabled button keep a second click from starting another transfer until
    // transferEnded or a disconnect clears them.
    screenRunning = true;
    ui->bScreen->setEnabled(false);
    emit start_test(formkit::testId(TestFiles, FileScreenshot));
}

void FTransferForm::res_rcv(ushort id)
{
    // Only the id with argument 0 is taken; other TestFiles results are ignored here.
    if (id != formkit::testId(TestFiles, 0))
        return;
    // The whole picture on every piece: what has not arrived yet is black.
    paintScreenImage(dev->screenBytes, dev->screenImage);
    ui->lImage->setPixmap(QPixmap::fromImage(dev->screenImage));
}

void FTransferForm::showPlaceholder()
{
    ui->lImage->setPixmap(QPixmap(placeholderPath()));
}

void FTransferForm::updateScreenButton()
{
    // Idle means no picture is partly received: the count is 0 or the full ScreenSize. The button
    // also stays off while modelB is set.
    const bool idle = dev->screenCount == 0 || dev->screenCount == Dorvix::ScreenSize;
    ui->bScreen->setEnabled(idle && !screenRunning && !dev->modelB);
}

void FTransferForm::status_upd()
{
    // On a lost link the image falls back to the placeholder, the list is asked for again on the
    // next activate, and both running flags drop, so the buttons are not held off.
    if (!dev->connected) {
        dev->screenCount = 0;
        showPlaceholder();
        listPending = true;
        screenRunning = false;
        downloadRunning = false;
    }
    updateScreenButton();
}

void FTransferForm::bDownClicked()
{
    QListWidgetItem* item = ui->lFiles->currentItem();
    if (!item || downloadRunning)
        return;
    // Each checked box sets the bit whose position is its test code, so checking Statistics and
    // BERT sets bits TestStats and TestBert.
    quint32 mask = 0;
    const struct {
        QCheckBox* box;
        quint8 code;
    } reports[] = {
        {ui->cStatistics, TestStats}, {ui->cBERT, TestBert},       {ui->cRFC, TestRfc},
        {ui->cTrace, TestTrace},      {ui->cJitter, TestJitter},   {ui->cPing, TestPing},
        {ui->cTraffic, TestTraffic},  {ui->cMulti, TestMulti},     {ui->cPTP, TestPtp},
        {ui->cY1564, TestY1564},
    };
    for (const auto& r : reports) {
        if (r.box->isChecked())
            mask |= 1u << r.code;
    }
    // Mask and name are stored before the folder is asked for. A cancelled folder dialog sends
    // nothing, yet the file buttons still go off.
    dev->reportMask = mask;
    dev->fileName = item->text();
    const QString folder = dialogs.reportFolder();
    if (!folder.isEmpty()) {
        dev->reportDir = folder;
        downloadRunning = true;
        emit start_test(formkit::testId(TestFiles, FileReportDownload));
    }
    fileButtonsOff();
}

void FTransferForm::bRefreshClicked()
{
    emit gs_cfg(formkit::testId(TestFiles, 0));
}

void FTransferForm::setReportChecks(bool checked)
{
    // Only direct children of fTests are visited; check boxes nested in a further widget would be
    // left as they are.
    for (QObject* child : ui->fTests->children()) {
        if (auto* box = qobject_cast<QCheckBox*>(child))
            box->setChecked(checked);
    }
}

void FTransferForm::bSelectAllClicked()
{
    setReportChecks(true);
}

void FTransferForm::bDeselectAllClicked()
{
    setReportChecks(false);
}

void FTransferForm::switch_proc(uchar process)
{
    Q_UNUSED(process);
}

void FTransferForm::transferEnded(uchar op, int outcome, const QString& detail)
{
    QString text;
    if (op == FileScreenshot) {
        // The screen button is judged again from the cleared flag and the picture count.
        screenRunning = false;
        updateScreenButton();
        QString reason;
        // For an unwritten file the path is probed again to report the system's reason; if the
        // probe now succeeds, the shorter message without a reason is shown.
        if (outcome == Dorvix::TransferNotWritten && !canWrite(detail, &reason))
            text = tr("The screenshot could not be saved.\nFile: %1\nReason: %2").arg(QDir::toNativeSeparators(detail), reason);
        else if (outcome == Dorvix::TransferNotWritten)
            text = tr("The screenshot could not be saved to %1.").arg(QDir::toNativeSeparators(detail));
        else if (outcome == Dorvix::TransferLinkLost)
            text = tr("The screenshot was not saved: the link to the tester was lost.");
        else if (outcome == Dorvix::TransferNoLink)
            text = tr("The screenshot was not taken: the tester is not connected.");
    } else if (op == FileReportDownload) {
        // Cleared before the message box, so the form is ready for a new download while the box is
        // open.
        downloadRunning = false;
        // Back as the list click left it: on when Load and Delete are on.
        if (ui->bLoad->isEnabled()) {
            ui->bDown->setEnabled(true);
            ui->bDown->setToolTip(QString());
        }
        // Here detail is the stored file's name. For TransferNotAsked it is cut by shortName, and
        // the limit shown is DevPacket::MaxNameBytes.
        if (outcome == Dorvix::TransferRefused)
            text = tr("The report was not made: the tester did not send the file \"%1\".").arg(detail);
        else if (outcome == Dorvix::TransferTooLarge)
            text = tr("The report was not made: the stored file \"%1\" is too large.").arg(detail);
        else if (outcome == Dorvix::TransferLinkLost)
            text = tr("The report was not made: the link to the tester was lost during the download of \"%1\".")
                       .arg(detail);
        else if (outcome == Dorvix::TransferNoLink)
            text = tr("The report was not made: the tester is not connected.");
        else if (outcome == Dorvix::TransferNotAsked)
            text = tr("The report was not made: the download of \"%1\" could not be asked for, since the tester "
                      "takes file names of at most %2 characters.")
                       .arg(shortName(detail))
                       .arg(DevPacket::MaxNameBytes);
    }
    // Outcomes not named above, and operations other than the screenshot and the download, leave
    // the text empty and show no box.
    if (!text.isEmpty())
        QMessageBox::warning(this, tr("Error message"), text, QMessageBox::Ok);
}
