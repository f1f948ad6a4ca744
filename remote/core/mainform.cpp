#include "mainform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QHostAddress>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTranslator>
#include <QVBoxLayout>

#include "bertform.h"
#include "buttonrow.h"
#include "cableform.h"
#include "dorvix.h"
#include "formathelpers.h"
#include "ftransferform.h"
#include "ifsetform.h"
#include "jitterform.h"
#include "lbform.h"
#include "multiform.h"
#include "oamform.h"
#include "passform.h"
#include "rfcform.h"
#include "statsform.h"
#include "tcpipform.h"
#include "ptpform.h"
#include "trafficform.h"
#include "mainmenu.h"
#include "oldproto.h"
#include "serial.h"
#include "tcpsocket.h"
#include "testids.h"
#include "ui_mainform.h"

namespace {

// Qt's standard buttons (message boxes, the font and file-name dialogs) take
// their texts from this context; naming them here puts them into our
// translation, so they follow the language too.
[[maybe_unused]] const char* const QtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")};

const char* const IpPattern =
    "^(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\."
    "(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$";

constexpr quint32 DefaultTesterIp = 0xC0A800CA; // 192.168.0.202
// The smallest window the layout is drawn for, unless the screen is smaller.
constexpr int ContentWidth = 1200;
constexpr int WindowHeight = 700;
const char* const SupportedRelease = "1.17f";

} // namespace

