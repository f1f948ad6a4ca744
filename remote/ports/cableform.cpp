#include "cableform.h"
#include "ui_cableform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"
#include "testids.h"

using formkit::setCell;
using formkit::testId;

namespace {

constexpr int RowStatus = 0;
constexpr int RowLength = 1;
constexpr int RowChannel = 2;
constexpr int RowPolarity = 3;
constexpr int RowLatency = 4;
constexpr int RowCount = 5;

const QString running = QStringLiteral("---");
const QString noValue = QStringLiteral("...");

// Metres of a raw length byte; the tester's scale has an offset, so short
// cables come out negative and read as 0.
float cableMetres(quint8 raw)
{
    const float x = float(raw * 0.8018 - 28.751);
    return x < 0 ? 0.0f : x;
}

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("CableForm", "Cable test (Port A)"),
                                 QT_TRANSLATE_NOOP("CableForm", "Cable test (Port B)")};

} // namespace

CableForm::CableForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::CableForm)
{
    ui->setupUi(this);
    formkit::setIcon(formkit::Icon::Start, {ui->bStart});
    formkit::setIcon(formkit::Icon::Stop, {ui->bStop});
    fillStatusNames();
    // Each pair's column shows its status word, a length of at most 3 digits
    // (a raw byte), a channel letter, a polarity sign and a latency of at
    // most 4 digits (a raw byte in 8 ns).
    formkit::keepFitted(ui->tRes, [this] {
        const QFontMetrics fm = ui->tRes->fontMetrics();
        QStringList pair = QStringList(statusNames)
            << QStringLiteral("?") << running << noValue
            << formkit::widestOf(fm, QString::number(int(cableMetres(0xFF) + 0.5f)))
            << formkit::widestOf(fm, QString::number(0xFF << 3));
        QList<QStringList> samples;
        for (int col = 0; col < CablePairCount; ++col)
            samples << pair;
        return samples;
    });
    connect(ui->bStart, SIGNAL(clicked()), this, SLOT(bStartClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
}

CableForm::~CableForm()
{
    delete ui;
}

void CableForm::fillStatusNames()
{
    statusNames.clear();
    statusNames << tr("good") << tr("short") << tr("open") << tr("fault") << tr("immi");
}

void CableForm::retranslate()
{
    fillStatusNames();
    ui->retranslateUi(this);
    // The form description carries the port A wording; keep the port on show.
    formkit::setPortTitle(this, ui->gCable, titles, dev->process);
    formkit::refit(ui->tRes);
}

void CableForm::activate()
{
    dev->shownForm = FormCable;
    show();
}

void CableForm::status_upd()
{
    const formkit::PortRun run = formkit::portRun(dev, TestCable, dev->process);
    ui->bStart->setEnabled(run.bothIdle);
    ui->bStop->setEnabled(run.running);
}

void CableForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestCable || formkit::idArg(id) != dev->process)
        return;
    showResults();
}

void CableForm::cfg_rcv(ushort id)
{
    Q_UNUSED(id);
}

void CableForm::switch_proc(uchar process)
{
    formkit::setPortTitle(this, ui->gCable, titles, process);
}

void CableForm::bStartClicked()
{
    emit start_test(testId(TestCable, 0));
}

void CableForm::bStopClicked()
{
    // The run command toggles by the port's cable-test bit.
    emit start_test(testId(TestCable, 0));
}

void CableForm::showResults()
{
    QTableWidget* t = ui->tRes;
    if (formkit::portRun(dev, TestCable, dev->process).running) {
        for (int row = 0; row < RowCount; ++row)
            for (int col = 0; col < CablePairCount; ++col)
                setCell(t, row, col, running);
        return;
    }

    const CableResults& r = dev->cableResults;
    const bool details = r.detailsValid != 0;
    // Channel letters of pairs 1-2, 3-4, 5-6, 7-8 when crossed and when straight.
    const bool swapped[CablePairCount] = {r.swapAB != 0, r.swapAB != 0, r.swapCD != 0, r.swapCD != 0};
    const char crossed[CablePairCount] = {'A', 'B', 'C', 'D'};
    const char straight[CablePairCount] = {'B', 'A', 'D', 'C'};

    for (int i = 0; i < CablePairCount; ++i) {
        const quint8 s = r.pairState[i].status;
        // A code the tester may add later has no word here.
        setCell(t, RowStatus, i, s < statusNames.size() ? statusNames.at(s) : QStringLiteral("?"));
        const int metres = int(cableMetres(r.pairState[i].rawLength) + 0.5f);
        setCell(t, RowLength, i, s == CableGood ? noValue : QStringLiteral("%1").arg(metres));
        if (!details) {
            setCell(t, RowChannel, i, noValue);
            setCell(t, RowPolarity, i, noValue);
            setCell(t, RowLatency, i, noValue);
            continue;
        }
        setCell(t, RowChannel, i, QString(QLatin1Char(swapped[i] ? crossed[i] : straight[i])));
        setCell(t, RowPolarity, i, r.pairDelay[i].polarity == 0 ? QStringLiteral("+") : QStringLiteral("-"));
        setCell(t, RowLatency, i, QStringLiteral("%1").arg(int(r.pairDelay[i].latency) << 3));
    }
}
