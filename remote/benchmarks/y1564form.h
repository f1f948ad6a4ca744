#ifndef Y1564FORM_H
#define Y1564FORM_H

#include <QWidget>

namespace Ui {
class Y1564Form;
}

// The page of the Y.1564 service activation test: stream and common settings
// and the result tables of the configuration and performance tests. It is a
// layout only: it reads and writes nothing, sends nothing, and nothing in the
// program creates it yet. Its texts follow the program's language.
class Y1564Form : public QWidget
{
    Q_OBJECT
public:
    explicit Y1564Form(QWidget* parent = nullptr);
    ~Y1564Form() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToFont();

    Ui::Y1564Form* ui;
};

#endif // Y1564FORM_H
