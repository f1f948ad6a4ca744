/*
 * Runs the updater window, which connects to the tester through a ComPort and writes CPU and FPGA
 * images and file-system files to it. Each procedure runs inside a Busy guard, which disables the
 * controls because ComPort processes events during every exchange. Images go out in 256-byte
 * blocks through writeBlocks, and each answer must echo the next offset. A full update reads one
 * file and sends its files, then its FPGA image, then its CPU image. Every log line is kept as a
 * code plus an argument, so a language switch rebuilds the log from those lists.
 */
#include "qxupform.h"
#include "ui_qxupform.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTranslator>

#include <algorithm>
#include <cstring>

#include "qxtime.h"

namespace {

// Qt's standard buttons (message boxes, the font and file-name dialogs) take
// their texts from this context; naming them here puts them into our
// translation, so they follow the language too.
[[maybe_unused]] const char* const QtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")};

const char Title[] = "QX Updater";

// Command numbers of the tester protocol. 1, 11, 41 and 43 are the ones that ComPort::carriesData
// lets carry a 256-byte data field.
enum Command : unsigned char {
    CmdFpgaBlock = 1,
    CmdFpgaStart = 2,
    CmdFpgaErase = 3,
    CmdFpgaEraseQuery = 4,
    CmdCpuBlock = 11,
    CmdCpuStart = 12,
    CmdCpuErase = 13,
    CmdFsPrepare = 40,
    CmdFileCreate = 41,
    CmdFileBlock = 43,
};

// Mode values sent through ComPort::setMode before a procedure; ModeNormal puts the tester back to
// ordinary work at its end.
enum Mode : quint32 { ModeNormal = 0, ModeFpga = 1, ModeFs = 2, ModeCpu = 4 };

constexpr int EraseRetries = 10;
// Each query is one exchange of up to 101 attempts, and eraseDeadlineMs bounds the polling loop as
// a whole.
constexpr int EraseQueryRetries = 100;
constexpr int StartRetries = 3;
constexpr int BlockRetries = 20;
constexpr int CreateRetries = 10;
constexpr int PrepareRetries = 10;
constexpr int BlockSize = ComPort::DataSize;

// The serial number typed: 0..65535 in decimal digits only.
bool serialValue(const QString& text, quint16* value)
{
    // At most five digits, with no signs or spaces: "00042" gives 42, while "65536" passes the
    // digit test and fails the range test below.
    if (text.isEmpty() || text.size() > 5
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return false;
    const uint v = text.toUInt();
    if (v > 0xFFFF)
        return false;
    *value = quint16(v);
    return true;
}

unsigned char fileType(const QString& name)
{
    // These are substring tests, checked in this order: "logo.ico" gives 3, "city.loc" gives 5 and
    // any other name gives 1.
    if (name.contains(QLatin1String(".ico")))
        return 3;
    if (name.contains(QLatin1String(".loc")))
        return 5;
    return 1;
}

// Why a port did not open, as the log keeps it: in English, translated when
// the line is shown, so that it follows a language switch like the rest.
QString openReason(qx::SerialError error)
{
    switch (error) {
    // None yields an empty reason, which appendLine leaves off the line.
    case qx::SerialError::None: return QString();
    case qx::SerialError::BadName: return QStringLiteral(QT_TRANSLATE_NOOP("MainForm", "not a port name"));
    case qx::SerialError::NotFound: return QStringLiteral(QT_TRANSLATE_NOOP("MainForm", "no such device"));
    case qx::SerialError::Busy:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainForm", "the port is in use by another program"));
    case qx::SerialError::AccessDenied:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainForm", "no permission to open the port"));
    case qx::SerialError::NotATerminal: return QStringLiteral(QT_TRANSLATE_NOOP("MainForm", "not a serial port"));
    case qx::SerialError::Failed: break;
    }
    // Failed, and any value not in the cases, falls through to the general reason.
    return QStringLiteral(QT_TRANSLATE_NOOP("MainForm", "the system refused to open the port"));
}

} // namespace

// Holds the window's controls disabled while a procedure runs: the link
// lets events through after each request, and a click must not start a
// second procedure or cut the port under the first. The progress bars stay
// as they are: they are what the user watches meanwhile.
class MainForm::Busy
{
public:
    explicit Busy(MainForm* form)
        : f(form)
    {
        // The click handlers and closeEvent test busy to refuse a second procedure.
        f->busy = true;
        for (QWidget* w : f->lockedControls())
            w->setEnabled(false);
    }
    ~Busy()
    {
        f->busy = false;
        for (QWidget* w : f->lockedControls())
            w->setEnabled(true);
        // pathsChanged reads busy, so it must run after busy is cleared for the Flash button to
        // come back on.
        f->pathsChanged();
        // applyState restores the connected or disconnected layout, which a procedure may have
        // changed by closing the port.
        f->applyState();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    MainForm* f;
};

QValidator::State VSerial::validate(QString& text, int& pos) const
{
    // A blank of the input mask under the cursor becomes '0', and fixup then pads on the left:
    // "42" becomes "00042".
    if (pos >= 0 && pos < text.size() && text.at(pos) == QLatin1Char(' '))
        text[pos] = QLatin1Char('0');
    fixup(text);
    return Intermediate;
}

void VSerial::fixup(QString& text) const
{
    text.remove(QLatin1Char(' '));
    while (text.size() < 5)
        text.prepend(QLatin1Char('0'));
}

MainForm::MainForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MainForm)
    , english(new QTranslator)
    , russian(new QTranslator)
{
    // Both languages come from the resources. Russian is installed first, so the window starts in
    // Russian until English is chosen.
    english->load(QStringLiteral("qxup_en"), QStringLiteral(":/"));
    russian->load(QStringLiteral("qxup_ru"), QStringLiteral(":/"));
    qApp->installTranslator(russian);
    ui->setupUi(this);
    // The plain style clips a group title to a box a few pixels narrower
    // than its text, cutting the last letter; style-sheet titles get room.
    setStyleSheet(QStringLiteral("QGroupBox::title { padding-right: 2px; }"));
    showInitialText();
    ui->grSerial->hide();
    ui->lSerial->setInputMask(QStringLiteral("99999"));
    // The mask allows five digits, and serialValue still range-checks the text before the write
    // button is enabled.
    ui->lSerial->setValidator(new VSerial(ui->lSerial));
    ui->bDisconnect->hide();
    ui->cbCOM->addItems(ComPort::listPorts());
    ui->grAUpdate->hide();

    connect(ui->bEng, SIGNAL(clicked()), this, SLOT(bEngClicked()));
    connect(ui->bRus, SIGNAL(clicked()), this, SLOT(bRusClicked()));
    connect(ui->bConnect, SIGNAL(clicked()), this, SLOT(bConnectClicked()));
    connect(ui->bRefreshPorts, SIGNAL(clicked()), this, SLOT(bRefreshPortsClicked()));
    connect(ui->bDisconnect, SIGNAL(clicked()), this, SLOT(bDisconnectClicked()));
    connect(ui->bOpenROM, SIGNAL(clicked()), this, SLOT(bOpenROMClicked()));
    connect(ui->bUpdate, SIGNAL(clicked()), this, SLOT(bUpdateClicked()));
    connect(ui->bOpenBIN, SIGNAL(clicked()), this, SLOT(bOpenBINClicked()));
    connect(ui->bOpenRPD, SIGNAL(clicked()), this, SLOT(bOpenRPDClicked()));
    connect(ui->bOpenFS, SIGNAL(clicked()), this, SLOT(bOpenFSClicked()));
    connect(ui->bUpdateBIN, SIGNAL(clicked()), this, SLOT(bUpdateBINClicked()));
    connect(ui->bUpdateRPD, SIGNAL(clicked()), this, SLOT(bUpdateRPDClicked()));
    connect(ui->bUpdateFS, SIGNAL(clicked()), this, SLOT(bUpdateFSClicked()));
    connect(ui->bUpdateSerial, SIGNAL(clicked()), this, SLOT(bUpdateSerialClicked()));
    connect(ui->lSerial, SIGNAL(textChanged(QString)), this, SLOT(lSerialTextChanged(QString)));
    // The Flash buttons follow their path fields, however the paths got there.
    connect(ui->lROMpath, SIGNAL(textChanged(QString)), this, SLOT(pathsChanged()));
    connect(ui->lRPDpath, SIGNAL(textChanged(QString)), this, SLOT(pathsChanged()));
    connect(ui->lBINpath, SIGNAL(textChanged(QString)), this, SLOT(pathsChanged()));
    connect(ui->lFSpath->model(), SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(pathsChanged()));
    connect(ui->lFSpath->model(), SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(pathsChanged()));
    connect(ui->lFSpath->model(), SIGNAL(modelReset()), this, SLOT(pathsChanged()));
    // The size is fixed to the layout's hint; devMode computes it again after showing the hidden
    // groups.
    setFixedSize(sizeHint());
}

MainForm::~MainForm()
{
    delete english;
    delete russian;
    delete ui;
}

QString MainForm::statusText(int code) const
{
    // A code is either one of MainForm's own statuses or a ComPort::Result value, and any code not
    // listed shows the generic command error.
    switch (code) {
    case PortOpened: return tr("Serial port opened");
    case CpuVersion: return tr("CPU version");
    case FpgaVersion: return tr("FPGA version");
    case SelectRom: return tr("Select ROM file to start updating.");
    case ConnectToDevice: return tr("Connect to device.");
    case OpenFileError: return tr("Open file error.");
    case WrongFileFormat: return tr("Wrong file format.");
    case FsFinished: return tr("FS updating finished.");
    case FpgaFinished: return tr("FPGA updating finished.");
    case CpuFinished:
    case BinFinished: return tr("CPU updating finished.");
    case DeviceFinished: return tr("Device updating finished.");
    case FpgaCleaning: return tr("Cleaning FPGA flash memory.");
    case FpgaCleanError: return tr("Error on trying to clean FPGA flash memory.");
    case FpgaCleanFailed: return tr("Cleaning FPGA flash memory failed.");
    case FpgaCleaned: return tr("FPGA flash memory cleaning finished.");
    case FpgaLost:
    case CpuLost: return tr("Lost connection with device.");
    case FpgaUpdating: return tr("Updating FPGA flash memory.");
    case CpuCleaning: return tr("Cleaning CPU memory.");
    case CpuCleanFailed: return tr("Cleaning CPU memory failed.");
    case CpuUpdating: return tr("Updating CPU memory.");
    case CreateFileError: return tr("Error while creating file");
    case WrongAddress: return tr("Wrong address in packet.");
    case SerialUpdated: return tr("Serial number updated.");
    case SerialNeedsConnection: return tr("Connection to device is required.");
    case SerialWrong: return tr("Wrong value of serial number.");
    case ImageOpenError: return tr("Open file error");
    case RpdEmpty: return tr("RPD file is empty.");
    case WriteFileError: return tr("Error while writing file");
    case FsFailed: return tr("File system updating failed.");
    case DeviceFinishedFilesFailed: return tr("Device updated, but some file system files failed.");
    case ComPort::OpenError: return tr("Error on COM port opening.");
    case ComPort::WriteError: return tr("Error on COM port writing.");
    case ComPort::SetupError: return tr("Error on COM port reading.");
    case ComPort::NoAnswer: return tr("No answer from device.");
    case ComPort::WrongAnswer: return tr("Wrong answer from device.");
    case ComPort::CrcError: return tr("CRC error in answer.");
    case ComPort::OldFirmware: return tr("Old device firmware.");
    default: return tr("Error on command processing.");
    }
}

void MainForm::appendLine(int code, const QString& argument)
{
    QString line = statusText(code);
    if (!argument.isEmpty()) {
        // The text's full stop gives way to the argument:
        // "Error on COM port opening: no such device".
        if (line.endsWith(QLatin1Char('.')))
            line.chop(1);
        // Only an open failure's reason is translated here, because openReason stores it in
        // English; file names and versions are shown as given.
        const bool reason = code == ComPort::OpenError;
        line += QStringLiteral(": ") + (reason ? tr(argument.toUtf8().constData()) : argument);
    }
    // Plain text, so a file name is shown as it is, never as markup.
    QTextDocument* doc = ui->teStatus->document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    // A new block starts only after existing text, so the first line has no empty line above it.
    if (!doc->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    ui->teStatus->setTextCursor(cursor);
    ui->teStatus->ensureCursorVisible();
}

void MainForm::addStatus(int code, const QString& argument)
{
    // Code and argument are kept side by side so that retranslateStatus can redraw every line in
    // the current language.
    codes << code;
    arguments << argument;
    appendLine(code, argument);
}

void MainForm::showInitialText()
{
    ui->teStatus->setHtml(QStringLiteral("<span style=\"font-size:8pt; color:#000000;\">%1</span>")
                              .arg(statusText(ConnectToDevice).toHtmlEscaped()));
}

void MainForm::retranslateStatus()
{
    ui->retranslateUi(this);
    // With nothing logged, the initial prompt is shown again in the new language.
    if (codes.isEmpty()) {
        showInitialText();
        return;
    }
    ui->teStatus->clear();
    for (int i = 0; i < codes.size(); ++i)
        appendLine(codes.at(i), arguments.at(i));
}

void MainForm::devMode()
{
    ui->grSerial->show();
    ui->grAUpdate->show();
    // The layout is recomputed before sizeHint is read; otherwise the fixed size would leave out
    // the groups just shown.
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
}

// Closed in the middle of an update, the window would vanish while the
// update went on unseen, or end the program with the tester half written.
void MainForm::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, and the user can close it once the procedure ends.
    if (busy)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void MainForm::resetTitle()
{
    setWindowTitle(QString::fromLatin1(Title));
}

void MainForm::applyState()
{
    const bool on = link.isConnected();
    ui->bConnect->setVisible(!on);
    ui->bDisconnect->setVisible(on);
    ui->bRefreshPorts->setEnabled(!on);
    ui->cbCOM->setEnabled(!on);
    ui->grUpdate->setEnabled(on);
    ui->grSerial->setEnabled(on);
    ui->grAUpdate->setEnabled(on);
}

void MainForm::bEngClicked()
{
    qApp->removeTranslator(russian);
    qApp->installTranslator(english);
    retranslateStatus();
}

void MainForm::bRusClicked()
{
    qApp->removeTranslator(english);
    qApp->installTranslator(russian);
    retranslateStatus();
}

void MainForm::bConnectClicked()
{
    // The handler can be entered again through events processed during open's status exchange, and
    // busy turns such a click away.
    if (busy || link.isConnected())
        return;
    Busy guard(this);
    // Each connect attempt starts a fresh log, both on screen and in the lists used for
    // retranslation.
    ui->teStatus->clear();
    codes.clear();
    arguments.clear();
    const QString name = ui->cbCOM->currentText();
    const int code = link.open(name);
    if (!link.isConnected()) {
        // A reason is given only for OpenError; other failures carry no argument.
        addStatus(code, code == ComPort::OpenError ? openReason(link.openError()) : QString());
        addStatus(ConnectToDevice);
        return;
    }
    addStatus(PortOpened, name);
    ui->progCPU->setValue(0);
    ui->progFPGA->setValue(0);
    ui->progFS->setValue(0);
    addStatus(CpuVersion, link.cpuVersion());
    addStatus(FpgaVersion, link.fpgaVersion());
    addStatus(SelectRom);
    // The edit field is filled with the tester's serial number, as read from the status answer.
    ui->lSerial->setText(QString::number(link.serialNumber()));
}

void MainForm::disconnectPort()
{
    link.close();
    applyState();
    addStatus(ConnectToDevice);
}

void MainForm::bDisconnectClicked()
{
    if (busy)
        return;
    disconnectPort();
}

void MainForm::bRefreshPortsClicked()
{
    const int index = ui->cbCOM->currentIndex();
    ui->cbCOM->clear();
    ui->cbCOM->addItems(ComPort::listPorts());
    // The previous position is kept, not the port name, when the new list is long enough.
    if (index < ui->cbCOM->count())
        ui->cbCOM->setCurrentIndex(index);
}

QList<QWidget*> MainForm::lockedControls() const
{
    return {ui->groupBox, ui->grSerial, ui->grAUpdate, ui->lROMpath, ui->bOpenROM, ui->bUpdate};
}

void MainForm::pathsChanged()
{
    // bUpdate is one of the locked controls, so it stays off while busy even when a path change
    // fires during a procedure.
    ui->bUpdate->setEnabled(!busy && !ui->lROMpath->text().isEmpty());
    ui->bUpdateRPD->setEnabled(!ui->lRPDpath->text().isEmpty());
    ui->bUpdateBIN->setEnabled(!ui->lBINpath->text().isEmpty());
    ui->bUpdateFS->setEnabled(ui->lFSpath->count() > 0);
}

void MainForm::bOpenROMClicked()
{
    ui->lROMpath->setText(QFileDialog::getOpenFileName(this, tr("Select ROM file"), QString(),
                                                       tr("DORV-QX update file(*.qxup)")));
}

void MainForm::bOpenRPDClicked()
{
    ui->lRPDpath->setText(QFileDialog::getOpenFileName(this, tr("Select RPD file."), QString(),
                                                       tr("FPGA update file(*.rpd)")));
}

void MainForm::bOpenBINClicked()
{
    ui->lBINpath->setText(QFileDialog::getOpenFileName(this, tr("Select BIN file."), QString(),
                                                       tr("CPU update file(*.bin)")));
}

void MainForm::bOpenFSClicked()
{
    // The list is replaced, not extended, and a cancelled dialog leaves it empty.
    ui->lFSpath->clear();
    ui->lFSpath->addItems(QFileDialog::getOpenFileNames(this, tr("Select files for FS."), QString(),
                                                        tr("All(*.*)")));
}

void MainForm::lSerialTextChanged(QString text)
{
    quint16 value = 0;
    // The button state follows every edit, so it always shows whether the text is a valid serial
    // number.
    ui->bUpdateSerial->setEnabled(serialValue(text, &value));
}

void MainForm::bUpdateSerialClicked()
{
    if (busy)
        return;
    quint16 value = 0;
    if (!serialValue(ui->lSerial->text(), &value)) {
        addStatus(SerialWrong);
        return;
    }
    if (!link.isConnected()) {
        addStatus(SerialNeedsConnection);
        return;
    }
    Busy guard(this);
    const int code = link.writeSerialNumber(value);
    // A nonzero ComPort result is logged as the error itself, and zero logs the success line.
    addStatus(code ? code : int(SerialUpdated));
}

int MainForm::writeBlocks(const unsigned char* image, quint32 length, unsigned char command, QProgressBar* bar)
{
    // Progress counts bytes, capped to the range of int for the bar.
    bar->setRange(0, int(std::min<quint32>(length, 0x7FFFFFFF)));
    bar->setValue(0);
    if (length == 0)
        return 0;
    unsigned char block[BlockSize];
    quint32 offset = 0;
    // For length 600, blocks go out at offsets 0, 256 and 512. The last one carries 88 bytes plus
    // 168 bytes of 0xFF, and an answer of 600 ends the loop.
    for (;;) {
        // The last block is filled up with 0xFF; nothing past the data is read.
        const quint32 n = std::min<quint32>(BlockSize, length - offset);
        std::memcpy(block, image + offset, n);
        std::memset(block + n, 0xFF, BlockSize - n);
        link.buildPacket(block, offset, command);
        const int code = link.exchange(BlockRetries);
        // expected is the offset the tester should report next: the end of the bytes just sent.
        const quint32 expected = offset + n;
        bar->setValue(int(expected));
        // The window title repeats the bar's text during the transfer, and resetTitle restores it
        // afterwards.
        setWindowTitle(QString::fromLatin1(Title) + QStringLiteral(". ") + bar->text());
        if (code != ComPort::Ok) {
            // Whatever the buffer holds now is no answer to this block.
            addStatus(code);
            return code;
        }
        const quint32 next = link.answerValue();
        if (next != expected) {
            // An answer that carries "ready" instead of the expected offset is taken as the tester
            // ending the transfer, and it counts as success.
            if (link.answerText().contains("ready")) {
                bar->setValue(int(expected));
                return 0;
            }
            addStatus(WrongAddress);
            return WrongAddress;
        }
        // next equals expected here, so the loop ends once the last block's end reaches length.
        if (next >= length)
            return 0;
        offset = next;
    }
}

int MainForm::updateFpga(const unsigned char* image, quint32 length)
{
    link.setMode(ModeFpga);
    addStatus(FpgaCleaning);
    // The erase command only starts the erase; the loop below learns of its end by polling.
    link.buildPacket(nullptr, 0, CmdFpgaErase);
    int code = link.exchange(EraseRetries);
    if (code != ComPort::Ok) {
        addStatus(FpgaCleanError);
        return code;
    }
    // A tester stuck in "Clr.." must not hold the updater forever.
    const quint32 start = qx::tickCount();
    for (;;) {
        link.buildPacket(nullptr, 0, CmdFpgaEraseQuery);
        code = link.exchange(EraseQueryRetries);
        const QByteArray text = code == ComPort::Ok ? link.answerText() : QByteArray();
        if (text.contains("ClrOK"))
            break;
        // The wait ends as a failure on any answer other than the two erase states, on a failed
        // exchange (empty text) or when the deadline passes.
        if (!text.contains("Clr..") || qx::tickCount() - start >= link.timing().eraseDeadlineMs) {
            addStatus(FpgaCleanFailed);
            return ProcedureFailed;
        }
    }
    addStatus(FpgaCleaned);
    // The start request carries the image length, and the tester must echo it in bytes 2..5 before
    // any block is sent.
    link.buildPacket(nullptr, length, CmdFpgaStart);
    code = link.exchange(StartRetries);
    if (code != ComPort::Ok || link.answerValue() != length) {
        addStatus(FpgaLost);
        return ProcedureFailed;
    }
    addStatus(FpgaUpdating);
    code = writeBlocks(image, length, CmdFpgaBlock, ui->progFPGA);
    if (code != 0)
        return code;
    // Only a completed transfer returns the tester to normal mode.
    link.setMode(ModeNormal);
    return 0;
}

int MainForm::updateCpu(const unsigned char* image, quint32 length)
{
    addStatus(CpuCleaning);
    link.setMode(ModeCpu);
    link.buildPacket(nullptr, 0, CmdCpuErase);
    int code = link.exchange(EraseRetries);
    // The CPU erase is confirmed by "CP_OK" in its own answer, with no polling.
    if (code != ComPort::Ok || !link.answerText().contains("CP_OK")) {
        addStatus(CpuCleanFailed);
        return ProcedureFailed;
    }
    // This fixed wait from LinkTiming lies between the erase answer and the start request.
    qx::sleepMs(link.timing().cpuErasePauseMs);
    link.buildPacket(nullptr, length, CmdCpuStart);
    code = link.exchange(StartRetries);
    if (code != ComPort::Ok || link.answerValue() != length) {
        addStatus(CpuLost);
        return ProcedureFailed;
    }
    addStatus(CpuUpdating);
    code = writeBlocks(image, length, CmdCpuBlock, ui->progCPU);
    if (code != 0)
        return code;
    link.setMode(ModeNormal);
    return 0;
}

int MainForm::prepareFs()
{
    link.setMode(ModeFs);
    link.buildPacket(nullptr, 0, CmdFsPrepare);
    // prepareFs returns 0 whatever this exchange gives.
    link.exchange(PrepareRetries);
    link.setMode(ModeNormal);
    return 0;
}

int MainForm::writeFsFile(const unsigned char* data, quint32 size, const QString& name)
{
    link.setMode(ModeFs);
    // Data field of the create request: byte 0 holds the file type, then comes the UTF-8 name cut
    // to 255 bytes, with zeros after it.
    unsigned char field[BlockSize] = {};
    field[0] = fileType(name);
    const QByteArray utf8 = name.toUtf8().left(BlockSize - 1);
    std::memcpy(field + 1, utf8.constData(), std::size_t(utf8.size()));
    // The value field carries the file size, and the tester's answer must hold "OK" from byte 2
    // on.
    link.buildPacket(field, size, CmdFileCreate);
    int code = link.exchange(CreateRetries);
    if (code == ComPort::Ok && link.answerText(2).contains("OK")) {
        code = writeBlocks(data, size, CmdFileBlock, ui->progFS);
        if (code != 0)
            addStatus(WriteFileError, name);
        // Back to normal operation even when blocks failed: the tester is
        // not left waiting for the rest of a file that will not come.
        link.setMode(ModeNormal);
        return code;
    }
    if (code != ComPort::Ok)
        addStatus(code);
    addStatus(CreateFileError, name);
    // A create that got an answer without "OK" reports ProcedureFailed, and a link failure reports
    // the link code.
    return code != ComPort::Ok ? code : int(ProcedureFailed);
}

int MainForm::updateFs(const QList<FsFile>& files)
{
    if (files.isEmpty())
        return 0;
    prepareFs();
    bool failed = false;
    // Each file is tried even after an earlier one failed; the result only says whether any of
    // them failed.
    for (const FsFile& f : files) {
        if (writeFsFile(reinterpret_cast<const unsigned char*>(f.data.constData()), quint32(f.data.size()), f.name) != 0)
            failed = true;
    }
    return failed ? int(ProcedureFailed) : 0;
}

void MainForm::bUpdateRPDClicked()
{
    if (busy)
        return;
    Busy guard(this);
    QFile file(ui->lRPDpath->text());
    if (!file.open(QIODevice::ReadOnly)) {
        addStatus(ImageOpenError);
        return;
    }
    const qint64 size = file.size();
    uchar* map = size > 0 ? file.map(0, size) : nullptr;
    if (map) {
        // The flash's erased state is 0xFF: trailing 0xFF bytes need not travel.
        qint64 kept = size;
        // Trailing 0xFF bytes are dropped, keeping at least one byte.
        while (kept > 1 && map[kept - 1] == 0xFF)
            --kept;
        // The length is rounded up past kept to a whole block: kept 1000 gives 1024, and kept 1024
        // gives 1280, a whole block of 0xFF beyond the data.
        const qint64 length = kept - kept % BlockSize + BlockSize;
        // A file of only 0xFF bytes, or of a single byte, ends with kept 1 and is reported as
        // empty.
        if (kept <= 1) {
            addStatus(RpdEmpty);
        } else if (length > 0x7FFFFFFF) {
            addStatus(ImageOpenError);
        } else {
            // The copy starts filled with 0xFF, so the padding sent matches the flash's erased
            // state.
            QByteArray image(int(length), char(0xFF));
            std::memcpy(image.data(), map, std::size_t(kept));
            const int code = updateFpga(reinterpret_cast<const unsigned char*>(image.constData()), quint32(length));
            addStatus(code ? code : int(FpgaFinished));
        }
        file.unmap(map);
    }
    // resetTitle clears the progress that writeBlocks left in the title.
    resetTitle();
}

void MainForm::bUpdateBINClicked()
{
    if (busy)
        return;
    Busy guard(this);
    QFile file(ui->lBINpath->text());
    if (!file.open(QIODevice::ReadOnly)) {
        addStatus(ImageOpenError);
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    // An empty BIN file starts no update and logs nothing.
    if (!content.isEmpty()) {
        const int code = updateCpu(reinterpret_cast<const unsigned char*>(content.constData()), quint32(content.size()));
        addStatus(code ? code : int(BinFinished));
    }
    resetTitle();
}

void MainForm::bUpdateFSClicked()
{
    if (busy)
        return;
    Busy guard(this);
    QList<FsFile> files;
    for (int i = 0; i < ui->lFSpath->count(); ++i) {
        const QString path = ui->lFSpath->item(i)->text();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            addStatus(ImageOpenError, path);
            continue;
        }
        // Only the file name, without its directory, goes to the tester.
        files << FsFile{QFileInfo(path).fileName(), file.readAll()};
    }
    // A file that could not be opened is logged above but is not part of updateFs's result.
    if (updateFs(files) != 0)
        addStatus(FsFailed);
    files.clear();
    resetTitle();
}

void MainForm::bUpdateClicked()
{
    if (busy)
        return;
    Busy guard(this);
    UpdateFile update;
    {
        // The file and its raw content live only in this scope and are released once the content
        // is parsed.
        QFile file(ui->lROMpath->text());
        if (!file.open(QIODevice::ReadOnly)) {
            addStatus(OpenFileError);
            return;
        }
        const QByteArray content = file.readAll();
        file.close();
        if (!parseUpdateFile(content, &update)) {
            addStatus(WrongFileFormat);
            return;
        }
    }
    // A file that failed does not stop the update: new firmware with an old
    // file is better than a new file system on old firmware. The log names
    // the files that failed, and the closing line says the update is not whole.
    bool filesFailed = false;
    if (!update.files.isEmpty()) {
        filesFailed = updateFs(update.files) != 0;
        // The files' data is released before the long image transfers.
        update.files.clear();
        addStatus(FsFinished);
    }
    int code = updateFpga(reinterpret_cast<const unsigned char*>(update.fpga.constData()), quint32(update.fpga.size()));
    // An FPGA failure stops the update before the CPU image is touched.
    if (code != 0) {
        addStatus(code);
        return;
    }
    addStatus(FpgaFinished);
    code = updateCpu(reinterpret_cast<const unsigned char*>(update.cpu.constData()), quint32(update.cpu.size()));
    if (code != 0) {
        addStatus(code);
        return;
    }
    addStatus(CpuFinished);
    addStatus(filesFailed ? int(DeviceFinishedFilesFailed) : int(DeviceFinished));
    // After a whole update the port is closed, so the user connects again before doing anything
    // else.
    disconnectPort();
    resetTitle();
}