MainForm::MainForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_MainForm)
{
    enTranslator = new QTranslator;
    enTranslator->load(QStringLiteral("QXRemote_en"), QStringLiteral(":/"));
    ruTranslator = new QTranslator;
    ruTranslator->load(QStringLiteral("QXRemote_ru"), QStringLiteral(":/"));
    QCoreApplication::installTranslator(ruTranslator);

    ui->setupUi(this);
    fitTestColumn();
    keepContentMinimum();
    fitDeviceText();

    ui->iIP->setValidator(new QRegExpValidator(QRegExp(QLatin1String(IpPattern), Qt::CaseSensitive), this));
    ui->iIP->setText(ipToText(DefaultTesterIp));
    ui->iIP->setPlaceholderText(ipToText(DefaultTesterIp));

    setWindowState(windowState() | Qt::WindowMaximized);

    connect(ui->bEng, SIGNAL(clicked()), this, SLOT(bEngClicked()));
    connect(ui->bRus, SIGNAL(clicked()), this, SLOT(bRusClicked()));

    dev = new Dorvix();
    proto = new OldProto(dev);
    comLink = new Serial();
    tcpLink = new TcpSocket();
    menu = new MainMenu(dev);
    layout()->setMenuBar(menu);

    connect(menu, SIGNAL(change_font(QFont)), this, SLOT(change_font(QFont)));
    // Dialogs opened without this window as parent see none of its style
    // sheet; they are given the chosen font as they open.
    qApp->installEventFilter(this);

    ui->gDebug->hide();
    ui->lAddress->setInputMask(QStringLiteral("HHHH;_"));
    ui->lValue->setInputMask(QStringLiteral("HH;_"));

    connect(ui->bRead, SIGNAL(clicked()), this, SLOT(bReadClicked()));
    connect(ui->bWrite, SIGNAL(clicked()), this, SLOT(bWriteClicked()));
    connect(ui->bProcA, SIGNAL(clicked()), this, SLOT(bProcAClicked()));
    connect(ui->bProcB, SIGNAL(clicked()), this, SLOT(bProcBClicked()));
    connect(ui->bEthConnect, SIGNAL(clicked()), this, SLOT(bEthConnectClicked()));
    connect(ui->bEthDisc, SIGNAL(clicked()), proto, SLOT(disc_qx()));
    connect(proto, SIGNAL(status_upd()), this, SLOT(status_upd()));
    connect(proto, SIGNAL(qx_conn()), this, SLOT(qx_conn()));
    connect(proto, SIGNAL(qx_disc()), this, SLOT(qx_disc()));
    connect(this, SIGNAL(debug_fpga_rw(uint)), proto, SLOT(debug_fpga_rw(uint)));
    connect(proto, SIGNAL(debug_fpga_rcv(uint)), this, SLOT(debug_fpga_rcv(uint)));
    connect(proto, SIGNAL(snd_pckt(QByteArray)), comLink, SLOT(snd_pckt(QByteArray)));
    connect(comLink, SIGNAL(pckt_rcv(QByteArray)), proto, SLOT(pckt_rcv(QByteArray)));
    connect(proto, SIGNAL(disc_port()), comLink, SLOT(disc_port()));
    connect(comLink, SIGNAL(port_conn(QString)), proto, SLOT(port_conn(QString)));
    connect(comLink, SIGNAL(port_disc()), proto, SLOT(port_disc()));
    connect(proto, SIGNAL(snd_pckt(QByteArray)), tcpLink, SLOT(snd_pckt(QByteArray)));
    connect(tcpLink, SIGNAL(pckt_rcv(QByteArray)), proto, SLOT(pckt_rcv(QByteArray)));
    connect(proto, SIGNAL(disc_sock()), tcpLink, SLOT(disc_sock()));
    connect(tcpLink, SIGNAL(sock_conn(QString)), proto, SLOT(sock_conn(QString)));
    connect(tcpLink, SIGNAL(sock_disc()), proto, SLOT(sock_disc()));
    connect(tcpLink, SIGNAL(sock_fault(int)), this, SLOT(linkFault(int)));
    connect(proto, SIGNAL(reply_timeout()), this, SLOT(replyTimedOut()));
    connect(dev, SIGNAL(upd_status()), proto, SLOT(upd_status()));
    connect(dev, SIGNAL(upd_res()), proto, SLOT(upd_res()));

    testButtons << ui->bRFC << ui->bMulti << ui->bCable << ui->bLoopback << ui->bTCPIP << ui->bTraffic
                << ui->bJitter << ui->bBert << ui->bOAM << ui->bTransit << ui->bPTP << ui->bIfSettings
                << ui->bStats << ui->bFTransfer;
    for (QAbstractButton* button : qAsConst(testButtons)) {
        testForms << nullptr;
        testRetranslate << nullptr;
        button->setEnabled(false); // until its form is plugged in
    }
    // Nothing stands behind the Y1564 button yet; enabled, it would look broken.
    ui->bY1564->setEnabled(false);

    connect(proto, SIGNAL(cantstart(ushort)), this, SLOT(cannotStart(ushort)));

    // The test forms, one line each, in test order. A test whose form is not
    // built yet keeps a disabled button.
    addTestForm(RfcIndex, rfcForm = new RfcForm(dev, nullptr));
    addTestForm(MultiIndex, multiForm = new MultiForm(dev, nullptr));
    addTestForm(CableIndex, cableForm = new CableForm(dev, nullptr));
    addTestForm(LoopbackIndex, lbForm = new LbForm(dev, nullptr));
    addTestForm(TcpIpIndex, tcpipForm = new TCPIPForm(dev, nullptr));
    addTestForm(TrafficIndex, trafficForm = new TrafficForm(dev, nullptr));
    addTestForm(JitterIndex, jitterForm = new JitterForm(dev, nullptr));
    addTestForm(BertIndex, bertForm = new BertForm(dev, nullptr));
    addTestForm(OamIndex, oamForm = new OamForm(dev, nullptr));
    addTestForm(TransitIndex, passForm = new PassForm(dev, nullptr));
    addTestForm(PtpIndex, ptpForm = new PTPForm(dev, nullptr));
    addTestForm(IfSettingsIndex, ifsetForm = new IfsetForm(dev, nullptr));
    addTestForm(StatsIndex, statsForm = new StatsForm(dev, nullptr));
    addTestForm(FTransferIndex, ftransferForm = new FTransferForm(dev, nullptr));

    qx_disc();
    fitToScreen(screen()->availableGeometry().size());
}

