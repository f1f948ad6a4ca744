#ifndef MAINMENU_H
#define MAINMENU_H

#include <QFont>
#include <QMenuBar>

class QAction;
class QMenu;
class Dorvix;

// The main window's menu bar: the font choice and the About boxes. The font
// is only passed on; the main window turns it into its style sheet.
class MainMenu : public QMenuBar
{
    Q_OBJECT
public:
    explicit MainMenu(Dorvix* dev, QWidget* parent = nullptr);

    void retranslate();

signals:
    void change_font(QFont font);

private slots:
    void aboutClicked();
    void fontClicked();

private:
    QAction* actAbout;
    QAction* actAboutQt;
    QAction* actFont;
    QMenu* menuSettings;
    QMenu* menuAbout;
    Dorvix* dev;
};

#endif // MAINMENU_H
