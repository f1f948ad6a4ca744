#include "y1564form.h"
#include "ui_y1564form.h"

#include <QEvent>

Y1564Form::Y1564Form(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Y1564Form)
{
    ui->setupUi(this);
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
