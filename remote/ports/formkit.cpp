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

#include <memory>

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

namespace {

// The widest line of text at fm.
int linesWidth(const QFontMetrics& fm, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

// What a cell of column puts around its text: the item delegate's margins,
// a little air and, in iconColumn, a small icon with its own margins.
int cellExtra(const QTableWidget* table, int column, int iconColumn)
{
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int icon = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table) + 2 * margin;
    return 2 * margin + 4 + (column == iconColumn ? icon : 0);
}

// The width each column needs for its header, its samples and its least
// width, at the table's fonts of now.
QVector<int> columnNeeds(const QTableWidget* table, const QList<QStringList>& samples, int iconColumn,
                         const QList<int>& least)
{
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics heads = header->fontMetrics();
    const QFontMetrics cells = table->fontMetrics();
    const int headMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    QVector<int> needs(table->columnCount());
    for (int c = 0; c < needs.size(); ++c) {
        int need = qMax(least.value(c), header->minimumSectionSize());
        if (const QTableWidgetItem* item = table->horizontalHeaderItem(c))
            need = qMax(need, linesWidth(heads, item->text()) + headMargin);
        const int extra = cellExtra(table, c, iconColumn);
        for (const QString& text : samples.value(c))
            need = qMax(need, linesWidth(cells, text) + extra);
        needs[c] = need;
    }
    return needs;
}

// Columns that wide; the table asks its layout for room for all of them:
// the row labels, the frame and the columns.
void setColumnWidths(QTableWidget* table, const QVector<int>& widths)
{
    QHeaderView* header = table->horizontalHeader();
    int total = 0;
    for (int c = 0; c < widths.size(); ++c) {
        header->resizeSection(c, widths.at(c));
        if (!table->isColumnHidden(c))
            total += header->sectionSize(c);
    }
    const QHeaderView* rows = table->verticalHeader();
    const int labels = rows->isHidden() ? 0 : rows->sizeHint().width();
    table->setMinimumWidth(total + labels + 2 * table->frameWidth());
}

// Rows at least 17 px and as high as the font needs.
void fitRowHeights(QTableWidget* table)
{
    QHeaderView* rows = table->verticalHeader();
    const int rowHeight = qMax(17, table->fontMetrics().height() + 4);
    rows->setMinimumSectionSize(qMin(rows->minimumSectionSize(), rowHeight));
    rows->setDefaultSectionSize(rowHeight);
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, rowHeight);
}

// Exactly the size that shows all rows and columns: a table that grew
// would only show empty space.
void fixTableSize(QTableWidget* table)
{
    const int frame = 2 * table->frameWidth();
    const int height = table->horizontalHeader()->sizeHint().height()
        + table->verticalHeader()->defaultSectionSize() * table->rowCount();
    table->setFixedSize(table->minimumWidth(), height + frame);
}

} // namespace

void fitColumns(QTableWidget* table, const QList<QStringList>& samples, int iconColumn)
{
    setColumnWidths(table, columnNeeds(table, samples, iconColumn, {}));
}

void fitTable(QTableWidget* table, const QList<QStringList>& samples, int iconColumn)
{
    fitRowHeights(table);
    fitColumns(table, samples, iconColumn);
    fixTableSize(table);
}

namespace {

// What the style keeps around a line edit's text: the frame, the edit's own
// two-pixel side margins and text margins, and one pixel for the cursor
// after the last character.
int editExtra(const QLineEdit* edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = QRect(0, 0, 1000, qMax(edit->height(), edit->sizeHint().height()));
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    return opt.rect.width() - contents.width() + margins.left() + margins.right() + 4 + 1;
}

} // namespace

