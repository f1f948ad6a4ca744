// The file-name dialog: what can be typed, the length limit, when OK can be
// pressed, and what accepting and cancelling give the caller.
#include <QtTest>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "connectguard.h"
#include "filenamedialog.h"
#include "langfonts.h"
#include "layoutcheck.h"

namespace {

// Looks the line edit up by its object name. A renamed widget makes this return null, and every
// test here then fails on a null pointer instead of a check.
QLineEdit* edit(FileNameDialog& d)
{
    return d.findChild<QLineEdit*>(QStringLiteral("lFileName"));
}

// Finds the button box by its object name and takes its standard Ok button, whose enabled state
// the tests follow.
QPushButton* okButton(FileNameDialog& d)
{
    return d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// Types each character as its own key press; keyClicks knows ASCII only.
void typeText(QLineEdit* edit, const QString& text)
{
    // Each event carries the character only as its text, with key code 0, so the line edit's own
    // input rules decide on the character itself. This is how the Cyrillic row reaches the widget
    // at all.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

} // namespace

class tst_FileNameDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void typing_data();
    void typing();
    void okFollowsEdits_data();
    void okFollowsEdits();
    void okStaysOffForProgramText();
    void acceptAndCancel_data();
    void acceptAndCancel();
    void fixedTitledWindow();
    void russianLayout();
};

void tst_FileNameDialog::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    connectguard::install();
}

void tst_FileNameDialog::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

void tst_FileNameDialog::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("every accepted kind") << "Ab 9.,#*z" << "Ab 9.,#*z";
    QTest::newRow("all digits and letters") << "AZaz09" << "AZaz09";
    // From here the rows type one refused character between accepted ones. Only the accepted
    // neighbours stay in "kept".
    QTest::newRow("minus") << "A-B" << "AB";
    QTest::newRow("underscore") << "A_B" << "AB";
    QTest::newRow("slash") << "A/B" << "AB";
    QTest::newRow("backslash") << "A\\B" << "AB";
    QTest::newRow("dollar") << "$A" << "A";
    QTest::newRow("colon, quote, tab") << "A:\"\tB" << "AB";
    QTest::newRow("non-latin letters") << QString::fromUtf8("Фa") << "a";
    // The length limit, traced: 19 characters are kept whole. In the next row the twentieth key
    // press, "0", is refused, so the same 19 remain.
    QTest::newRow("19 fit") << "ABCDEFGHIJ123456789" << "ABCDEFGHIJ123456789";
    QTest::newRow("20th refused") << "ABCDEFGHIJ1234567890" << "ABCDEFGHIJ123456789";
}

// Compares both what the widget shows and what the dialog hands the caller, so a filter applied to
// only one of the two is caught.
void tst_FileNameDialog::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    FileNameDialog d;
    typeText(edit(d), typed);
    QCOMPARE(edit(d)->text(), kept);
    QCOMPARE(d.enteredName(), kept);
}

// "ok" is whether OK can be pressed after typing the text and then pressing Backspace the given
// number of times.
void tst_FileNameDialog::okFollowsEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<bool>("ok");
    QTest::newRow("nothing typed") << "" << 0 << false;
    QTest::newRow("one letter") << "a" << 0 << true;
    QTest::newRow("blanks only") << "   " << 0 << false;
    QTest::newRow("letter between blanks") << "  a  " << 0 << true;
    // "  a" followed by one Backspace leaves two blanks, so OK must go off again, not merely stay
    // as it was.
    QTest::newRow("letter erased again") << "  a" << 1 << false;
    QTest::newRow("refused characters only") << "-_/$" << 0 << false;
}

void tst_FileNameDialog::okFollowsEdits()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(bool, ok);
    FileNameDialog d;
    // OK is off before any key is pressed.
    QVERIFY(!okButton(d)->isEnabled());
    QTest::keyClicks(edit(d), typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(edit(d), Qt::Key_Backspace);
    QCOMPARE(okButton(d)->isEnabled(), ok);
}

// Text put in by the program, not typed, leaves OK off even though the text is not blank.
void tst_FileNameDialog::okStaysOffForProgramText()
{
    FileNameDialog d;
    edit(d)->setText(QStringLiteral("NAME"));
    QVERIFY(!okButton(d)->isEnabled());
}

void tst_FileNameDialog::acceptAndCancel_data()
{
    // "how" picks the branch of the switch in acceptAndCancel: 0 clicks OK, 1 presses Return, 2
    // clicks Cancel, 3 presses Escape, 4 closes the window.
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << 0 << int(QDialog::Accepted);
    QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
    QTest::newRow("Cancel") << 2 << int(QDialog::Rejected);
    QTest::newRow("Escape") << 3 << int(QDialog::Rejected);
    QTest::newRow("window closed") << 4 << int(QDialog::Rejected);
}

void tst_FileNameDialog::acceptAndCancel()
{
    QFETCH(int, how);
    QFETCH(int, result);
    FileNameDialog d;
    int got = -1;
    // A single-shot timer with zero delay fires only once exec has started its own event loop, so
    // typing and closing happen while the dialog is modal.
    QTimer::singleShot(0, &d, [&d, how] {
        QTest::keyClicks(edit(d), QStringLiteral(" SET 1 "));
        auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        switch (how) {
        case 0: box->button(QDialogButtonBox::Ok)->click(); break;
        case 1: QTest::keyClick(edit(d), Qt::Key_Return); break;
        case 2: box->button(QDialogButtonBox::Cancel)->click(); break;
        case 3: QTest::keyClick(edit(d), Qt::Key_Escape); break;
        default: d.close(); break;
        }
    });
    // exec returns Accepted or Rejected once the lambda has closed the dialog.
    got = d.exec();
    QCOMPARE(got, result);
    // The text comes back as typed; the caller trims it.
    QCOMPARE(d.enteredName(), QStringLiteral(" SET 1 "));
}

void tst_FileNameDialog::fixedTitledWindow()
{
    FileNameDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Enter file name"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(d.width() >= 194 && d.height() >= 57);
    const Qt::WindowFlags f = d.windowFlags();
    QVERIFY(f & Qt::WindowTitleHint);
    QVERIFY(f & Qt::WindowSystemMenuHint);
    QVERIFY(!(f & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    d.show();
    // Focus is checked only after the window is exposed, since no widget holds focus before then.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(edit(d)->hasFocus());
}

// Fixed size, yet nothing cut, in either language and at every font size.
void tst_FileNameDialog::russianLayout()
{
    // The callback runs once per language and font size. layoutFaults lists each overlap or
    // cut-off text it finds, and the label's text is checked only in the Russian pass.
    forEachLanguageAndFont([](bool russian, int pt) {
        FileNameDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QStringList faults = layoutFaults(&d);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 pt: ").arg(pt) + faults.join(QLatin1Char('\n'))));
        if (russian)
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(), QString::fromUtf8("Имя файла"));
    });
}

QTEST_MAIN(tst_FileNameDialog)
#include "tst_filenamedialog.moc"
