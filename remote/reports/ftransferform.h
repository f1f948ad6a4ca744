#ifndef FTRANSFERFORM_H
#define FTRANSFERFORM_H

#include <QString>
#include <QWidget>

#include <functional>

class Dorvix;
class QDateTime;
class QPushButton;
namespace Ui {
class FTransferForm;
}

// The file dialogs the form opens. Each returns the chosen path, or an empty
// text when the user cancels; tests put answers of their own in their place.
struct FileDialogs {
    // The PNG file for a screenshot, proposing the given file name.
    std::function<QString(const QString& proposed)> screenshotFile;
    // The folder the reports go into.
    std::function<QString()> reportFolder;

    // The program's own: modal file dialogs without parent.
    static FileDialogs standard();
};

// Test form of the tester's file store: the stored files, saving, loading
// and deleting settings files, the screenshot into a PNG file and the
// reports of a stored result file.
class FTransferForm : public QWidget
{
    Q_OBJECT
public:
    FTransferForm(Dorvix* dev, QWidget* parent = nullptr);
    ~FTransferForm() override;

    void retranslate();

    // Proposed name of a screenshot file taken at the given moment.
    static QString screenshotName(const QDateTime& when);

    FileDialogs dialogs = FileDialogs::standard();

signals:
    void gs_cfg(ushort id);
    void start_test(ushort id);

public slots:
    void activate();
    void status_upd();
    void res_rcv(ushort id);
    void cfg_rcv(ushort id);
    void switch_proc(uchar process);

private slots:
    void bSaveClicked();
    void bLoadClicked();
    void bDeleteClicked();
    void bScreenClicked();
    void bDownClicked();
    void bRefreshClicked();
    void lFilesClicked();
    void bSelectAllClicked();
    void bDeselectAllClicked();
    void transferEnded(uchar op, int outcome, const QString& detail);

private:
    void fileButtonsOff();
    // Load or delete of the list's current entry; nothing without one.
    void startOnCurrentFile(quint8 op);
    void setReportChecks(bool checked);
    void updateScreenButton();
    void showPlaceholder();

    Dorvix* dev;
    Ui::FTransferForm* ui;
    bool listPending = true;
    // A screenshot or download this form started and the protocol object has
    // not yet ended: no second one starts over it.
    bool screenRunning = false;
    bool downloadRunning = false;
};

#endif // FTRANSFERFORM_H
