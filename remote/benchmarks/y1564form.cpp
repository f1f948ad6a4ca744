#include "y1564form.h"
#include "ui_y1564form.h"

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
