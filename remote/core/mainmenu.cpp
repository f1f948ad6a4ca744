/*
 * Builds a menu bar with a Settings menu holding a font item and an About menu holding two about
 * items, then routes their triggers. The font item opens a font dialog and passes an accepted font
 * out through change_font, About opens a modal dialog, and About Qt goes to the application's own
 * slot.
 */
#include "mainmenu.h"

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QIcon>
#include <QMenu>

#include "aboutdialog.h"

MainMenu::MainMenu(Dorvix* dev, QWidget* parent)
    : QMenuBar(parent)
    , dev(dev)
{
    actAbout = new QAction(QIcon(QStringLiteral(":about-icon.png")), tr("About"), this);
    actAboutQt = new QAction(QIcon(QStringLiteral(":qt-icon.png")), tr("About Qt"), this);
    actFont = new QAction(QIcon(QStringLiteral(":fonts-icon.png")), tr("Font"), this);
    menuSettings = addMenu(tr("Settings"));
    menuSettings->addAction(actFont);
    menuAbout = addMenu(tr("About"));
    menuAbout->addAction(actAbout);
    menuAbout->addAction(actAboutQt);
    connect(actAbout, SIGNAL(triggered()), this, SLOT(aboutClicked()));
    connect(actFont, SIGNAL(triggered()), this, SLOT(fontClicked()));
    connect(actAboutQt, SIGNAL(triggered()), qApp, SLOT(aboutQt()));
}

// Repeats every text the constructor sets, so a text added there must be added here too for a
// language change to reach it.
void MainMenu::retranslate()
{
    actAbout->setText(tr("About"));
    actAboutQt->setText(tr("About Qt"));
    actFont->setText(tr("Font"));
    menuSettings->setTitle(tr("Settings"));
    menuAbout->setTitle(tr("About"));
}

void MainMenu::aboutClicked()
{
    AboutDialog dialog;
    dialog.exec();
}

void MainMenu::fontClicked()
{
    // Always the application font: the program never changes it, so the
    // dialog does not remember the last choice.
    QFontDialog dialog(QApplication::font());
    if (dialog.exec() == QDialog::Accepted)
        emit change_font(dialog.selectedFont());
}
