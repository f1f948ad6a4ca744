#include "formkit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTableWidget>

#include "dorvix.h"
#include "formathelpers.h"

namespace {

const char macText[] = "^([0-9A-Fa-f]{2}[:-]){5}([0-9A-Fa-f]{2})$";
const char ipv4Text[] =
    "^(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])"
    "\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$";
const char maskText[] =
    "^255\\.255\\.255\\.(?:255|254|252|248|240|224|192|128|0)$"
    "|^255\\.255\\.(?:254|252|248|240|224|192|128|0)\\.0$"
    "|^255\\.(?:254|252|248|240|224|192|128|0)\\.0\\.0$"
    "|^(?:254|252|248|240|224|192|128|0)\\.0\\.0\\.0$";
static_assert(sizeof(ipv4Text) - 1 == 172, "IPv4 pattern length");
static_assert(sizeof(maskText) - 1 == 195, "mask pattern length");

// The start texts live in the context of each form that shows them; these
// marks let lupdate list them there.
const char* const startSources[] = {
    QT_TRANSLATE_NOOP("TrafficForm", "Start A->B"), QT_TRANSLATE_NOOP("TrafficForm", "Start B->A"),
    QT_TRANSLATE_NOOP("TrafficForm", "Start A->A"), QT_TRANSLATE_NOOP("TrafficForm", "Start B->B"),
    QT_TRANSLATE_NOOP("JitterForm", "Start A->B"),  QT_TRANSLATE_NOOP("JitterForm", "Start B->A"),
    QT_TRANSLATE_NOOP("JitterForm", "Start A->A"),  QT_TRANSLATE_NOOP("JitterForm", "Start B->B"),
    QT_TRANSLATE_NOOP("BertForm", "Start A->B"),    QT_TRANSLATE_NOOP("BertForm", "Start B->A"),
    QT_TRANSLATE_NOOP("BertForm", "Start A->A"),    QT_TRANSLATE_NOOP("BertForm", "Start B->B"),
    QT_TRANSLATE_NOOP("MultiForm", "Start A->B"),   QT_TRANSLATE_NOOP("MultiForm", "Start B->A"),
    QT_TRANSLATE_NOOP("MultiForm", "Start A->A"),   QT_TRANSLATE_NOOP("MultiForm", "Start B->B"),
    QT_TRANSLATE_NOOP("RfcForm", "Start A->B"),     QT_TRANSLATE_NOOP("RfcForm", "Start B->A"),
    QT_TRANSLATE_NOOP("RfcForm", "Start A->A"),     QT_TRANSLATE_NOOP("RfcForm", "Start B->B"),
};
const char* const errorTitle[] = {
    QT_TRANSLATE_NOOP("TrafficForm", "Error"),
    QT_TRANSLATE_NOOP("JitterForm", "Error"),
    QT_TRANSLATE_NOOP("MultiForm", "Error"),
    QT_TRANSLATE_NOOP("RfcForm", "Error"),
};

const char* contextOf(const QObject* form)
{
    return form ? form->metaObject()->className() : "QObject";
}

} // namespace

