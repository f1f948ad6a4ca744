// The layout check finds what a user would see as broken, and stays quiet
// on a window that Qt's layouts arrange.
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTableWidget>
#include <QtTest>

#include "buttonrow.h"
#include "layoutcheck.h"

// Each fault row builds one broken widget by hand in a bare window and expects layoutFaults to
// name it; laidOutWindowIsClean and buttonsInView check the other side, that windows arranged by
// layouts, or by keepButtonsInView, produce no message.
class TestLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
    void laidOutWindowIsClean();
    void buttonsInView_data();
    void buttonsInView();
};

namespace {

// A test form in small: a tall group above a button row "frame" of
// `buttons` buttons after a stretch.
QWidget* makeForm(int buttons, bool withRow = true)
{
    // The caller takes the returned form, either into a layout, a scroll area or as a plain child,
    // so it is created without a parent.
    auto form = new QWidget;
    auto v = new QVBoxLayout(form);
    auto group = new QGroupBox(QStringLiteral("Settings"));
    // 600 px of minimum height keeps the form taller than the 300 px windows of buttonsInView, so
    // the button row can only stay visible if something scrolls.
    group->setMinimumHeight(600);
    v->addWidget(group);
    if (withRow) {
        auto row = new QFrame;
        // buttonsInView finds the row again by this object name to check the order of its buttons.
        row->setObjectName(QStringLiteral("frame"));
        auto h = new QHBoxLayout(row);
        // The stretch sits before the buttons, so they gather at the right end of the row.
        h->addStretch();
        for (int i = 0; i < buttons; ++i)
            h->addWidget(new QPushButton(QStringLiteral("Start test %1").arg(i + 1)));
        v->addWidget(row);
    }
    return form;
}

} // namespace

void TestLayoutCheck::faults_data()
{
    // "fault" picks the widget the test builds; "expected" is a piece of text that at least one
    // returned message must contain, matched as a substring by QStringList::filter.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    // The three cut rows put a caption of some width into a box far narrower than it, 40 to 60 px
    // wide.
    QTest::newRow("cut label") << "label" << "text width";
    QTest::newRow("cut button") << "button" << "text width";
    QTest::newRow("cut check box") << "check" << "text width";
    QTest::newRow("cut field") << "field" << "value width";
    QTest::newRow("overlap") << "overlap" << "overlaps";
    QTest::newRow("outside parent") << "outside" << "sticks out";
    // The header message quotes the cut header's text, so the expectation includes the quotes.
    QTest::newRow("cut header") << "header" << "header \"Transmitted frames\"";
    QTest::newRow("short label") << "low" << "text height";
    QTest::newRow("low row") << "lowrow" << "row \"Tx frames\" height";
    // "rows" keeps the default scroll bar and "rowsoff" switches it off; both hide rows of a
    // 12-row table and expect the same message.
    QTest::newRow("rows behind a scroll bar") << "rows" << "rows hidden";
    QTest::newRow("rows cut without a scroll bar") << "rowsoff" << "rows hidden";
    QTest::newRow("column cut by a scroll bar") << "columns" << "columns cut";
    // "list" builds the same table as "columns" plus a property, and expects the cut column still
    // to be found while the hidden rows no longer are.
    QTest::newRow("scrolling list, cut column") << "list" << "columns cut";
    QTest::newRow("group title clipped by the style") << "grouptitle" << "title label";
}

