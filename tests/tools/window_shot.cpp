// Takes the README's pictures of the main window: connected to the fake
// tester on 127.0.0.77, English texts, a traffic test running from A to B.
//   window_shot [-ru] out.png [test button]
// -ru shows the Russian texts. With a test button name (bCable, bStats, ...)
// that form is shown instead, with nothing started.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "fakeloadtests.h"
#include "faketester.h"
#include "mainform.h"

static void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

int main(int argc, char* argv[])
{
    // The file and the button, with -ru anywhere among them.
    bool russian = false;
    QList<const char*> args;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-ru") == 0)
            russian = true;
        else
            args << argv[i];
    }
    if (args.isEmpty()) {
        fprintf(stderr, "usage: window_shot [-ru] out.png [test button]\n");
        return 2;
    }
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    QFont font = app.font();
    font.setPointSize(9);
    app.setFont(font);

    FakeTester tester;
    tester.setDevice(new FakeLoadDevice);
    tester.device().loadDemoSettings(QHostAddress(QStringLiteral("127.0.0.77")).toIPv4Address());
    // Exactly there: the pictures show this address.
    if (!tester.listen(QHostAddress(QStringLiteral("127.0.0.77")))) {
        fprintf(stderr, "window_shot: %s\n", qPrintable(tester.errorString()));
        return 1;
    }
    MainForm window;
    window.show();
    window.setWindowState(Qt::WindowNoState);
    window.resize(1400, 900);
    auto button = [&window](const char* name) { return window.findChild<QAbstractButton*>(name); };
    button(russian ? "bRus" : "bEng")->click();
    window.findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(QStringLiteral("127.000.000.077"));
    button("bEthConnect")->click();
    if (!QTest::qWaitFor([&window] { return window.device()->connected != 0; }, 5000)) {
        fprintf(stderr, "window_shot: no connection\n");
        return 1;
    }
    if (args.size() > 1) {
        button(args.at(1))->click();
        QTest::qWait(2500);
    } else {
        button("bTraffic")->click();
        QTest::qWait(1500);
        window.testForm(MainForm::TrafficIndex)->findChild<QAbstractButton*>(QStringLiteral("bStartXY"))->click();
        QTest::qWait(4500); // a few seconds of results
    }
    if (!window.grab().save(QString::fromLocal8Bit(args.at(0)))) {
        fprintf(stderr, "window_shot: cannot write %s\n", args.at(0));
        return 1;
    }
    return 0;
}
