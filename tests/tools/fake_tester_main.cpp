// Runs the fake tester by hand, so QXRemote can be tried without a tester:
//   fake_tester [address]   (default 127.0.0.1; only 127.0.0.0/8 is accepted)
#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

#include "fakeloadtests.h"
#include "faketester.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QHostAddress address(args.size() > 1 ? args.at(1) : QStringLiteral("127.0.0.1"));
    QTextStream out(stdout);
    FakeTester tester;
    // Every test the forms drive runs here: link tools, traffic, jitter, BERT, multistream.
    tester.setDevice(new FakeLoadDevice);
    tester.device().loadDemoSettings(address.toIPv4Address());
    // Exactly there: the person types this address into QXRemote.
    if (!tester.listen(address, FakeTester::DefaultPort)) {
        QTextStream(stderr) << "fake_tester: " << tester.errorString() << '\n';
        return 1;
    }
    out << "Fake tester listening on " << address.toString() << ':' << FakeTester::DefaultPort
        << "; connect QXRemote to this address. Ctrl+C stops it.\n";
    out.flush();
    QObject::connect(&tester, &FakeTester::clientConnected, [&out] {
        out << "program connected\n";
        out.flush();
    });
    QObject::connect(&tester, &FakeTester::clientDisconnected, [&out] {
        out << "program disconnected\n";
        out.flush();
    });
    return app.exec();
}