void TestLayoutCheck::faults()
{
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    QWidget window;
    // 600 by 400 gives the out-of-parent case its edge: a label at x 580 and 60 wide ends at 640,
    // 40 px past the window.
    window.resize(600, 400);
    if (fault == "grouptitle") {
        // The plain style's label box is narrower than this title at 12 pt.
        auto g = new QGroupBox(QString::fromUtf8("Запись серийного номера"), &window);
        QFont font = g->font();
        font.setPointSize(12);
        g->setFont(font);
        // The group box is given 500 px, so any clipping comes from the style's title box, not
        // from the group's own width.
        g->setGeometry(10, 10, 500, 80);
    } else if (fault == "label") {
        auto l = new QLabel(QStringLiteral("Destination MAC address"), &window);
        // A 40 px box for a four-word caption; the label has no word wrap set, so the text runs
        // past its right edge.
        l->setGeometry(10, 10, 40, 30);
    } else if (fault == "button") {
        auto b = new QPushButton(QStringLiteral("Reset Statistics"), &window);
        b->setGeometry(10, 10, 50, 30);
    } else if (fault == "check") {
        auto c = new QCheckBox(QStringLiteral("Select All Reports"), &window);
        c->setGeometry(10, 10, 60, 30);
    } else if (fault == "field") {
        auto e = new QLineEdit(QStringLiteral("192.168.000.202"), &window);
        // The field holds a 15-character address in 50 px, which a user would see scrolled or cut.
        e->setGeometry(10, 10, 50, 30);
    } else if (fault == "overlap") {
        new QLabel(QStringLiteral("A"), &window);
        // The label is the only QLabel child, so findChild returns it.
        window.findChild<QLabel*>()->setGeometry(10, 10, 100, 30);
        auto b = new QPushButton(QStringLiteral("B"), &window);
        // Label spans x 10 to 110 and y 10 to 40, button spans x 60 to 160 and y 20 to 50; they
        // share the area x 60 to 110, y 20 to 40.
        b->setGeometry(60, 20, 100, 30);
    } else if (fault == "outside") {
        auto l = new QLabel(QStringLiteral("x"), &window);
        l->setGeometry(580, 10, 60, 30);
    } else if (fault == "header") {
        auto t = new QTableWidget(2, 2, &window);
        t->setHorizontalHeaderLabels({ QStringLiteral("Transmitted frames"), QStringLiteral("Rx") });
        t->setGeometry(10, 10, 300, 200);
        // The first section is shrunk after the table is placed, to 40 px, too narrow for its
        // 18-character header.
        t->horizontalHeader()->resizeSection(0, 40);
    } else if (fault == "lowrow") {
        auto t = new QTableWidget(2, 1, &window);
        t->setVerticalHeaderLabels({ QStringLiteral("Tx frames"), QStringLiteral("Rx frames") });
        t->setGeometry(10, 10, 300, 150);
        // Lowering the minimum section size first keeps the next resize to 6 px from being raised
        // to the header's usual minimum.
        t->verticalHeader()->setMinimumSectionSize(4);
        t->verticalHeader()->resizeSection(0, 6);
    } else if (fault == "rows" || fault == "rowsoff" || fault == "columns" || fault == "list") {
        // The "columns" case gets only 2 rows so no row is hidden there and only the cut column
        // can explain the message; the others get 12 rows in a 150 px high table.
        auto t = new QTableWidget(fault == "columns" ? 2 : 12, 3, &window);
        t->setGeometry(10, 10, 300, 150);
        if (fault == "rowsoff")
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (fault == "columns" || fault == "list")
            t->horizontalHeader()->setDefaultSectionSize(140);
        if (fault == "list")
            t->setProperty("scrollsRows", true);
    } else if (fault == "low") {
        auto l = new QLabel(QStringLiteral("Duration"), &window);
        // A 4 px high label cannot show a line of text, whatever the font.
        l->setGeometry(10, 10, 200, 4);
    }
    window.show();
    // Geometry and style metrics are only final once the window is exposed, so the check waits for
    // that first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList faults = layoutFaults(&window);
    // On failure the whole list of messages is printed, which shows what was found instead.
    QVERIFY2(!faults.filter(expected).isEmpty(), qPrintable(faults.join('\n')));
    // A list that scrolls on purpose hides rows without a fault.
    if (fault == "list")
        QVERIFY2(faults.filter("rows hidden").isEmpty(), qPrintable(faults.join('\n')));
}

