#include "y1564form.h"
#include "ui_y1564form.h"

#include <QEvent>

#include "formkit.h"

Y1564Form::Y1564Form(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Y1564Form)
{
    ui->setupUi(this);
    fitToFont();
    formkit::onFontChange(ui->lTPID1, [this] { fitToFont(); });
}

Y1564Form::~Y1564Form()
{
    delete ui;
}

void Y1564Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The page is not one of the main window's test forms, so it follows a
    // language switch by itself. The units keep the one the user picked:
    // their three items are relabelled in place.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->headerWidget->retranslate();
    }
}

void Y1564Form::fitToFont()
{
    // A tag's TPID is four hex digits, shown whole whatever the width of
    // the group's title in the language in force.
    const QString tpid = formkit::widestOf(ui->lTPID1->fontMetrics(), QStringLiteral("0000"),
                                           QStringLiteral("0123456789ABCDEFabcdef"));
    for (QLineEdit* edit : {ui->lTPID1, ui->lTPID2, ui->lTPID3})
        formkit::fitEdit(edit, {tpid});
}