namespace formkit {

const QRegExp& addressPattern(Address kind)
{
    static const QRegExp mac(QString::fromLatin1(macText), Qt::CaseSensitive, QRegExp::RegExp);
    static const QRegExp ipv4(QString::fromLatin1(ipv4Text), Qt::CaseSensitive, QRegExp::RegExp);
    static const QRegExp mask(QString::fromLatin1(maskText), Qt::CaseSensitive, QRegExp::RegExp);
    switch (kind) {
    case Address::Mac:
        return mac;
    case Address::Mask:
        return mask;
    case Address::Ipv4:
        break;
    }
    return ipv4;
}

bool isAddress(Address kind, const QString& text)
{
    return addressPattern(kind).exactMatch(text);
}

void setAddressValidator(QLineEdit* edit, Address kind)
{
    edit->setValidator(new QRegExpValidator(addressPattern(kind), edit));
}

bool restoreAddressText(QLineEdit* edit, Address kind, const QString& fallbackText)
{
    if (isAddress(kind, edit->text()))
        return false;
    edit->setText(fallbackText);
    return true;
}

void readMac(QLineEdit* edit, const quint8* fallback, quint8* out)
{
    restoreAddressText(edit, Address::Mac, macToText(fallback));
    textToMac(out, edit->text());
}

quint32 readIp(QLineEdit* edit, quint32 fallback, Address kind)
{
    restoreAddressText(edit, kind, ipToText(fallback));
    return textToIp(edit->text());
}

QString portWord(quint8 process)
{
    return process ? QStringLiteral("B") : QStringLiteral("A");
}

void setPortTitle(const QObject* form, QGroupBox* group, const PortTitles& titles, quint8 process)
{
    group->setTitle(QCoreApplication::translate(contextOf(form), process ? titles.portB : titles.portA));
}

QString startText(const QObject* form, quint8 process, bool onePort)
{
    // The first four entries are the source texts; the context is the form's.
    const int pick = (onePort ? 2 : 0) + (process ? 1 : 0);
    return QCoreApplication::translate(contextOf(form), startSources[pick]);
}

void setIcon(Icon kind, std::initializer_list<QAbstractButton*> buttons)
{
    const char* path = ":/start-icon.png";
    switch (kind) {
    case Icon::Start:
        break;
    case Icon::Stop:
        path = ":/stop-icon.png";
        break;
    case Icon::Apply:
        path = ":/apply-icon.png";
        break;
    case Icon::Reset:
        path = ":/refresh-icon.png";
        break;
    case Icon::ResetCounters:
        path = ":/reset-stats-icon.png";
        break;
    }
    const QIcon icon(QLatin1String{path});
    for (QAbstractButton* b : buttons)
        b->setIcon(icon);
}

void setStripIcons(QAbstractButton* startOnePort, QAbstractButton* startTwoPort, QAbstractButton* stop,
                   QAbstractButton* apply, QAbstractButton* reset)
{
    setIcon(Icon::Start, {startOnePort, startTwoPort});
    setIcon(Icon::Stop, {stop});
    setIcon(Icon::Apply, {apply});
    setIcon(Icon::Reset, {reset});
}

void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    tableItem(table, row, column)->setText(text);
}

QChar widestDigit(const QFontMetrics& fm, const QString& digits)
{
    QChar widest = digits.isEmpty() ? QLatin1Char('0') : digits.at(0);
    for (const QChar digit : digits) {
        if (fm.horizontalAdvance(digit) > fm.horizontalAdvance(widest))
            widest = digit;
    }
    return widest;
}

QString widestOf(const QFontMetrics& fm, const QString& pattern, const QString& digits)
{
    const QChar widest = widestDigit(fm, digits);
    QString text = pattern;
    for (QChar& c : text) {
        if (digits.contains(c))
            c = widest;
    }
    return text;
}

QString widestNumber(const QFontMetrics& fm, int digits)
{
    return QString(qMax(digits, 0), widestDigit(fm));
}

QString widestText(const QFontMetrics& fm, const QStringList& texts)
{
    QString widest;
    int width = -1;
    for (const QString& text : texts) {
        const int w = fm.horizontalAdvance(text);
        if (w > width) {
            width = w;
            widest = text;
        }
    }
    return widest;
}

QStringList columnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem* item = table->item(row, column))
            texts << item->text();
    }
    return texts;
}

QStringList byteRateSamples(const QFontMetrics& fm)
{
    // The largest rate, and the values just below each change of unit or of
    // the number of decimals.
    QStringList texts;
    for (quint32 v : {0xFFFFFFFFu, 124999999u, 12499999u, 1249999u, 125001u, 125000u, 124999u, 12499u, 1249u, 125u, 124u, 12u})
        texts << widestOf(fm, byteRateToText(v));
    return texts;
}

QStringList shortTimeSamples(const QFontMetrics& fm, float maxNs)
{
    QStringList texts;
    // The largest time, and the longest readings of each smaller unit.
    for (float v : {maxNs, 998.999f, 999998.0f, 998999000.0f})
        if (v <= maxNs)
            texts << widestOf(fm, nsToShortText(v));
    return texts;
}