void TestLayoutCheck::laidOutWindowIsClean()
{
    QWidget window;
    // Everything here is placed by layouts, so sizes follow the texts; the test expects no message
    // at any of the three font sizes.
    auto grid = new QGridLayout(&window);
    grid->addWidget(new QLabel(QStringLiteral("Destination MAC address")), 0, 0);
    grid->addWidget(new QLineEdit(QStringLiteral("00:11:22:33:44:55")), 0, 1);
    grid->addWidget(new QCheckBox(QStringLiteral("Select All Reports")), 1, 0);
    grid->addWidget(new QPushButton(QStringLiteral("Reset Statistics")), 1, 1);
    auto box = new QGroupBox(QStringLiteral("Port A"));
    auto inner = new QGridLayout(box);
    auto table = new QTableWidget(3, 2);
    // AdjustToContents lets the table ask for the size its rows and columns need instead of a
    // fixed default.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalHeaderLabels({ QStringLiteral("Transmitted frames"), QStringLiteral("Rx") });
    // Columns size to their header and cell texts, so "Transmitted frames" is never cut.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    inner->addWidget(table);
    grid->addWidget(box, 2, 0, 1, 2);
    // Each font size reruns the same check on the same widgets; a fault that shows only at a large
    // font fails with its point size in the message.
    for (int points : { 8, 11, 14 }) {
        QFont font = window.font();
        font.setPointSize(points);
        // The font is set on the window and reaches the children by inheritance, so their size
        // hints grow with it.
        window.setFont(font);
        window.show();
        // adjustSize after show lets the window shrink or grow to the new size hints before the
        // check runs.
        window.adjustSize();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = layoutFaults(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(points) + QStringLiteral(" pt:\n") + faults.join('\n')));
    }
}

void TestLayoutCheck::buttonsInView_data()
{
    // "how" picks where the form is put: in a scroll area, as a clipped child, or behind
    // keepButtonsInView.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected"); // empty: no fault
    QTest::newRow("form scrolled as a whole") << "window scrolls" << "out of view";
    QTest::newRow("form taller than the window") << "clipped" << "out of view";
    QTest::newRow("no button row") << "no row" << "no button row";
    QTest::newRow("content scrolls above the row") << "kept" << "";
    QTest::newRow("row wraps in a narrow form") << "narrow" << "";
}

void TestLayoutCheck::buttonsInView()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    QWidget window;
    auto v = new QVBoxLayout(&window);
    // "narrow" uses six buttons so the row cannot fit on one line at 330 px; "no row" leaves the
    // row out entirely.
    QWidget* form = makeForm(how == "narrow" ? 6 : 3, how != "no row");
    QScrollArea* inner = nullptr;
    // Scrolling the whole form moves the buttons out of view with the rest, which the check
    // expects to report.
    if (how == "window scrolls") {
        auto area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setWidget(form);
        v->addWidget(area);
    } else if (how == "clipped") {
        // As a plain child outside the layout the form is never resized; the stretch takes the
        // layout's room.
        form->setParent(&window);
        v->addStretch();
    } else {
        // keepButtonsInView returns the scroll area it puts around the content; a null return
        // fails at once.
        inner = formkit::keepButtonsInView(form);
        QVERIFY(inner);
        v->addWidget(form);
    }
    // 500 by 300 is less than the group's 600 px minimum height, so some scrolling or clipping
    // must happen.
    window.resize(how == "narrow" ? 330 : 500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (how == "clipped")
        form->setGeometry(0, 0, 500, 700);
    // Three rounds of posting LayoutRequest and processing events let nested layouts settle; one
    // round can leave a layout that asked for another pass.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    // The window is passed along with the form so the check can judge what is visible within it.
    const QStringList faults = buttonRowFaults(form, &window);
    if (expected.isEmpty()) {
        // The clean cases must pass both checks, the button-row one and the general layout one.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY2(layoutFaults(&window).isEmpty(), qPrintable(layoutFaults(&window).join('\n')));
        // The content scrolls instead, the row keeps its order.
        QVERIFY(inner->verticalScrollBar()->maximum() > 0);
        // Buttons are collected from the "frame" row that makeForm named.
        const QList<QPushButton*> buttons = form->findChild<QWidget*>("frame")->findChildren<QPushButton*>();
        for (int i = 1; i < buttons.size(); ++i) {
            // Each button must start lower than the one before, or on the same line to its right:
            // with a at x 300 to 400 and b at x 410, b follows.
            const QRect a = buttons.at(i - 1)->geometry(), b = buttons.at(i)->geometry();
            QVERIFY(b.top() > a.top() || (b.top() == a.top() && b.left() > a.right()));
        }
        if (how == "narrow")
            QVERIFY(buttons.last()->geometry().top() > buttons.first()->geometry().bottom());
    } else {
        // Only the first message is checked for the expected words, so the button-row fault must
        // come first.
        QVERIFY2(!faults.isEmpty() && faults.first().contains(expected), qPrintable(faults.join('\n')));
    }
}

QTEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
