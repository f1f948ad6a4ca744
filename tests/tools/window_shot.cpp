// Takes the README's picture of the main window: connected to the fake
// tester on 127.0.0.77, English texts, a traffic test running from A to B.
//   window_shot out.png [test button]
// With a test button name (bCable, bStats, ...) that form is shown instead,
// with nothing started.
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
    if (argc < 2) {
        fprintf(stderr, "usage: window_shot out.png\n");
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
    if (!tester.listen(QHostAddress(QStringLiteral("127.0.0.77")))) {
        fprintf(stderr, "window_shot: cannot listen on 127.0.0.77:55555\n");
        return 1;
    }
    MainForm window;
    window.show();
    window.setWindowState(Qt::WindowNoState);
    window.resize(1500, 1000);
    auto button = [&window](const char* name) { return window.findChild<QAbstractButton*>(name); };
    button("bEng")->click();
    window.findChild<QLineEdit*>(QStringLiteral("iIP"))->setText(QStringLiteral("127.000.000.077"));
    button("bEthConnect")->click();
    if (!QTest::qWaitFor([&window] { return window.device()->connected != 0; }, 5000)) {
        fprintf(stderr, "window_shot: no connection\n");
        return 1;
    }
    if (argc > 2) {
        button(argv[2])->click();
        QTest::qWait(2500);
    } else {
        button("bTraffic")->click();
        QTest::qWait(1500);
        window.testForm(MainForm::TrafficIndex)->findChild<QAbstractButton*>(QStringLiteral("bStartXY"))->click();
        QTest::qWait(4500); // a few seconds of results
    }
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        fprintf(stderr, "window_shot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