void fitEdit(QLineEdit* edit, const QStringList& samples)
{
    const QFontMetrics fm = edit->fontMetrics();
    edit->setMinimumWidth(fm.horizontalAdvance(widestText(fm, samples)) + editExtra(edit));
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

const char tableFitName[] = "formkit_fit";

// The columns of one table, fitted to their samples and, when it follows
// its values, to the texts of its cells. For those it keeps the widest text
// of each column and its row, so a written cell is the only one measured,
// unless it held the widest text and got shorter. Least widths of a table
// that is not fixed in size are taken from the room its layout gives it.
class TableFit : public QObject
{
public:
    TableFit(QTableWidget* table, std::function<QList<QStringList>()> samples, const QList<int>& least,
             bool wholeTable, int iconColumn, bool values)
        : QObject(table)
        , table(table)
        , samples(std::move(samples))
        , least(least)
        , wholeTable(wholeTable)
        , iconColumn(iconColumn)
        , values(values)
        , spreads(!wholeTable && !least.isEmpty())
    {
        setObjectName(QLatin1String(tableFitName));
        if (values)
            connect(table->model(), &QAbstractItemModel::dataChanged, this, &TableFit::written);
        if (spreads) {
            // The table asks for what its values need; a size hint that
            // followed the widened columns would keep that room for good.
            table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
            table->installEventFilter(this);
            connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &TableFit::fitHeight);
            connect(table->verticalHeader(), &QHeaderView::sectionCountChanged, this, &TableFit::fitHeight);
        }
    }

    void fitNow()
    {
        if (wholeTable)
            fitRowHeights(table);
        base = columnNeeds(table, samples(), iconColumn, spreads ? QList<int>() : least);
        widest.fill(0, base.size());
        widestRow.fill(-1, base.size());
        for (int c = 0; c < base.size(); ++c)
            measureColumn(c);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            spread();
        return QObject::eventFilter(watched, event);
    }

private:
    void written(const QModelIndex& from, const QModelIndex& to)
    {
        if (table->columnCount() != base.size()) {
            fitNow();
            return;
        }
        for (int c = from.column(); c <= to.column(); ++c) {
            for (int r = from.row(); r <= to.row(); ++r) {
                const int need = textNeed(r, c);
                if (need > widest.at(c)) {
                    widest[c] = need;
                    widestRow[c] = r;
                } else if (r == widestRow.at(c) && need < widest.at(c)) {
                    measureColumn(c);
                }
            }
        }
        for (int c = from.column(); c <= to.column(); ++c) {
            if (qMax(base.at(c), widest.at(c)) != needs.value(c)) {
                apply();
                return;
            }
        }
    }

    // What the text of a cell needs, 0 for none.
    int textNeed(int row, int column) const
    {
        const QTableWidgetItem* item = table->item(row, column);
        if (!item || item->text().isEmpty())
            return 0;
        return linesWidth(table->fontMetrics(), item->text()) + cellExtra(table, column, iconColumn);
    }

    void measureColumn(int column)
    {
        if (!values)
            return;
        widest[column] = 0;
        widestRow[column] = -1;
        for (int r = 0; r < table->rowCount(); ++r) {
            const int need = textNeed(r, column);
            if (need > widest.at(column)) {
                widest[column] = need;
                widestRow[column] = r;
            }
        }
    }

    void apply()
    {
        needs.resize(base.size());
        for (int c = 0; c < base.size(); ++c)
            needs[c] = qMax(base.at(c), widest.at(c));
        setColumnWidths(table, needs);
        if (wholeTable)
            fixTableSize(table);
        if (spreads) {
            fitHeight();
            spread();
        }
    }

    // The room the table has beyond what its columns need goes to the
    // columns short of their least widths, in proportion to what they lack.
    void spread()
    {
        const QHeaderView* rows = table->verticalHeader();
        int room = table->width() - 2 * table->frameWidth() - (rows->isHidden() ? 0 : rows->sizeHint().width());
        QVector<int> lack(needs.size());
        int lacking = 0;
        for (int c = 0; c < needs.size(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            room -= needs.at(c);
            lack[c] = qMax(0, least.value(c) - needs.at(c));
            lacking += lack.at(c);
        }
        const int spare = qBound(0, room, lacking);
        for (int c = 0; c < needs.size(); ++c)
            table->horizontalHeader()->resizeSection(c, needs.at(c) + (lacking ? lack.at(c) * spare / lacking : 0));
    }

    // Tall enough for its header and every row on show.
    void fitHeight()
    {
        const QHeaderView* head = table->horizontalHeader();
        const int height = (head->isHidden() ? 0 : head->sizeHint().height()) + table->verticalHeader()->length()
            + 2 * table->frameWidth();
        if (height != table->minimumHeight())
            table->setMinimumHeight(height);
    }

    QTableWidget* table;
    std::function<QList<QStringList>()> samples;
    QList<int> least;
    bool wholeTable;
    int iconColumn;
    bool values;
    bool spreads;           // least widths come from the room the layout gives
    QVector<int> base;      // header and samples of each column (and least, unless spread)
    QVector<int> widest;    // the widest cell text of each column
    QVector<int> widestRow; // the row of that text, -1 for none
    QVector<int> needs;     // what each column needs, the least the table asks for
};

TableFit* watchTable(QTableWidget* table, std::function<QList<QStringList>()> samples, const QList<int>& least,
                     bool wholeTable, int iconColumn, bool values)
{
    auto* fit = new TableFit(table, std::move(samples), least, wholeTable, iconColumn, values);
    fit->fitNow();
    new FontWatch(table->horizontalHeader(), [fit] { fit->fitNow(); }, false);
    new FontWatch(table, [fit] { fit->fitNow(); }, true);
    return fit;
}

} // namespace

void onFontChange(QWidget* widget, std::function<void()> fit)
{
    new FontWatch(widget, std::move(fit), false);
}

void keepFitted(QTableWidget* table, std::function<QList<QStringList>()> samples, bool wholeTable, int iconColumn)
{
    watchTable(table, std::move(samples), {}, wholeTable, iconColumn, false);
}

void keepFittedToValues(QTableWidget* table, std::function<QList<QStringList>()> samples, const QList<int>& least,
                        bool wholeTable, int iconColumn)
{
    watchTable(table, std::move(samples), least, wholeTable, iconColumn, true);
}

void refit(QTableWidget* table)
{
    // Only keepFitted and keepFittedToValues name an object so.
    if (QObject* fit = table->findChild<QObject*>(QLatin1String(tableFitName), Qt::FindDirectChildrenOnly))
        static_cast<TableFit*>(fit)->fitNow();
}

void keepEditFitted(QLineEdit* edit)
{
    // The style's margins are measured with each font, the text at each change.
    auto extra = std::make_shared<int>(editExtra(edit));
    auto follow = [edit, extra] {
        const int want = edit->fontMetrics().horizontalAdvance(edit->text()) + *extra;
        if (want != edit->minimumWidth())
            edit->setMinimumWidth(want);
    };
    follow();
    QObject::connect(edit, &QLineEdit::textChanged, edit, follow);
    onFontChange(edit, [edit, extra, follow] {
        *extra = editExtra(edit);
        follow();
    });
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