MainForm::~MainForm()
{
    qApp->removeEventFilter(this);
    delete menu;
    delete enTranslator;
    delete ruTranslator;
    delete ui;
    // The device model owns the report writer; it must have stopped first.
    dev->reportWriter.stopAndWait();
    delete dev;
    delete proto;
    delete comLink;
    delete tcpLink;
}

void MainForm::plugTestForm(int index, QWidget* form, std::function<void()> retranslate)
{
    Q_ASSERT(index >= 0 && index < TestCount && form);
    QAbstractButton* button = testButtons.at(index);
    QWidget* old = testForms.at(index);
    if (old) {
        // A slot plugged again: the old form is cut off and parked, hidden,
        // until the window destroys it with the form area.
        disconnect(button, SIGNAL(clicked()), old, SLOT(activate()));
        proto->disconnect(old);
        disconnect(old);
        old->disconnect(proto);
        old->hide();
    }
    testForms[index] = form;
    testRetranslate[index] = std::move(retranslate);

    // The form area keeps test order whatever the order of plugging.
    auto* area = static_cast<QVBoxLayout*>(ui->fMain->layout());
    int position = 0;
    for (int i = 0; i < index; ++i) {
        if (testForms.at(i))
            position = area->indexOf(testForms.at(i)) + 1;
    }
    // The form's buttons stay in view however short the window: its content
    // scrolls above them.
    if (!form->findChild<QScrollArea*>(QStringLiteral("formScroll"), Qt::FindDirectChildrenOnly))
        formkit::keepButtonsInView(form);
    area->insertWidget(position, form);
    form->hide();

    if (!old)
        connect(button, SIGNAL(clicked()), this, SLOT(bTestClicked()));
    connect(button, SIGNAL(clicked()), form, SLOT(activate()));
    connect(proto, SIGNAL(status_upd()), form, SLOT(status_upd()));
    connect(this, SIGNAL(switch_proc(uchar)), form, SLOT(switch_proc(uchar)));
    connect(proto, SIGNAL(res_rcv(ushort)), form, SLOT(res_rcv(ushort)));
    connect(form, SIGNAL(start_test(ushort)), proto, SLOT(start_test(ushort)));
    connect(form, SIGNAL(gs_cfg(ushort)), proto, SLOT(gs_cfg(ushort)));
    connect(proto, SIGNAL(cfg_rcv(ushort)), form, SLOT(cfg_rcv(ushort)));
    button->setEnabled(index != TransitIndex || !dev->modelB);
}

void MainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitDeviceText();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched == ui->scrollArea->widget() && !refitPending) {
        // Measured once the content's layout has taken the request.
        refitPending = true;
        QMetaObject::invokeMethod(this, "refitMinimum", Qt::QueuedConnection);
    }
    // Polish comes before a dialog sizes itself to its contents; Show is
    // the last moment for one polished earlier.
    if (fontChosen && (event->type() == QEvent::Polish || event->type() == QEvent::Show)
        && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && qobject_cast<QDialog*>(w)) {
            bool ours = false;
            for (QWidget* p = w->parentWidget(); p && !ours; p = p->parentWidget())
                ours = p == this;
            // Those with this window as parent have its style sheet already.
            if (!ours)
                giveChosenFont(w);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The same font the window's style sheet sets: family, size, and bold or
// italic only when chosen.
void MainForm::giveChosenFont(QWidget* dialog) const
{
    QFont font = dialog->font();
    font.setFamily(chosenFont.family());
    font.setPointSize(chosenFont.pointSize());
    if (chosenFont.weight() > QFont::Normal)
        font.setBold(true);
    if (chosenFont.style() != QFont::StyleNormal)
        font.setItalic(true);
    if (font != dialog->font())
        dialog->setFont(font);
}

// The device text area holds four lines in any font (the device text; a
// connection reason is shorter), so the strip above the forms grows with it.
void MainForm::fitDeviceText()
{
    constexpr int Lines = 4;
    const QFontMetrics fm = ui->lEthInfo->fontMetrics();
    const QMargins m = ui->lEthInfo->contentsMargins();
    ui->lEthInfo->setMinimumHeight(fm.height() + (Lines - 1) * fm.lineSpacing() + m.top() + m.bottom());
}

// The window's content is at least 1200 wide and as high as the strip on top
// (at least 120) and the test column need; the form on show gets the rest of
// the window's height and scrolls its own content above its buttons. Only a
// screen too small for strip and column makes the whole content scroll. A
// fixed minimum of a panel would win over what its contents need and squeeze
// them; a strut in its layout only adds a floor.
void MainForm::keepContentMinimum()
{
    constexpr int StripHeight = 120;
    ui->verticalLayout_2->addStrut(ContentWidth);
    ui->horizontalLayout->addStrut(StripHeight);
}

QSize MainForm::wantedMinimum() const
{
    QWidget* content = ui->scrollArea->widget();
    const QSize need = content->minimumSizeHint().expandedTo(content->minimumSize());
    // Everything around the content: margins, menu bar, the area's frame.
    const QMargins m = layout()->contentsMargins();
    const int frame = 2 * ui->scrollArea->frameWidth();
    QSize chrome(m.left() + m.right() + frame, m.top() + m.bottom() + frame);
    if (menu)
        chrome.rheight() += menu->heightForWidth(need.width() + chrome.width()) > 0
            ? menu->heightForWidth(need.width() + chrome.width())
            : menu->sizeHint().height();
    return (need + chrome).expandedTo(QSize(0, WindowHeight));
}

void MainForm::fitToScreen(const QSize& available)
{
    screenRoom = available;
    setMinimumSize(wantedMinimum().boundedTo(available));
}

// The content's needs change with the font, the language and the form on
// show; the minimum follows them, within the screen.
void MainForm::refitMinimum()
{
    refitPending = false;
    if (screenRoom.isValid())
        setMinimumSize(wantedMinimum().boundedTo(screenRoom));
    // The area follows its content when it grows, but not when it shrinks
    // (another form on show): setting it resizable again refits the content
    // to the viewport and drops scroll bars no longer needed.
    ui->scrollArea->setWidgetResizable(true);
}

void MainForm::fitToOwnScreen()
{
    QScreen* now = screen();
    if (now != watchedScreen) {
        if (watchedScreen)
            disconnect(watchedScreen, nullptr, this, nullptr);
        watchedScreen = now;
        connect(now, SIGNAL(availableGeometryChanged(QRect)), this, SLOT(fitToOwnScreen()));
    }
    // What the window manager's frame takes is known once the window is shown.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    fitToScreen(now->availableGeometry().size() - frame);
}

void MainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* handle = windowHandle())
        connect(handle, SIGNAL(screenChanged(QScreen*)), this, SLOT(fitToOwnScreen()), Qt::UniqueConnection);
    fitToOwnScreen();
}

// The test column is 320 wide at least and grows with its longest button
// text, so no language or font cuts a name or an icon: the columns of its
// grid keep the width, the frame follows its buttons.
void MainForm::fitTestColumn()
{
    constexpr int ColumnWidth = 320;
    ui->fControl->setMinimumWidth(0);
    ui->fControl->setMaximumWidth(QWIDGETSIZE_MAX);
    const QMargins margins = ui->gridControl->contentsMargins();
    const int chrome = margins.left() + margins.right() + 2 * ui->fControl->frameWidth()
        + ui->gridControl->horizontalSpacing();
    for (int column = 0; column < 2; ++column)
        ui->gridControl->setColumnMinimumWidth(column, (ColumnWidth - chrome) / 2);
}

