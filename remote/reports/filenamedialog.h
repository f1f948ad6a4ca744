#ifndef FILENAMEDIALOG_H
#define FILENAMEDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class FileNameDialog;
}

// Asks for the name under which the tester saves its settings. Only letters,
// digits, '*', '#', '.', ',' and blanks can be typed, at most 19 of them, so
// that the name with the '$' the save request puts in front fits the tester.
class FileNameDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxNameLength = 19;

    explicit FileNameDialog(QWidget* parent = nullptr);
    ~FileNameDialog() override;

    // The text as typed, blanks included.
    QString enteredName() const;

private slots:
    void lFileNameTextEdited(const QString& text);

private:
    Ui::FileNameDialog* ui;
};

#endif // FILENAMEDIALOG_H
