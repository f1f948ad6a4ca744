#ifndef MAINFORM_H
#define MAINFORM_H

#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class RfcForm;
class MultiForm;
class CableForm;
class LbForm;
class TCPIPForm;
class TrafficForm;
class JitterForm;
class BertForm;
class OamForm;
class PassForm;
class PTPForm;
class IfsetForm;
class StatsForm;
class FTransferForm;

class QAbstractButton;
class QScreen;
class QShowEvent;
class QTranslator;
class Ui_MainForm;
class Dorvix;
class MainMenu;
class OldProto;
class Serial;
class TcpSocket;


// The one window of QXRemote: owns the device model, the protocol object,
// both transports and the menu, and shows the test column, the port status
// panels and the test form on show.
class MainForm : public QWidget
{
    Q_OBJECT
public:
    // Index of each test in testButtons and testForms.
    enum TestIndex {
        RfcIndex, MultiIndex, CableIndex, LoopbackIndex, TcpIpIndex, TrafficIndex, JitterIndex,
        BertIndex, OamIndex, TransitIndex, PtpIndex, IfSettingsIndex, StatsIndex, FTransferIndex,
        TestCount
    };

    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // Shows the developer register panel.
    void devMode();
    // Calls devMode for every argument that is exactly "-dev".
    void takeArguments(const QStringList& arguments);

    // Puts a test form into its slot of the test column: adds it to the form
    // area and connects it to its button, the protocol object and this window.
    // Forms are plugged in test order, since every signal reaches the forms
    // in the order they were connected. Any class with the test-form signals
    // and slots and a retranslate() member fits. A form already in the slot
    // is disconnected and stays hidden.
    template <class Form>
    void addTestForm(int index, Form* form)
    {
        plugTestForm(index, form, [form] { form->retranslate(); });
    }

    Dorvix* device() const { return dev; }
    QWidget* testForm(int index) const { return testForms.value(index); }
    QAbstractButton* testButton(int index) const { return testButtons.value(index); }

    // The smallest window that shows the content without scrolling it, at
    // least 1200 wide (content) and 700 high; fitToScreen bounds it by what
    // the screen leaves.
    QSize wantedMinimum() const;
    // Sets the window's minimum size to wantedMinimum() bounded by available,
    // the room a screen leaves inside the window frame. Called whenever the
    // window is shown or moves to another screen.
    void fitToScreen(const QSize& available);

signals:
    void switch_proc(uchar process);
    void debug_fpga_rw(uint word);

public slots:
    void status_upd();
    void debug_fpga_rcv(uint word);
    void qx_conn();
    void qx_disc();
    void change_font(QFont font);

private slots:
    void bEthConnectClicked();
    void bTestClicked();
    void bProcAClicked();
    void bProcBClicked();
    void bReadClicked();
    void bWriteClicked();
    void bEngClicked();
    void bRusClicked();
    void cannotStart(ushort code);
    void linkFault(int fault);
    void replyTimedOut();
    void fitToOwnScreen();
    void refitMinimum();

private:
    // Why no tester is connected, shown in the device text area until the
    // next Connect.
    enum LinkReason {
        NoReason, ReasonRefused, ReasonUnreachable, ReasonConnectTimeout, ReasonReplyTimeout,
        ReasonClosedByTester, ReasonBadAddress, ReasonConnecting
    };
    QString linkReasonText() const;

    void plugTestForm(int index, QWidget* form, std::function<void()> retranslate);
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void giveChosenFont(QWidget* dialog) const;
    void fitDeviceText();
    void keepContentMinimum();
    void fitTestColumn();
    void uncheckTestButtons();
    void hideTestForms();
    void retranslateAll();

    // Status panels.
    void showLinkLabel(bool portB, uchar linkSpeed);
    void showRxLamp(bool portB, uint rxBits);
    void showTxLamp(bool portB, uint txBits);
    void showTestLabel(bool portB, uint portState, uchar lbLevel);
    void showTopology(bool portB, uchar topology);
    QString portRateText(uint bytesPerSecond);
    QString deviceText() const;
    void showLinkReason(LinkReason reason);

    Ui_MainForm* ui;
    QTranslator* enTranslator;
    QTranslator* ruTranslator;
    MainMenu* menu;
    Dorvix* dev;
    Serial* comLink;
    TcpSocket* tcpLink;
    OldProto* proto;
    LinkReason linkReason = NoReason;
    QString linkHost; // the address last dialled, for the reason's text
    // The font picked in Settings > Font; dialogs outside the window's own
    // tree take it too. Unset until the user picks one.
    QFont chosenFont;
    bool fontChosen = false;
    QScreen* watchedScreen = nullptr;
    QSize screenRoom; // what the screen leaves for the window, once known
    bool refitPending = false;
    // Both in test order. A slot whose form is not built holds nullptr; its
    // button stays disabled and connected to nothing.
    QList<QAbstractButton*> testButtons;
    QList<QWidget*> testForms;
    QList<std::function<void()>> testRetranslate;
    // The test forms, in test order; null until a form is built.
    RfcForm* rfcForm = nullptr;
    MultiForm* multiForm = nullptr;
    CableForm* cableForm = nullptr;
    LbForm* lbForm = nullptr;
    TCPIPForm* tcpipForm = nullptr;
    TrafficForm* trafficForm = nullptr;
    JitterForm* jitterForm = nullptr;
    BertForm* bertForm = nullptr;
    OamForm* oamForm = nullptr;
    PassForm* passForm = nullptr;
    PTPForm* ptpForm = nullptr;
    IfsetForm* ifsetForm = nullptr;
    StatsForm* statsForm = nullptr;
    FTransferForm* ftransferForm = nullptr;

};

#endif // MAINFORM_H
