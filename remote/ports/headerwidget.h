#ifndef HEADERWIDGET_H
#define HEADERWIDGET_H

#include <QWidget>

class Dorvix;
struct FrameHeader;
namespace Ui {
class HeaderWidget;
}

// Editor of one FrameHeader inside the traffic, jitter, multistream and
// RFC 2544 forms. It keeps no header of its own: the host points it at the
// record, the port's built-in default header, the device model and the
// other port before every load() or save().
class HeaderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HeaderWidget(QWidget* parent = nullptr);
    ~HeaderWidget() override;

    void retranslate();

    FrameHeader* header = nullptr;
    const FrameHeader* defaultHeader = nullptr;
    Dorvix* dev = nullptr;
    quint8 otherPort = 1;

public slots:
    void load();
    void save();

private slots:
    void cMacAutoToggled(bool checked);
    void cIPAutoToggled(bool checked);
    void cLvl3Toggled(bool checked);

private:
    Ui::HeaderWidget* ui;
};

#endif // HEADERWIDGET_H
