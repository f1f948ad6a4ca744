/*
 * Drives the updater's main form against a fake tester on a pseudo-terminal, checking what its
 * buttons send, what it logs and which controls it enables. Each test gets a fresh FakeQxup, a
 * fresh MainForm whose port uses the short waits of qxuprig, and a temporary folder for the files
 * it writes. Most tests connect through connectFake, which clears the fake's log, so the fake's
 * commands() and requests() hold only what followed the connection, and statusCodes().mid(4) skips
 * the four codes that a connection logs. Faults queued on the fake with addFault pick which
 * answers are lost, late, short or wrong. The tests then compare the form's status codes, the
 * fake's stored images and files, and the order of the command bytes.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

#include <unistd.h>

#include "boxcloser.h"
#include "connectguard.h"
#include "fakeqxup.h"
#include "layoutcheck.h"
#include "qxupform.h"
#include "qxuprig.h"

using Fault = FakeQxup::Fault;
using qxuprig::pattern;

namespace {

// Padding of n bytes of 0xFF, the value images and files are filled with up to a whole 256-byte
// block.
QByteArray ff(int n)
{
    return QByteArray(n, char(0xFF));
}

} // namespace

class TestQxupForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsInRussianWithoutDeveloperGroups();
    void developerMode();
    void connectAndDisconnect();
    void connectFailureLogsTheCode_data();
    void connectFailureLogsTheCode();
    void connectStartsANewLog();
    void logFollowsTheLanguage();
    void codesWithoutTextShowTheDefault_data();
    void codesWithoutTextShowTheDefault();
    void fileNamesAreShownAsTheyAre();
    void cancelledDialogClearsThePath();
    void textsFitAtEveryFontSize_data();
    void textsFitAtEveryFontSize();
    void refreshKeepsNoSelection();
    void serialField_data();
    void serialField();
    void writeSerialNumber();
    void serialNumberRules();

    void flashRpd_data();
    void flashRpd();
    void flashBin_data();
    void flashBin();
    void flashFs();
    void fileSystemFailures_data();
    void fileSystemFailures();
    void combinedUpdate();
    void combinedUpdateRefusesBadFiles_data();
    void combinedUpdateRefusesBadFiles();
    void combinedUpdateGoesOnAfterFailedFiles_data();
    void combinedUpdateGoesOnAfterFailedFiles();
    void sampleFileGoesThrough();
    void titleResetByLanguageSwitch_data();
    void titleResetByLanguageSwitch();
    void procedureFailures_data();
    void procedureFailures();
    void eraseThatNeverEnds();
    void blockAnswers_data();
    void blockAnswers();
    void controlsLockedWhileUpdating();

private:
    // Looks a child widget up by object name and stops the whole run with qFatal when none exists,
    // so a renamed widget fails loudly instead of giving a null pointer to the test.
    template <typename T> T* w(const char* name)
    {
        T* widget = form->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // The status log's plain text split at each newline, one entry per logged line.
    QStringList logLines() const;
    // Connects with the Connect button, requires that the port is open, then clears the fake's log
    // so later checks see only what the test itself causes.
    void connectFake();
    // Writes content to a file in the test's temporary folder and returns its path; a failed or
    // short write stops the run, since every later check would rest on that file.
    QString writeFile(const QString& name, const QByteArray& content);
    // A combined update file built from this test's cpuImage and fpgaImage and the given
    // file-system files, with every header and directory size taken from the data.
    QByteArray combinedFile(const QList<QPair<QByteArray, QByteArray>>& files = {});

    std::unique_ptr<FakeQxup> fake;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<QTemporaryDir> dir;
    // Kept for the whole run, unlike dir, because initTestCase points the settings location at it
    // once.
    QTemporaryDir configHome;
    QByteArray cpuImage;
    QByteArray fpgaImage;
};

void TestQxupForm::initTestCase()
{
    // The file dialog keeps its state in the user's Qt settings file: a
    // folder of its own keeps two runs of the suite apart and that file alone.
    QVERIFY(configHome.isValid());
    // Set before any form or file dialog is made, so each one reads and writes its settings under
    // the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // Registers the resources built into the program, including the translations, before the first
    // form loads them.
    Q_INIT_RESOURCE(qxup);
    Q_INIT_RESOURCE(qxup_translations);
    // Installed once for the run; cleanup checks it after each test with
    // QX_VERIFY_NO_CONNECT_WARNINGS.
    connectguard::install();
}

void TestQxupForm::init()
{
    fake.reset(new FakeQxup);
    QVERIFY(fake->isValid());
    fake->setLateMs(qxuprig::LateMs);
    form.reset(new MainForm);
    // Every form gets the 200 ms answer wait, so tests with many lost answers stay short.
    form->port().setTiming(qxuprig::quickTiming());
    // The port box starts on the fake's device path, so a click on Connect opens the fake unless a
    // test chooses another port.
    w<QComboBox>("cbCOM")->setEditText(fake->devicePath());
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    // 700 bytes of CPU image need three 256-byte blocks and 1000 bytes of FPGA image need four;
    // the padding checks below rest on these sizes.
    cpuImage = pattern(700, 11);
    fpgaImage = pattern(1000, 12);
}

void TestQxupForm::cleanup()
{
    // Checked before the form is destroyed, so it covers everything the test did.
    QX_VERIFY_NO_CONNECT_WARNINGS();
    // The form goes before the fake, so a port it still holds open on the fake's device is let go
    // first.
    form.reset();
    fake.reset();
    dir.reset();
}

QStringList TestQxupForm::logLines() const
{
    return form->findChild<QTextEdit*>(QStringLiteral("teStatus"))->toPlainText().split(QLatin1Char('\n'));
}

void TestQxupForm::connectFake()
{
    w<QPushButton>("bConnect")->click();
    QVERIFY(form->port().isConnected());
    fake->clearLog();
}

QString TestQxupForm::writeFile(const QString& name, const QByteArray& content)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray TestQxupForm::combinedFile(const QList<QPair<QByteArray, QByteArray>>& files)
{
    qxuprig::UpdateParts p;
    p.cpu = cpuImage;
    p.fpga = fpgaImage;
    p.files = files;
    return qxuprig::buildUpdateFile(p);
}

void TestQxupForm::startsInRussianWithoutDeveloperGroups()
{
    // Shown first, because isVisible is false for every widget of a window that is not shown.
    form->show();
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
    QCOMPARE(w<QPushButton>("bConnect")->text(), QString::fromUtf8("Подключить"));
    QCOMPARE(w<QGroupBox>("grUpdate")->title(), QString::fromUtf8("Обновление ПО"));
    QCOMPARE(logLines(), QStringList{QString::fromUtf8("Подключитесь к прибору.")});
    QVERIFY(!w<QGroupBox>("grSerial")->isVisible());
    QVERIFY(!w<QGroupBox>("grAUpdate")->isVisible());
    // The row expects this group to show while the developer groups stay hidden.
    QVERIFY(w<QGroupBox>("groupBox_5")->isVisible());
    QVERIFY(!w<QPushButton>("bDisconnect")->isVisible());
    QVERIFY(!w<QGroupBox>("grUpdate")->isEnabled());
    // Nothing can be updated before a connection, so the update group and its button start
    // disabled.
    QVERIFY(!w<QPushButton>("bUpdate")->isEnabled());
}

void TestQxupForm::developerMode()
{
    form->show();
    // The plain form's height, kept to show that developer mode makes the window grow.
    const int plainHeight = form->height();
    form->devMode();
    QVERIFY(w<QGroupBox>("grSerial")->isVisible());
    QVERIFY(w<QGroupBox>("grAUpdate")->isVisible());
    // The window grows by more than 100 pixels and has a fixed size, minimum equal to maximum.
    QVERIFY(form->height() > plainHeight + 100);
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // Visible, but usable only while connected.
    QVERIFY(!w<QGroupBox>("grSerial")->isEnabled());
    QVERIFY(!w<QGroupBox>("grAUpdate")->isEnabled());
    connectFake();
    QVERIFY(w<QGroupBox>("grSerial")->isEnabled());
    QVERIFY(w<QGroupBox>("grAUpdate")->isEnabled());
    // Connected but with no file path, the FPGA button stays disabled; it becomes enabled once a
    // path is entered.
    QVERIFY(!w<QPushButton>("bUpdateRPD")->isEnabled());
    w<QLineEdit>("lRPDpath")->setText(QStringLiteral("/x.rpd"));
    QVERIFY(w<QPushButton>("bUpdateRPD")->isEnabled());
    w<QListWidget>("lFSpath")->addItem(QStringLiteral("/x"));
    // One entry in the file list is enough to enable the file-system button.
    QVERIFY(w<QPushButton>("bUpdateFS")->isEnabled());
}

void TestQxupForm::connectAndDisconnect()
{
    // The last FPGA byte is -56, so the version text carries a negative number, as the comport
    // tests' "200 is signed" row shows for the byte 200.
    fake->setVersions(1, 17, 3, 2, 5, -56);
    fake->setSerial(40001);
    form->show();
    connectFake();
    // Connecting logs four codes: port opened, CPU version, FPGA version and the hint to pick a
    // file, with the device path and the two version texts as their arguments; the fourth has an
    // empty argument.
    QCOMPARE(form->statusCodes(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(form->statusArguments(), (QStringList{fake->devicePath(), "1.17.3", "2.5.-56", ""}));
    // The serial number read at open shows in the developer field, even though the field's group
    // is hidden.
    QCOMPARE(w<QLineEdit>("lSerial")->text(), QStringLiteral("40001"));
    QVERIFY(w<QGroupBox>("grUpdate")->isEnabled());
    QVERIFY(w<QPushButton>("bDisconnect")->isVisible());
    QVERIFY(!w<QPushButton>("bConnect")->isVisible());
    // While connected the port cannot be changed: the port box and its refresh button are
    // disabled.
    QVERIFY(!w<QComboBox>("cbCOM")->isEnabled());
    QVERIFY(!w<QPushButton>("bRefreshPorts")->isEnabled());

    w<QPushButton>("bDisconnect")->click();
    QVERIFY(!form->port().isConnected());
    // Disconnecting adds code 5, whose line is "Connect to device.", and brings the pre-connection
    // controls back.
    QCOMPARE(form->statusCodes(), (QList<int>{1, 2, 3, 4, 5}));
    QVERIFY(!w<QGroupBox>("grUpdate")->isEnabled());
    QVERIFY(w<QPushButton>("bConnect")->isVisible());
    QVERIFY(w<QComboBox>("cbCOM")->isEnabled());
}

void TestQxupForm::connectFailureLogsTheCode_data()
{
    QTest::addColumn<bool>("oldFirmware");
    // Besides "" and "busy", "denied" and "file" stand for files the test writes; any other text
    // is used as the port name as it is.
    QTest::addColumn<QString>("port");     // "": the fake; "busy": the fake, held by another handle
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("english");  // the first line of the log
    QTest::addColumn<QString>("russian");
    // Each row gives the code that opening returns, 101 or 107, and the first log line the form
    // writes for it in each language.
    QTest::newRow("no such device") << false << "/dev/no-such-qxup-port" << 101
                                    << "Error on COM port opening: no such device"
                                    << QString::fromUtf8("Ошибка открытия COM-порта: нет такого устройства");
    QTest::newRow("port busy") << false << "busy" << 101
                               << "Error on COM port opening: the port is in use by another program"
                               << QString::fromUtf8("Ошибка открытия COM-порта: порт занят другой программой");
    QTest::newRow("no permission") << false << "denied" << 101
                                   << "Error on COM port opening: no permission to open the port"
                                   << QString::fromUtf8("Ошибка открытия COM-порта: нет прав на открытие порта");
    QTest::newRow("not a serial port") << false << "file" << 101
                                       << "Error on COM port opening: not a serial port"
                                       << QString::fromUtf8("Ошибка открытия COM-порта: это не последовательный порт");
    QTest::newRow("not a port name") << false << "../ttyS0" << 101
                                     << "Error on COM port opening: not a port name"
                                     << QString::fromUtf8("Ошибка открытия COM-порта: это не имя порта");
    QTest::newRow("old firmware") << true << "" << 107 << "Old device firmware."
                                  << QString::fromUtf8("Устаревшая прошивка прибора.");
}

// A port that does not open says why, in the language in force.
void TestQxupForm::connectFailureLogsTheCode()
{
    QFETCH(bool, oldFirmware);
    QFETCH(QString, port);
    QFETCH(int, code);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    fake->setOldFirmware(oldFirmware);
    // Holds the fake's device open through a handle of its own, so the form meets a port already
    // in use.
    qx::SerialHandle holder = nullptr;
    if (port == QLatin1String("busy")) {
        holder = qx::serialOpen(QFile::encodeName(fake->devicePath()).toStdString());
        QVERIFY(holder);
        // The placeholder is replaced by the real path, which the box then receives like any other
        // port name.
        port = fake->devicePath();
    } else if (port == QLatin1String("file")) {
        // A regular file, which opens but is no terminal.
        port = writeFile("plain.txt", "not a tty");
    } else if (port == QLatin1String("denied")) {
        // Root passes every permission bit; sysfs still refuses it the
        // writing of a read-only attribute.
        if (geteuid() == 0) {
            port = QStringLiteral("/sys/kernel/notes");
            if (!QFile::exists(port))
                QSKIP("no file that refuses root");
        } else {
            // A file with every permission bit cleared refuses to be opened by any user but root.
            port = writeFile("locked", "x");
            QVERIFY(QFile::setPermissions(port, QFileDevice::Permissions()));
        }
    }
    // An empty entry keeps the fake's path that init put into the box.
    if (!port.isEmpty())
        w<QComboBox>("cbCOM")->setEditText(port);
    // The log starts in English so that the first line can be compared with the english column.
    form->bEngClicked();
    w<QPushButton>("bConnect")->click();
    // The handle is closed only after the click, so the port was busy while the form tried it.
    if (holder)
        qx::serialClose(holder);
    QVERIFY(!form->port().isConnected());
    // The failure code is followed by code 5: the form falls back to the unconnected state.
    QCOMPARE(form->statusCodes(), (QList<int>{code, 5}));
    QCOMPARE(logLines(), (QStringList{english, QStringLiteral("Connect to device.")}));
    QVERIFY(!w<QGroupBox>("grUpdate")->isEnabled());
    // The same stored code shows its Russian text after the switch, so the log keeps codes and
    // arguments and writes the texts afresh.
    form->bRusClicked();
    QCOMPARE(logLines().first(), russian);
    form->bEngClicked();
    QCOMPARE(logLines().first(), english);
}

void TestQxupForm::connectStartsANewLog()
{
    connectFake();
    w<QPushButton>("bDisconnect")->click();
    w<QPushButton>("bConnect")->click();
    QCOMPARE(form->statusCodes(), (QList<int>{1, 2, 3, 4}));
    // Reconnecting does not add to the old log: the codes and lines are those of one connection
    // only.
    QCOMPARE(logLines().size(), 4);
}

void TestQxupForm::logFollowsTheLanguage()
{
    // An empty log shows the initial text in the language in force.
    form->bEngClicked();
    // With nothing logged yet, the log shows only the initial prompt, already in English.
    QCOMPARE(logLines(), QStringList{"Connect to device."});
    QCOMPARE(w<QPushButton>("bConnect")->text(), QStringLiteral("Connect"));
    connectFake();
    const QString path = fake->devicePath();
    // Each logged code keeps its argument, so after a language switch the path and versions come
    // back as they were and only the texts change.
    QCOMPARE(logLines(), (QStringList{"Serial port opened: " + path, "CPU version: 1.17.3", "FPGA version: 2.5.9",
                                      "Select ROM file to start updating."}));
    w<QPushButton>("bRus")->click();
    QCOMPARE(logLines(), (QStringList{QString::fromUtf8("Последовательный порт открыт: ") + path,
                                      QString::fromUtf8("Версия ЦП: 1.17.3"), QString::fromUtf8("Версия ПЛИС: 2.5.9"),
                                      QString::fromUtf8("Выберите файл ПО, чтобы начать обновление.")}));
    QCOMPARE(w<QPushButton>("bDisconnect")->text(), QString::fromUtf8("Отключить"));
    // The title is the same in both languages.
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
    w<QPushButton>("bEng")->click();
    QCOMPARE(logLines().first(), "Serial port opened: " + path);
    QCOMPARE(w<QPushButton>("bDisconnect")->text(), QStringLiteral("Disconnect"));
}

void TestQxupForm::codesWithoutTextShowTheDefault_data()
{
    QTest::addColumn<int>("code");
    // The rows are codes that have no text of their own, among them 0, 99, 100 and 108; each shows
    // the default line in both languages.
    QTest::newRow("12") << 12;
    QTest::newRow("100") << 100;
    QTest::newRow("99") << 99;
    QTest::newRow("108") << 108;
    QTest::newRow("0") << 0;
}

void TestQxupForm::codesWithoutTextShowTheDefault()
{
    QFETCH(int, code);
    form->bEngClicked();
    QCOMPARE(form->statusText(code), QStringLiteral("Error on command processing."));
    // Qt's own texts are compared too, so a translator for Qt's standard strings must be installed
    // along with the form's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    form->bRusClicked();
    QCOMPARE(form->statusText(code), QString::fromUtf8("Ошибка при выполнении команды."));
    // Qt's own standard button texts follow the language as well.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
}

void TestQxupForm::fileNamesAreShownAsTheyAre()
{
    form->bEngClicked();
    // Code 23's argument holds markup characters; the log's plain text must show them literally,
    // so the argument is not read as rich text.
    form->addStatus(23, QStringLiteral("<b>bold</b> & co"));
    QCOMPARE(logLines().last(), QStringLiteral("Error while creating file: <b>bold</b> & co"));
}

void TestQxupForm::cancelledDialogClearsThePath()
{
    connectFake();
    // A stale path is set first so the test can see that a cancelled dialog clears it.
    w<QLineEdit>("lROMpath")->setText(QStringLiteral("/tmp/old.qxup"));
    QVERIFY(w<QPushButton>("bUpdate")->isEnabled());
    // While closer lives, the test expects it to record the title of each dialog that opens;
    // exactly one, the Russian file dialog, must appear.
    BoxCloser closer;
    w<QPushButton>("bOpenROM")->click();
    QCOMPARE(closer.titles.size(), 1);
    QCOMPARE(closer.titles.first(), QString::fromUtf8("Выберите файл ПО"));
    // Cancelling leaves an empty path, so the update button is disabled again.
    QVERIFY(w<QLineEdit>("lROMpath")->text().isEmpty());
    QVERIFY(!w<QPushButton>("bUpdate")->isEnabled());
    // No modal widget is left open once the click returns.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestQxupForm::textsFitAtEveryFontSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("russian");
    // Three font sizes times two languages: six rows.
    for (int pt : {8, 11, 14}) {
        QTest::addRow("%d pt, English", pt) << pt << false;
        QTest::addRow("%d pt, Russian", pt) << pt << true;
    }
}

// Every text shows whole and nothing overlaps, with the developer groups
// shown, in both languages.
void TestQxupForm::textsFitAtEveryFontSize()
{
    QFETCH(int, points);
    QFETCH(bool, russian);
    const QFont old = QApplication::font();
    QFont f = old;
    f.setPointSize(points);
    // The application font is set before the form is made, so the form is laid out at that size
    // from the start.
    QApplication::setFont(f);
    // A new form, made after the font change; the one from init was laid out at the old size.
    form.reset(new MainForm);
    form->devMode();
    if (!russian)
        form->bEngClicked();
    form->show();
    // layoutFaults needs the window laid out and exposed, otherwise its geometry means nothing.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QStringList problems = layoutFaults(form.get());
    // The form is destroyed and the font restored before the result is checked, since a failing
    // QVERIFY2 returns at once and would leave the larger font for the tests that follow.
    form.reset();
    QApplication::setFont(old);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
}

void TestQxupForm::refreshKeepsNoSelection()
{
    QComboBox* box = w<QComboBox>("cbCOM");
    // An empty box has no current item, index -1; refreshing the port list must not choose one on
    // its own.
    box->clear();
    QCOMPARE(box->currentIndex(), -1);
    form->findChild<QPushButton*>(QStringLiteral("bRefreshPorts"))->click();
    QCOMPARE(box->currentIndex(), -1);
}

void TestQxupForm::serialField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // The field takes 0 to 65535; 65536 and above disable the write button.
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("65536") << "65536" << false;
    QTest::newRow("99999") << "99999" << false;
    // The validator fills blanks with zeros: an emptied field reads 00000.
    QTest::newRow("emptied") << "" << true;
}

void TestQxupForm::serialField()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QLineEdit* edit = w<QLineEdit>("lSerial");
    // Setting "123" first means that each row's text is a real change to the field.
    edit->setText(QStringLiteral("123"));
    edit->setText(text);
    // isEnabledTo tests the button against its own group, which is disabled while unconnected;
    // plain isEnabled would be false in every row.
    QCOMPARE(w<QPushButton>("bUpdateSerial")->isEnabledTo(w<QGroupBox>("grSerial")), enabled);
}

void TestQxupForm::writeSerialNumber()
{
    form->devMode();
    connectFake();
    // 40000 is above 32767, so the value must reach the tester as it is, with no sign change.
    w<QLineEdit>("lSerial")->setText(QStringLiteral("40000"));
    w<QPushButton>("bUpdateSerial")->click();
    // A successful write logs code 25.
    QCOMPARE(form->statusCodes().last(), 25);
    QCOMPARE(fake->serial(), quint16(40000));
    // After clearLog only the serial write is requested: no status request follows it.
    QCOMPARE(fake->requests().size(), 1);
    QCOMPARE(fake->requests().first().value, 40000u);
    // Two attempts, then the link's code.
    fake->addFault(Fault::Drop, 254, 2);
    w<QPushButton>("bUpdateSerial")->click();
    QCOMPARE(form->statusCodes().last(), 104);
    // Three requests of command 254 in all: one for the first write, two for the failed one.
    QCOMPARE(fake->count(254), 3);
}

void TestQxupForm::serialNumberRules()
{
    // A value out of range is refused before the connection is looked at.
    w<QLineEdit>("lSerial")->setText(QStringLiteral("99999"));
    // Called directly, since the button is disabled for these values; the form must still refuse
    // them on its own.
    form->bUpdateSerialClicked();
    // 99999 and 65536 are each refused with code 27 while unconnected, before any port access.
    QCOMPARE(form->statusCodes(), QList<int>{27});
    w<QLineEdit>("lSerial")->setText(QStringLiteral("65536"));
    form->bUpdateSerialClicked();
    QCOMPARE(form->statusCodes(), (QList<int>{27, 27}));
    w<QLineEdit>("lSerial")->setText(QStringLiteral("12"));
    form->bUpdateSerialClicked();
    // A value in range gets as far as the connection check, which logs 26 because no port is open.
    QCOMPARE(form->statusCodes(), (QList<int>{27, 27, 26}));
    QCOMPARE(fake->requests().size(), 0);
}

void TestQxupForm::flashRpd_data()
{
    QTest::addColumn<QByteArray>("content");
    // The rows show the rule: trailing 0xFF bytes are dropped, and the announced length is (kept /
    // 256 + 1) * 256. For example 976 kept gives 3 + 1 blocks, 1024 bytes; 1024 kept gives 4 + 1
    // blocks, 1280 bytes, so a file of whole blocks still gets one more; 300 kept gives 512.
    QTest::addColumn<int>("kept");     // bytes of the file that travel
    QTest::addColumn<int>("length");   // image length announced; 0: "RPD file is empty."
    QByteArray a = pattern(976, 1);
    // The last byte before the 0xFF tail is set to 1, so trimming stops exactly at 976 bytes.
    a[975] = 1;
    QTest::newRow("1000 bytes, the last 24 0xFF") << a + ff(24) << 976 << 1024;
    QByteArray b = pattern(1024, 2);
    b[1023] = 0x55;
    QTest::newRow("1024 bytes, last not 0xFF: one block more") << b << 1024 << 1280;
    QByteArray c = pattern(300, 3);
    c[299] = 0x10;
    QTest::newRow("300 bytes") << c << 300 << 512;
    // A file whose only non-0xFF byte is the first, or a one-byte file, is reported empty with
    // code 30 and nothing is sent.
    QTest::newRow("all 0xFF after the first byte") << QByteArray(1, 'x') + ff(999) << 0 << 0;
    QTest::newRow("one byte") << QByteArray(1, 'x') << 0 << 0;
}

void TestQxupForm::flashRpd()
{
    QFETCH(QByteArray, content);
    QFETCH(int, kept);
    QFETCH(int, length);
    form->devMode();
    form->bEngClicked();
    connectFake();
    w<QLineEdit>("lRPDpath")->setText(writeFile("image.rpd", content));
    w<QPushButton>("bUpdateRPD")->click();
    if (length == 0) {
        // The empty case logs only code 30 after the connection's four and sends no request.
        QCOMPARE(form->statusCodes().mid(4), QList<int>{30});
        QCOMPARE(fake->requests().size(), 0);
        return;
    }
    // A successful FPGA write logs four codes and ends with 9.
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{13, 16, 18, 9}));
    QCOMPARE(fake->fpgaLength(), quint32(length));
    const QByteArray written = fake->fpgaImage();
    // The fake stores the announced length in full: the kept bytes, then 0xFF up to the block
    // boundary.
    QCOMPARE(written.size(), length);
    QCOMPARE(written.left(kept), content.left(kept));
    QCOMPARE(written.mid(kept), ff(length - kept));
    // Mode 1, erase, queries until "ClrOK", start, the blocks, mode 0.
    QList<unsigned char> expected{71, 0, 3, 4, 4, 4, 2};
    // One command 1 per 256-byte block: 4 for 1024 bytes, 5 for 1280.
    for (int i = 0; i < length / 256; ++i)
        expected << 1;
    expected << 71 << 0;
    QCOMPARE(fake->commands(), expected);
    // The FPGA is written in mode 1, then the tester is put back into mode 0.
    QCOMPARE(fake->modes(), (QList<quint32>{1, 0}));
    // The progress bar ends at the announced length, not at the file's size.
    QCOMPARE(w<QProgressBar>("progFPGA")->value(), length);
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
}

void TestQxupForm::flashBin_data()
{
    QTest::addColumn<int>("size");
    // 700 bytes take (700 + 255) / 256 = 3 blocks, the last padded with 68 bytes of 0xFF; 512
    // takes exactly 2 blocks with no padding.
    QTest::newRow("700 bytes: the last block filled with 0xFF") << 700;
    QTest::newRow("512 bytes: whole blocks") << 512;
    QTest::newRow("empty: nothing sent") << 0;
}

void TestQxupForm::flashBin()
{
    QFETCH(int, size);
    form->devMode();
    connectFake();
    const QByteArray content = pattern(size, 5);
    w<QLineEdit>("lBINpath")->setText(writeFile("cpu.bin", content));
    w<QPushButton>("bUpdateBIN")->click();
    if (size == 0) {
        // An empty CPU file adds no code after the connection's four and sends nothing.
        QCOMPARE(form->statusCodes().size(), 4);
        QCOMPARE(fake->requests().size(), 0);
        return;
    }
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{19, 22, 29}));
    const int blocks = (size + 255) / 256;
    // Mode 4 with its status request, erase 13, start 12, then one command 11 per block, then back
    // to mode 0.
    QList<unsigned char> expected{71, 0, 13, 12};
    for (int i = 0; i < blocks; ++i)
        expected << 11;
    expected << 71 << 0;
    QCOMPARE(fake->commands(), expected);
    QCOMPARE(fake->modes(), (QList<quint32>{4, 0}));
    // The announced CPU length is the file's own size, while the stored image is padded to whole
    // blocks.
    QCOMPARE(fake->cpuLength(), quint32(size));
    QCOMPARE(fake->cpuImage(), content + ff(blocks * 256 - size));
}

void TestQxupForm::flashFs()
{
    form->devMode();
    form->bEngClicked();
    connectFake();
    // The names test how types are chosen: only lowercase ".ico" and ".loc" endings give types 3
    // and 5, "LOGO.ICO" counts as plain, "a.loc.ico" goes by its last ending, and a Cyrillic name
    // passes as its UTF-8 bytes.
    const QStringList names{"logo.ico", "ru.loc", "LOGO.ICO", "readme.txt", "a.loc.ico", QString::fromUtf8("файл.txt")};
    QList<QByteArray> contents;
    QListWidget* list = w<QListWidget>("lFSpath");
    for (int i = 0; i < names.size(); ++i) {
        // Sizes 100, 400, ..., 1600 bytes, so the padding differs from file to file; 100 bytes
        // become 256.
        contents << pattern(100 + 300 * i, 20 + i);
        list->addItem(writeFile(names.at(i), contents.last()));
    }
    // A path that does not exist is listed last; it is expected to be skipped with code 28 while
    // the others are still written.
    list->addItem(dir->filePath(QStringLiteral("missing.txt")));
    w<QPushButton>("bUpdateFS")->click();

    // Written files add no code of their own: after the connection only the missing file's 28 is
    // logged, with its path as argument.
    QCOMPARE(form->statusCodes().mid(4), QList<int>{28});
    QCOMPARE(form->statusArguments().last(), dir->filePath(QStringLiteral("missing.txt")));
    const QList<FakeQxup::File> files = fake->files();
    QCOMPARE(files.size(), names.size());
    const QList<int> types{3, 5, 1, 1, 3, 1};
    for (int i = 0; i < files.size(); ++i) {
        QCOMPARE(files.at(i).name, names.at(i));
        QCOMPARE(files.at(i).rawName, names.at(i).toUtf8());
        QCOMPARE(int(files.at(i).type), types.at(i));
        QCOMPARE(files.at(i).size, quint32(contents.at(i).size()));
        const int padded = (contents.at(i).size() + 255) / 256 * 256;
        QCOMPARE(files.at(i).data, contents.at(i) + ff(padded - contents.at(i).size()));
    }
    // The Cyrillic name is 8 characters but 12 bytes in UTF-8; the file's raw name must hold those
    // bytes.
    QCOMPARE(QString::fromUtf8("файл.txt").toUtf8().size(), 12);
    // Preparation in mode 2, then each file in mode 2 and back to 0.
    const QList<unsigned char> cmds = fake->commands();
    // 71, 0 sets mode 2; 40 is the preparation; 71, 0 back to mode 0; then 71, 0 into mode 2 again
    // before the first file's create, 41.
    QCOMPARE(cmds.mid(0, 8), (QList<unsigned char>{71, 0, 40, 71, 0, 71, 0, 41}));
    QCOMPARE(fake->modes().mid(0, 4), (QList<quint32>{2, 0, 2, 0}));
    // One create per file written; the missing file gets none.
    QCOMPARE(fake->count(41), names.size());
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
}

void TestQxupForm::fileSystemFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<quint32>>("modes");
    // Preparation 2, 0; the first file 2 and, unless refused, 0; the second 2, 0.
    QTest::newRow("create refused") << int(Fault::Refuse) << 41 << 1 << QList<int>{23, 32}
                                    << QList<quint32>{2, 0, 2, 2, 0};
    QTest::newRow("create unanswered") << int(Fault::Drop) << 41 << 11 << QList<int>{104, 23, 32}
                                       << QList<quint32>{2, 0, 2, 2, 0};
    // A failed block is followed by a return to mode 0 before the second file's 2, 0.
    QTest::newRow("a block unanswered") << int(Fault::Drop) << 43 << 21 << QList<int>{104, 31, 32}
                                        << QList<quint32>{2, 0, 2, 0, 2, 0};
    QTest::newRow("a block with a wrong offset") << int(Fault::WrongOffset) << 43 << 1 << QList<int>{24, 31, 32}
                                                 << QList<quint32>{2, 0, 2, 0, 2, 0};
}

// The first file fails; the second is written all the same, and the log
// names the file that failed. Failed blocks end in normal mode; a refused
// file leaves the tester in file-system mode.
void TestQxupForm::fileSystemFailures()
{
    QFETCH(int, fault);
    QFETCH(int, command);
    QFETCH(int, count);
    QFETCH(QList<int>, codes);
    QFETCH(QList<quint32>, modes);
    form->devMode();
    connectFake();
    QListWidget* list = w<QListWidget>("lFSpath");
    // 600 bytes need three blocks, so a fault on command 43 falls on the first file, one.txt.
    list->addItem(writeFile("one.txt", pattern(600, 1)));
    list->addItem(writeFile("two.txt", pattern(10, 2)));
    fake->addFault(Fault(fault), command, count);
    w<QPushButton>("bUpdateFS")->click();
    QCOMPARE(form->statusCodes().mid(4), codes);
    // The next-to-last code, 23 or 31, carries the failing file's name; the last, 32, follows it
    // in every row.
    QCOMPARE(form->statusArguments().at(4 + codes.size() - 2), QStringLiteral("one.txt"));
    QCOMPARE(fake->modes(), modes);
    const QList<FakeQxup::File> files = fake->files();
    QVERIFY(!files.isEmpty());
    // Whatever happened to one.txt, two.txt is written last, with its ten bytes in front of the
    // padding.
    QCOMPARE(files.last().name, QStringLiteral("two.txt"));
    QCOMPARE(files.last().data.left(10), pattern(10, 2));
}

void TestQxupForm::combinedUpdate()
{
    form->show();
    connectFake();
    // 513 bytes need three blocks (768, padded with 255 bytes of 0xFF); 3 bytes need one (253
    // bytes of padding).
    const QList<QPair<QByteArray, QByteArray>> files{{"logo.ico", pattern(513, 7)}, {"conf.txt", pattern(3, 8)}};
    w<QLineEdit>("lROMpath")->setText(writeFile("all.qxup", combinedFile(files)));
    QVERIFY(w<QPushButton>("bUpdate")->isEnabled());
    w<QPushButton>("bUpdate")->click();

    // The whole update ends with 11 and 5: success, then the port is closed, so the form falls
    // back to its unconnected state.
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{8, 13, 16, 18, 9, 19, 22, 10, 11, 5}));
    QVERIFY(!form->port().isConnected());
    QVERIFY(!w<QGroupBox>("grUpdate")->isEnabled());
    QVERIFY(w<QPushButton>("bConnect")->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
    QCOMPARE(fake->fpgaLength(), quint32(fpgaImage.size()));
    // The 1000-byte FPGA image is padded to 1024 and the 700-byte CPU image to 768, yet both
    // announced lengths are the images' own sizes.
    QCOMPARE(fake->fpgaImage(), fpgaImage + ff(1024 - fpgaImage.size()));
    QCOMPARE(fake->cpuLength(), quint32(cpuImage.size()));
    QCOMPARE(fake->cpuImage(), cpuImage + ff(768 - cpuImage.size()));
    const QList<FakeQxup::File> got = fake->files();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(0).name, QStringLiteral("logo.ico"));
    QCOMPARE(got.at(0).data, files.at(0).second + ff(768 - 513));
    QCOMPARE(got.at(1).name, QStringLiteral("conf.txt"));
    QCOMPARE(got.at(1).data, files.at(1).second + ff(253));
    // File system first, then the FPGA, then the CPU.
    const QList<unsigned char> cmds = fake->commands();
    // Command 40 and every file block 43 come before the FPGA erase 3, and the last FPGA block 1
    // before the CPU erase 13.
    QVERIFY(cmds.indexOf(40) < cmds.indexOf(3));
    QVERIFY(cmds.lastIndexOf(43) < cmds.indexOf(3));
    QVERIFY(cmds.lastIndexOf(1) < cmds.indexOf(13));
    // The CPU bar ends at the image's size, not at its padded size.
    QCOMPARE(w<QProgressBar>("progCPU")->value(), cpuImage.size());
}

void TestQxupForm::combinedUpdateRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    qxuprig::UpdateParts p;
    p.cpu = pattern(300, 1);
    p.fpga = pattern(300, 2);
    p.files << qMakePair(QByteArray("a"), pattern(50, 3));
    // A valid file of two 300-byte images and one 50-byte file, which each row changes in one way.
    const QByteArray good = qxuprig::buildUpdateFile(p);
    QTest::newRow("one byte short") << good.left(good.size() - 1) << 7;
    // The directory claims 0xFFFFFFFF bytes for the single file, far more than follow, and the
    // file is refused with 7.
    p.sizes = {0xFFFFFFFF};
    QTest::newRow("file size 0xFFFFFFFF") << qxuprig::buildUpdateFile(p) << 7;
    QTest::newRow("128 zero bytes: empty images") << QByteArray(128, '\0') << 7;
    // No bytes at all is the row for a path that is never written: code 6 instead of 7.
    QTest::newRow("no file") << QByteArray() << 6;
}

void TestQxupForm::combinedUpdateRefusesBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    connectFake();
    // For code 6 the path points at a file that is never created.
    const QString path = code == 6 ? dir->filePath(QStringLiteral("none.qxup")) : writeFile("bad.qxup", content);
    w<QLineEdit>("lROMpath")->setText(path);
    w<QPushButton>("bUpdate")->click();
    QCOMPARE(form->statusCodes().mid(4), QList<int>{code});
    QCOMPARE(fake->requests().size(), 0);
    // A refused file sends nothing and leaves the port connected, unlike a finished update.
    QVERIFY(form->port().isConnected());
}

void TestQxupForm::combinedUpdateGoesOnAfterFailedFiles_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("failed");       // the file the log names
    QTest::addColumn<QList<int>>("fsCodes");   // the file-system step's lines
    // skip 1 lets the first create pass, so the refusal falls on b.txt.
    QTest::newRow("second file refused") << int(Fault::Refuse) << 1 << "b.txt" << QList<int>{23};
    // skip 0 puts the wrong offset on the first block, a.txt's only block, which logs 24 and then
    // 31.
    QTest::newRow("a block of the first file answered wrongly") << int(Fault::WrongOffset) << 0 << "a.txt"
                                                                 << QList<int>{24, 31};
}

// A file that fails does not stop "Flash ROM": the FPGA and the CPU are
// written, the port is let go, and the last line says files failed, never
// that the update finished as a whole.
void TestQxupForm::combinedUpdateGoesOnAfterFailedFiles()
{
    QFETCH(int, fault);
    QFETCH(int, skip);
    QFETCH(QString, failed);
    QFETCH(QList<int>, fsCodes);
    form->show();
    form->bEngClicked();
    connectFake();
    const QList<QPair<QByteArray, QByteArray>> files{{"a.txt", pattern(5, 1)}, {"b.txt", pattern(6, 2)}};
    w<QLineEdit>("lROMpath")->setText(writeFile("all.qxup", combinedFile(files)));
    // Refusals are queued on the create command 41, wrong offsets on the block command 43.
    fake->addFault(Fault(fault), fault == int(Fault::Refuse) ? 41 : 43, 1, skip);
    w<QPushButton>("bUpdate")->click();
    // After the file-system lines come the same FPGA and CPU codes as a full success, but 33 takes
    // the place of 11 before the disconnect's 5.
    const QList<int> expected = fsCodes + QList<int>{8, 13, 16, 18, 9, 19, 22, 10, 33, 5};
    QCOMPARE(form->statusCodes().mid(4), expected);
    QVERIFY(!form->statusCodes().contains(11));
    // The last file-system line carries the failed file's name as its argument.
    QCOMPARE(form->statusArguments().at(4 + fsCodes.size() - 1), failed);
    const QStringList lines = logLines();
    // The next-to-last line is code 33's; the last is the "Connect to device." line that comes
    // with the disconnect.
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("Device updated, but some file system files failed."));
    QCOMPARE(fake->fpgaImage().left(fpgaImage.size()), fpgaImage);
    QCOMPARE(fake->cpuImage().left(cpuImage.size()), cpuImage);
    // The last four modes are the FPGA's 1, 0 and the CPU's 4, 0: both images were still written
    // after the failed file.
    QCOMPARE(fake->modes().mid(fake->modes().size() - 4), (QList<quint32>{1, 0, 4, 0}));
    QVERIFY(!form->port().isConnected());
    QVERIFY(w<QPushButton>("bConnect")->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
    w<QPushButton>("bRus")->click();
    // Switching language writes that line again from the stored code, in Russian.
    QCOMPARE(logLines().at(lines.size() - 2),
             QString::fromUtf8("Прибор обновлён, но часть файлов файловой системы не записана."));
}

// The update file that fake_qxup writes for trying qxup goes through "Flash
// ROM" whole: the fake ends up holding every image and file of it.
void TestQxupForm::sampleFileGoesThrough()
{
    const QString path = dir->filePath(QStringLiteral("sample.qxup"));
    QProcess writer;
    // FAKE_QXUP_PATH is set by the build to the fake tester's program, which writes a sample
    // update file when given --sample.
    writer.start(QStringLiteral(FAKE_QXUP_PATH), {QStringLiteral("--sample"), path});
    QVERIFY2(writer.waitForFinished(30000), qPrintable(writer.errorString()));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    // The program prints the path it wrote.
    QVERIFY(writer.readAllStandardOutput().contains(QFile::encodeName(path)));
    const qxuprig::UpdateParts sample = qxuprig::sampleParts();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The written bytes must equal buildUpdateFile(sampleParts()), so this helper and the program
    // agree on the sample.
    QCOMPARE(file.readAll(), qxuprig::buildUpdateFile(sample));
    file.close();

    form->show();
    connectFake();
    w<QLineEdit>("lROMpath")->setText(path);
    w<QPushButton>("bUpdate")->click();
    // The sample goes through with the same ten codes as combinedUpdate, ending in success and
    // disconnect.
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{8, 13, 16, 18, 9, 19, 22, 10, 11, 5}));
    QCOMPARE(fake->cpuLength(), quint32(sample.cpu.size()));
    QCOMPARE(fake->cpuImage().left(sample.cpu.size()), sample.cpu);
    QCOMPARE(fake->fpgaLength(), quint32(sample.fpga.size()));
    QCOMPARE(fake->fpgaImage().left(sample.fpga.size()), sample.fpga);
    const QList<FakeQxup::File> got = fake->files();
    QCOMPARE(got.size(), sample.files.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).rawName, sample.files.at(i).first);
        QCOMPARE(got.at(i).size, quint32(sample.files.at(i).second.size()));
        QCOMPARE(got.at(i).data.left(sample.files.at(i).second.size()), sample.files.at(i).second);
    }
    // The sample's files are readme.txt, logo.ico and ru.loc in that order; the last two get types
    // 3 and 5 by their endings.
    QCOMPARE(int(got.at(1).type), 3);   // logo.ico
    QCOMPARE(int(got.at(2).type), 5);   // ru.loc
    QVERIFY(!form->port().isConnected());
}

void TestQxupForm::titleResetByLanguageSwitch_data()
{
    QTest::addColumn<bool>("russian");
    QTest::newRow("to English") << false;
    QTest::newRow("to Russian") << true;
}

// After a failed update the title keeps the last progress, until the
// language is switched: the texts are set anew, the title with them.
void TestQxupForm::titleResetByLanguageSwitch()
{
    QFETCH(bool, russian);
    form->show();
    connectFake();
    // No file-system files here, so the update starts with the FPGA.
    w<QLineEdit>("lROMpath")->setText(writeFile("all.qxup", combinedFile()));
    // The FPGA image's fourth and last block goes unanswered.
    fake->addFault(Fault::Drop, 1, 21, 3);
    w<QPushButton>("bUpdate")->click();
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{13, 16, 18, 104, 104}));
    // After the failure the title still shows the progress it last held.
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater. 100%"));
    w<QPushButton>(russian ? "bRus" : "bEng")->click();
    QCOMPARE(form->windowTitle(), QStringLiteral("QX Updater"));
}

void TestQxupForm::procedureFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("codes");
    // Each row makes one step fail; the codes show how far the update went and which code ended
    // it.
    QTest::newRow("FPGA erase unanswered") << int(Fault::Drop) << 3 << 11 << QList<int>{13, 14, 104};
    QTest::newRow("FPGA erase query unanswered") << int(Fault::Drop) << 4 << 101 << QList<int>{13, 15, 100};
    QTest::newRow("FPGA start echoes another length") << int(Fault::WrongOffset) << 2 << 1
                                                      << QList<int>{13, 16, 17, 100};
    // The FPGA step logs 104 twice, the link's code and then the step's.
    QTest::newRow("FPGA block unanswered") << int(Fault::Drop) << 1 << 21 << QList<int>{13, 16, 18, 104, 104};
    // CPU steps that fail end in 100, and the disconnect code 5 does not follow.
    QTest::newRow("CPU erase unanswered") << int(Fault::Drop) << 13 << 11 << QList<int>{13, 16, 18, 9, 19, 20, 100};
    QTest::newRow("CPU erase without CP_OK") << int(Fault::Refuse) << 13 << 1
                                             << QList<int>{13, 16, 18, 9, 19, 20, 100};
    QTest::newRow("CPU start unanswered") << int(Fault::Drop) << 12 << 4
                                          << QList<int>{13, 16, 18, 9, 19, 21, 100};
    // Five answers with a bad check byte are retried away; the update finishes as usual.
    QTest::newRow("CPU block with a bad check byte, retried") << int(Fault::BadCrc) << 11 << 5
                                                              << QList<int>{13, 16, 18, 9, 19, 22, 10, 11, 5};
}

void TestQxupForm::procedureFailures()
{
    QFETCH(int, fault);
    QFETCH(int, command);
    QFETCH(int, count);
    QFETCH(QList<int>, codes);
    connectFake();
    w<QLineEdit>("lROMpath")->setText(writeFile("all.qxup", combinedFile()));
    fake->addFault(Fault(fault), command, count);
    w<QPushButton>("bUpdate")->click();
    QCOMPARE(form->statusCodes().mid(4), codes);
    // The port is let go only when the update succeeds, which ends with code 5.
    QCOMPARE(form->port().isConnected(), codes.last() != 5);
}

// A tester that answers "Clr.." for ever: the polling ends at its deadline.
void TestQxupForm::eraseThatNeverEnds()
{
    connectFake();
    // -1: the erase queries are never answered as finished.
    fake->setEraseQueries(-1);
    w<QLineEdit>("lROMpath")->setText(writeFile("all.qxup", combinedFile()));
    QElapsedTimer clock;
    clock.start();
    w<QPushButton>("bUpdate")->click();
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{13, 15, 100}));
    // Polling went on with several erase queries (command 4), not one.
    QVERIFY(fake->count(4) > 3);
    // Polling went on until the deadline. Both clocks count whole
    // milliseconds, truncated, so the program's 400 may be this clock's 399.
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= qxuprig::quickTiming().eraseDeadlineMs - 1, qPrintable(QString::number(elapsed)));
    // The FPGA start, command 2, is never sent once the erase times out.
    QCOMPARE(fake->count(2), 0);
}

void TestQxupForm::blockAnswers_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("blocks");   // FPGA blocks sent
    // "ready" in place of the offset ends the transfer as done.
    QTest::newRow("early ready") << int(Fault::Ready) << 1 << QList<int>{13, 16, 18, 9} << 2;
    // A wrong offset on the second block stops after two blocks, with 24 logged twice.
    QTest::newRow("wrong offset") << int(Fault::WrongOffset) << 1 << QList<int>{13, 16, 18, 24, 24} << 2;
    // A lost, late or short answer costs one extra request: four blocks take five.
    QTest::newRow("one lost answer is retried") << int(Fault::Drop) << 2 << QList<int>{13, 16, 18, 9} << 5;
    QTest::newRow("a late answer is retried") << int(Fault::Late) << 0 << QList<int>{13, 16, 18, 9} << 5;
    QTest::newRow("a short answer is retried") << int(Fault::Short) << 3 << QList<int>{13, 16, 18, 9} << 5;
}

void TestQxupForm::blockAnswers()
{
    QFETCH(int, fault);
    QFETCH(int, skip);
    QFETCH(QList<int>, codes);
    QFETCH(int, blocks);
    form->devMode();
    connectFake();
    QByteArray content = pattern(1000, 4);
    content[999] = 1;
    w<QLineEdit>("lRPDpath")->setText(writeFile("image.rpd", content));
    fake->addFault(Fault(fault), 1, 1, skip);
    w<QPushButton>("bUpdateRPD")->click();
    QCOMPARE(form->statusCodes().mid(4), codes);
    QCOMPARE(fake->count(1), blocks);
    // Only rows that finished with every block sent can compare the image.
    if (codes.last() == 9 && blocks == 5)
        QCOMPARE(fake->fpgaImage().left(1000), content);
}

// Clicks that arrive while an update runs (the link lets events through after
// each request) reach disabled controls: no second update, no disconnect.
void TestQxupForm::controlsLockedWhileUpdating()
{
    form->show();
    connectFake();
    w<QLineEdit>("lROMpath")->setText(writeFile("all.qxup", combinedFile()));
    int checks = 0;
    bool locked = true;
    QTimer poke;
    // Interval 0 fires each time the event loop runs, which here is whenever the link lets events
    // through during the update.
    poke.setInterval(0);
    connect(&poke, &QTimer::timeout, this, [&] {
        ++checks;
        // The controls are locked; the progress bars are not greyed.
        locked = locked && !w<QPushButton>("bDisconnect")->isEnabled() && !w<QPushButton>("bUpdate")->isEnabled()
                 && !w<QPushButton>("bOpenROM")->isEnabled() && !w<QLineEdit>("lROMpath")->isEnabled()
                 && w<QProgressBar>("progFS")->isEnabled() && w<QProgressBar>("progFPGA")->isEnabled()
                 && w<QProgressBar>("progCPU")->isEnabled();
        // Both buttons are clicked and their slots called directly; none may start anything, and
        // close() is called as well.
        w<QPushButton>("bDisconnect")->click();
        w<QPushButton>("bUpdate")->click();
        form->bDisconnectClicked();
        form->bUpdateClicked();
        form->close();
    });
    poke.start();
    w<QPushButton>("bUpdate")->click();
    poke.stop();
    // More than five polls prove the update let events through several times.
    QVERIFY(checks > 5);
    QVERIFY(locked);
    // The form is still shown even though close() was called during the update.
    QVERIFY(form->isVisible());
    // One FPGA erase and one CPU erase: no second update began.
    QCOMPARE(fake->count(3), 1);
    QCOMPARE(fake->count(13), 1);
    // The update itself is unchanged by the clicks: the same codes as a plain success.
    QCOMPARE(form->statusCodes().mid(4), (QList<int>{13, 16, 18, 9, 19, 22, 10, 11, 5}));
    QVERIFY(w<QPushButton>("bConnect")->isEnabled());
    // Locked controls come back as the state wants them.
    connectFake();
    // After a reconnect the locked controls are enabled again, as a connected state requires.
    QVERIFY(w<QPushButton>("bUpdate")->isEnabled());
    QVERIFY(w<QPushButton>("bOpenROM")->isEnabled());
    QVERIFY(w<QLineEdit>("lROMpath")->isEnabled());
}

QTEST_MAIN(TestQxupForm)
#include "tst_qxupform.moc"
