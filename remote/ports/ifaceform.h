#ifndef IFACEFORM_H
#define IFACEFORM_H

#include <QList>
#include <QWidget>

class Dorvix;
class QSpinBox;
struct IfaceSettings;
namespace Ui {
class IFaceForm;
}

// One interface's settings page (port A, port B or RC) inside IfsetForm:
// link modes, DHCP or a static address, the MAC address, VLAN tags and MPLS
// labels of one IfaceSettings record. It never talks to the tester.
class IFaceForm : public QWidget
{
    Q_OBJECT
public:
    IFaceForm(Dorvix* dev, int index, QWidget* parent = nullptr);
    ~IFaceForm() override;

    void retranslate();
    // Shows the record; from now on the page has a record to save.
    void loadSettings();
    // Stores the widgets into the record; false, storing nothing, while the
    // page has shown no record since construction or the last forgetRecord().
    bool saveSettings();
    void showDhcpResult();

    // True once the page shows a record the tester sent.
    bool hasRecord() const { return loaded; }
    // The link went down: the page's values are stale until the next record.
    void forgetRecord() { loaded = false; }

private slots:
    void c10toggled(bool checked);
    void c100toggled(bool checked);
    void c1000toggled(bool checked);
    void cHDXtoggled(bool checked);
    void cFDXtoggled(bool checked);
    void cDHCPToggled(bool checked);
    void sVLANchanged(int n);
    void sMPLSchanged(int n);

protected:
    // A font chosen at run time may need wider boxes.
    void changeEvent(QEvent* event) override;

private:
    void fitBoxes();
    void speedToggled(bool checked);
    void showAddresses(bool dhcp);

    IfaceSettings* settings;
    Dorvix* dev;
    Ui::IFaceForm* ui;
    int index;
    QList<QSpinBox*> tpidBoxes;
    QList<QSpinBox*> labelBoxes;
    QList<QSpinBox*> pcpBoxes;
    QList<QSpinBox*> vidBoxes;
    QList<QSpinBox*> qosBoxes;
    QList<QSpinBox*> ttlBoxes;
    bool loaded = false;
};

#endif // IFACEFORM_H