void MainForm::devMode()
{
    ui->gDebug->show();
}

void MainForm::takeArguments(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-dev"))
            devMode();
    }
}

void MainForm::uncheckTestButtons()
{
    for (QAbstractButton* button : qAsConst(testButtons))
        button->setChecked(false);
}

void MainForm::hideTestForms()
{
    for (QWidget* form : qAsConst(testForms)) {
        if (form)
            form->hide();
    }
    dev->shownForm = 0;
}

void MainForm::bTestClicked()
{
    uncheckTestButtons();
    hideTestForms();
    if (auto* button = qobject_cast<QAbstractButton*>(sender()))
        button->setChecked(true);
}

void MainForm::bEthConnectClicked()
{
    // A dial under way is not repeated: it ends by itself within 3 s.
    if (linkReason == ReasonConnecting)
        return;
    IfaceSettings& rc = dev->testState.iface[IfaceRc];
    showLinkReason(NoReason);
    const QString text = ui->iIP->text();
    quint32 ip = textToIp(text);
    if (!QRegExp(QLatin1String(IpPattern), Qt::CaseSensitive).exactMatch(text))
        ip = 0;
    // A field that is no address falls back to the tester's address known
    // from its interface settings; an emptied one to the default it shows in
    // grey. 0.0.0.0 would dial this computer itself, so it is never dialled.
    if (ip == 0 && rc.ip != 0) {
        ip = rc.ip;
        ui->iIP->setText(ipToText(ip));
    } else if (ip == 0 && text.trimmed().isEmpty()) {
        ip = DefaultTesterIp;
        ui->iIP->setText(ipToText(ip));
    } else if (ip == 0) {
        showLinkReason(ReasonBadAddress);
        return;
    }
    rc.ip = ip;
    // Dotted decimal of the number itself: leading zeros in the field must
    // never turn a field into octal or the text into a host name.
    linkHost = QHostAddress(ip).toString();
    showLinkReason(ReasonConnecting);
    ui->bEthConnect->setEnabled(false);
    tcpLink->conn_sock(linkHost);
}

void MainForm::linkFault(int fault)
{
    switch (fault) {
    case TcpSocket::Refused: showLinkReason(ReasonRefused); break;
    case TcpSocket::Unreachable: showLinkReason(ReasonUnreachable); break;
    case TcpSocket::ConnectTimeout: showLinkReason(ReasonConnectTimeout); break;
    case TcpSocket::ClosedByPeer: showLinkReason(ReasonClosedByTester); break;
    default: break;
    }
}

void MainForm::replyTimedOut()
{
    showLinkReason(ReasonReplyTimeout);
}

void MainForm::qx_conn()
{
    if (linkReason == ReasonConnecting) {
        linkReason = NoReason;
        ui->lEthInfo->clear(); // the device text follows
    }
    ui->bEthConnect->setEnabled(true);
    dev->process = 0;
    if (dev->modelB || dev->releaseName != QLatin1String(SupportedRelease)) {
        QMessageBox::warning(this, QString(),
                             tr("Compiled for DORV-QX Release version") + QLatin1Char(' ')
                                 + QLatin1String(SupportedRelease),
                             QMessageBox::Ok);
        // The link may have gone while the box was open; its qx_disc has
        // already put the window into the disconnected state.
        if (!dev->connected)
            return;
    }
    ui->gDebug->setEnabled(true);
    if (dev->linkType == 2) {
        ui->bEthConnect->hide();
        ui->bEthDisc->show();
        ui->iIP->setEnabled(false);
    }
    ui->gPortA->show();
    ui->gPortB->setVisible(!dev->modelB);
    ui->fControl->setEnabled(true);
    ui->bProcA->setVisible(!dev->modelB);
    ui->bProcB->setVisible(!dev->modelB);
    ui->bTransit->setEnabled(!dev->modelB && testForms.at(TransitIndex));
    dev->startStatusTimer();
}

