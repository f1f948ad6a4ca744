#ifndef BOXCLOSER_H
#define BOXCLOSER_H

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Closes every modal box that opens while it lives and keeps the box's title
// and text, so a test never blocks in exec() and can assert what was shown.
class BoxCloser
{
public:
    QStringList texts;
    QStringList titles;

    BoxCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                texts << box->text();
                titles << box->windowTitle();
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
                titles << dialog->windowTitle();
                dialog->reject();
            }
        });
        timer.start();
    }

private:
    QTimer timer;
};

#endif // BOXCLOSER_H
