#ifndef LANGFONTS_H
#define LANGFONTS_H

// Runs a check in English and in Russian at every font size a user can pick
// (8 to 14 pt), and puts the language and the font back afterwards. The
// check takes (bool russian, int pointSize); it stops at the first failure.
// The translation resources must be initialised (Q_INIT_RESOURCE(translations)).

#include <QApplication>
#include <QFont>
#include <QTest>
#include <QTranslator>

template <class Check>
void forEachLanguageAndFont(Check check)
{
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral(":/QXRemote_ru.qm")));
    struct Restore {
        QTranslator* ru;
        QFont font = QApplication::font();
        ~Restore()
        {
            QCoreApplication::removeTranslator(ru);
            QApplication::setFont(font);
        }
    } restore{&ru};
    for (bool russian : {false, true}) {
        if (russian)
            QCoreApplication::installTranslator(&ru);
        for (int pt = 8; pt <= 14; ++pt) {
            QFont f = restore.font;
            f.setPointSize(pt);
            QApplication::setFont(f);
            check(russian, pt);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

#endif // LANGFONTS_H
