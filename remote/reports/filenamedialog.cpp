#include "filenamedialog.h"
#include "ui_filenamedialog.h"

#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

FileNameDialog::FileNameDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FileNameDialog)
{
    ui->setupUi(this);
    ui->lFileName->setFocus();
    ui->lFileName->setMaxLength(MaxNameLength);
    ui->lFileName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9*#., ]+")), this));
    // Fixed at the size the layout needs for the texts of the language and
    // the font in force; a font given later refits it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(ui->lFileName, SIGNAL(textEdited(QString)), this, SLOT(lFileNameTextEdited(QString)));
}

FileNameDialog::~FileNameDialog()
{
    delete ui;
}

QString FileNameDialog::enteredName() const
{
    return ui->lFileName->text();
}

void FileNameDialog::lFileNameTextEdited(const QString& text)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
}
