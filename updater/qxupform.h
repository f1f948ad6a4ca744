#ifndef QXUPFORM_H
#define QXUPFORM_H

#include <QList>
#include <QStringList>
#include <QValidator>
#include <QWidget>

#include "comport.h"
#include "updatefile.h"

class QProgressBar;
class QTranslator;
namespace Ui { class MainForm; }

// The serial-number field: blanks become zeros, at least five digits.
class VSerial : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

// qxup's window: port, update files, progress and the status log. Every
// serial exchange blocks this (the GUI) thread; the link lets pending events
// run once after each request, and the window's controls stay disabled while
// a procedure runs, so nothing can start or cut a second one inside it.
class MainForm : public QWidget
{
    Q_OBJECT
public:
    // Status codes beyond the link's 101..107.
    enum Status {
        PortOpened = 1, CpuVersion = 2, FpgaVersion = 3, SelectRom = 4, ConnectToDevice = 5,
        OpenFileError = 6, WrongFileFormat = 7, FsFinished = 8, FpgaFinished = 9, CpuFinished = 10,
        DeviceFinished = 11, FpgaCleaning = 13, FpgaCleanError = 14, FpgaCleanFailed = 15,
        FpgaCleaned = 16, FpgaLost = 17, FpgaUpdating = 18, CpuCleaning = 19, CpuCleanFailed = 20,
        CpuLost = 21, CpuUpdating = 22, CreateFileError = 23, WrongAddress = 24, SerialUpdated = 25,
        SerialNeedsConnection = 26, SerialWrong = 27, ImageOpenError = 28, BinFinished = 29,
        RpdEmpty = 30, WriteFileError = 31, FsFailed = 32, DeviceFinishedFilesFailed = 33,
        ProcedureFailed = 100,
    };

    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    void addStatus(int code, const QString& argument = QString());
    QString statusText(int code) const;
    void retranslateStatus();
    void devMode();

    // The log as kept: one (code, argument) pair per line shown.
    QList<int> statusCodes() const { return codes; }
    QStringList statusArguments() const { return arguments; }
    ComPort& port() { return link; }

    int writeBlocks(const unsigned char* image, quint32 length, unsigned char command, QProgressBar* bar);
    int updateFpga(const unsigned char* image, quint32 length);
    int updateCpu(const unsigned char* image, quint32 length);
    int prepareFs();
    // Non-zero when the file was refused or its blocks failed; both are
    // logged here, and neither stops the files that follow.
    int writeFsFile(const unsigned char* data, quint32 size, const QString& name);
    // Non-zero when any file failed.
    int updateFs(const QList<FsFile>& files);

public slots:
    void bEngClicked();
    void bRusClicked();
    void bConnectClicked();
    void bDisconnectClicked();
    void bOpenROMClicked();
    void bUpdateClicked();
    void bUpdateSerialClicked();
    void lSerialTextChanged(QString text);
    void bOpenBINClicked();
    void bOpenRPDClicked();
    void bOpenFSClicked();
    void bUpdateBINClicked();
    void bUpdateRPDClicked();
    void bUpdateFSClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void bRefreshPortsClicked();
    void pathsChanged();

private:
    class Busy;
    QList<QWidget*> lockedControls() const;
    void applyState();
    void disconnectPort();
    void appendLine(int code, const QString& argument);
    void showInitialText();
    void resetTitle();

    Ui::MainForm* ui;
    ComPort link;
    QTranslator* english;
    QTranslator* russian;
    QList<int> codes;
    QStringList arguments;
    bool busy = false;
};

#endif // QXUPFORM_H