void fitColumns(QTableWidget* table, const QList<QStringList>& samples, int iconColumn)
{
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics heads = header->fontMetrics();
    const QFontMetrics cells = table->fontMetrics();
    const int headMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    // What the item delegate puts around a cell's text, and a little air.
    const int cellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
    // An icon is drawn at the small icon size, with the delegate's margin on either side.
    const int icon = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table)
        + 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    int total = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        int need = 0;
        if (const QTableWidgetItem* item = table->horizontalHeaderItem(c)) {
            for (const QString& line : item->text().split(QLatin1Char('\n')))
                need = qMax(need, heads.horizontalAdvance(line) + headMargin);
        }
        const int extra = cellMargin + (c == iconColumn ? icon : 0);
        for (const QString& text : samples.value(c)) {
            for (const QString& line : text.split(QLatin1Char('\n')))
                need = qMax(need, cells.horizontalAdvance(line) + extra);
        }
        header->resizeSection(c, qMax(need, header->minimumSectionSize()));
        if (!table->isColumnHidden(c))
            total += header->sectionSize(c);
    }
    // Room for every column: the row labels, the frame and the columns.
    const QHeaderView* rows = table->verticalHeader();
    const int labels = rows->isHidden() ? 0 : rows->sizeHint().width();
    table->setMinimumWidth(total + labels + 2 * table->frameWidth());
}

void fitTable(QTableWidget* table, const QList<QStringList>& samples, int iconColumn)
{
    const QFontMetrics cells = table->fontMetrics();
    QHeaderView* rows = table->verticalHeader();
    const int rowHeight = qMax(17, cells.height() + 4);
    rows->setMinimumSectionSize(qMin(rows->minimumSectionSize(), rowHeight));
    rows->setDefaultSectionSize(rowHeight);
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, rowHeight);
    fitColumns(table, samples, iconColumn);
    const int frame = 2 * table->frameWidth();
    const int height = table->horizontalHeader()->sizeHint().height() + rowHeight * table->rowCount();
    // Exactly that: a table that grew would only show empty space.
    table->setFixedSize(table->minimumWidth(), height + frame);
}

void fitEdit(QLineEdit* edit, const QStringList& samples)
{
    const QFontMetrics fm = edit->fontMetrics();
    const int text = fm.horizontalAdvance(widestText(fm, samples));
    // What the style keeps around the text: the frame, and the edit's own
    // two-pixel side margins and text margins.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = QRect(0, 0, 1000, qMax(edit->height(), edit->sizeHint().height()));
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    const int around = opt.rect.width() - contents.width() + margins.left() + margins.right() + 4;
    // One pixel more for the cursor after the last character.
    edit->setMinimumWidth(text + around + 1);
}

namespace {

// Fits at once when the font or the language changes, and again once the
// events of that change have run: a style sheet font reaches a widget before
// its children, and a new language before the form has put in its texts.
class FontWatch : public QObject
{
public:
    FontWatch(QWidget* widget, std::function<void()> fit, bool language)
        : QObject(widget)
        , fit(std::move(fit))
        , language(language)
    {
        widget->installEventFilter(this);
    }

    void fitNow() { fit(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange || (language && type == QEvent::LanguageChange)) {
            if (type == QEvent::FontChange)
                fit();
            if (!queued) {
                queued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        queued = false;
                        fit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fit;
    bool language;
    bool queued = false;
};

} // namespace

void onFontChange(QWidget* widget, std::function<void()> fit)
{
    new FontWatch(widget, std::move(fit), false);
}

void keepFitted(QTableWidget* table, std::function<QList<QStringList>()> samples, bool wholeTable, int iconColumn)
{
    auto fit = [table, samples, wholeTable, iconColumn] {
        if (wholeTable)
            fitTable(table, samples(), iconColumn);
        else
            fitColumns(table, samples(), iconColumn);
    };
    fit();
    new FontWatch(table->horizontalHeader(), fit, false);
    (new FontWatch(table, fit, true))->setObjectName(QStringLiteral("formkit_fit"));
}

void refit(QTableWidget* table)
{
    // Only keepFitted names an object so.
    if (QObject* watch = table->findChild<QObject*>(QStringLiteral("formkit_fit"), Qt::FindDirectChildrenOnly))
        static_cast<FontWatch*>(watch)->fitNow();
}

PortRun portRun(const Dorvix* dev, quint8 code, quint8 process)
{
    const int own = portIndex(process);
    const quint32 mine = dev->portState[own];
    const quint32 other = dev->portState[1 - own];
    PortRun r;
    r.running = code < 32 && (mine & (1u << code)) != 0;
    r.ownIdle = mine == 0;
    r.bothIdle = mine == 0 && other == 0;
    r.twoPorts = dev->modelB == 0;
    return r;
}

bool refuseOnePortAutoIp(QWidget* form, bool autoIpSet, quint8 process)
{
    if (!autoIpSet)
        return false;
    QMessageBox::critical(form, QCoreApplication::translate(contextOf(form), errorTitle[0]),
                          autoIpTopologyError(process != 0));
    return true;
}

} // namespace formkit