void MainForm::qx_disc()
{
    const quint8 oldProcess = dev->process;
    // A dial that failed has told why already; one that ended without a
    // reason leaves nothing.
    if (linkReason == ReasonConnecting)
        showLinkReason(NoReason);
    ui->gEthernet->setEnabled(true);
    ui->bEthConnect->setEnabled(true);
    ui->bEthConnect->show();
    ui->bEthDisc->hide();
    ui->iIP->setEnabled(true);
    ui->gDebug->setEnabled(false);
    ui->gPortA->hide();
    ui->gPortB->hide();
    ui->bProcA->show();
    ui->bProcB->show();
    ui->fControl->setEnabled(false);
    ui->bProcA->setChecked(true);
    ui->bProcB->setChecked(false);
    dev->stopStatusTimer();
    dev->process = 0;
    hideTestForms();
    uncheckTestButtons();
    // The forms still show port B's wording; tell them, now that none is on show.
    if (oldProcess == 1)
        emit switch_proc(0);
}

void MainForm::bProcAClicked()
{
    if (!ui->bProcA->isChecked())
        ui->bProcA->setChecked(true);
    ui->bProcB->setChecked(false);
    if (dev->process != 0) {
        dev->process = 0;
        emit switch_proc(0);
    }
}

void MainForm::bProcBClicked()
{
    if (!ui->bProcB->isChecked())
        ui->bProcB->setChecked(true);
    ui->bProcA->setChecked(false);
    if (dev->process != 1) {
        dev->process = 1;
        emit switch_proc(1);
    }
}

void MainForm::cannotStart(ushort code)
{
    Q_UNUSED(code);
    QMessageBox::warning(this, tr("Error message"), tr("Cannot start test."), QMessageBox::Ok);
}

void MainForm::bReadClicked()
{
    const uint address = ui->lAddress->text().toUShort(nullptr, 16);
    emit debug_fpga_rw(address);
}

void MainForm::bWriteClicked()
{
    const uint address = ui->lAddress->text().toUShort(nullptr, 16);
    const uint value = ui->lValue->text().toUShort(nullptr, 16) & 0xFFu;
    emit debug_fpga_rw(address + value * 0x10000u + 0x1000000u);
}

void MainForm::debug_fpga_rcv(uint word)
{
    ui->lAddress->setText(QStringLiteral("%1").arg(word & 0xFFFFu, 4, 16, QLatin1Char('0')));
    ui->lValue->setText(QStringLiteral("%1").arg((word >> 16) & 0xFFu, 2, 16, QLatin1Char('0')));
}

void MainForm::bEngClicked()
{
    QCoreApplication::removeTranslator(ruTranslator);
    QCoreApplication::installTranslator(enTranslator);
    retranslateAll();
}

void MainForm::bRusClicked()
{
    QCoreApplication::removeTranslator(enTranslator);
    QCoreApplication::installTranslator(ruTranslator);
    retranslateAll();
}

void MainForm::retranslateAll()
{
    ui->retranslateUi(this);
    menu->retranslate();
    if (!dev->connected)
        showLinkReason(linkReason);
    for (const std::function<void()>& retranslate : qAsConst(testRetranslate)) {
        if (retranslate)
            retranslate();
    }
}

void MainForm::change_font(QFont font)
{
    QString sheet = QStringLiteral("font: ");
    if (font.weight() > QFont::Normal)
        sheet += QStringLiteral("bold ");
    if (font.style() != QFont::StyleNormal)
        sheet += QStringLiteral("italic ");
    sheet += QStringLiteral("%1pt ").arg(font.pointSize());
    sheet += QLatin1Char('"') + font.family() + QStringLiteral("\";");
    setStyleSheet(sheet);
    chosenFont = font;
    fontChosen = true;
}
