#include "buttonrow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Asks for the room its content needs (and a vertical scroll bar's width,
// so one appearing does not cut the content sideways) but makes do with a
// few lines and a few words: a window too small for the content scrolls the
// form's content, not the window.
class FormScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override
    {
        const QFontMetrics fm = fontMetrics();
        const QSize need = contentMinimum();
        return QSize(qMin(need.width(), 40 * fm.averageCharWidth()) + barExtent(),
                     qMin(need.height(), 4 * fm.lineSpacing()));
    }

    QSize sizeHint() const override
    {
        QSize need = widget() ? widget()->sizeHint().expandedTo(contentMinimum()) : QSize();
        need.rwidth() += barExtent();
        return need;
    }

private:
    QSize contentMinimum() const
    {
        if (!widget())
            return QSize();
        return widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    }

    int barExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }
};

// The buttons of a row, right-aligned, in their order; when the form is too
// narrow for one line they wrap onto more lines instead of leaving the view.
class RowFlow : public QLayout
{
public:
    explicit RowFlow(QWidget* parent)
        : QLayout(parent)
    {
    }
    ~RowFlow() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { items << item; }
    int count() const override { return items.size(); }
    QLayoutItem* itemAt(int index) const override { return items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    // The height the lines take at the row's width becomes the row's
    // minimum height: a height-for-width layout would make the window's
    // scroll area lay everything out at its preferred height instead.
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        QWidget* row = parentWidget();
        int need = place(rect, true);
        if (row)
            need += row->contentsMargins().top() + row->contentsMargins().bottom();
        if (row && row->minimumHeight() != need)
            row->setMinimumHeight(need);
    }
    QSize sizeHint() const override
    {
        int w = 0, h = 0;
        for (QLayoutItem* item : items) {
            if (item->isEmpty())
                continue;
            w += (w ? gap() : 0) + item->sizeHint().width();
            h = qMax(h, item->sizeHint().height());
        }
        return QSize(w, h) + margins();
    }
    QSize minimumSize() const override
    {
        QSize s;
        for (QLayoutItem* item : items) {
            if (!item->isEmpty())
                s = s.expandedTo(item->minimumSize());
        }
        return s + margins();
    }

private:
    int gap() const { return spacing() >= 0 ? spacing() : 6; }
    QSize margins() const
    {
        const QMargins m = contentsMargins();
        return QSize(m.left() + m.right(), m.top() + m.bottom());
    }

    // Lays the items out in lines within rect, each line flush right;
    // returns the height they take.
    int place(const QRect& rect, bool apply) const
    {
        const QRect area = rect.marginsRemoved(contentsMargins());
        QList<QList<QLayoutItem*>> lines {{}};
        int used = 0;
        for (QLayoutItem* item : items) {
            if (item->isEmpty() || item->spacerItem())
                continue;
            const int w = item->sizeHint().width();
            if (!lines.last().isEmpty() && used + gap() + w > area.width()) {
                lines << QList<QLayoutItem*>();
                used = 0;
            }
            used += (lines.last().isEmpty() ? 0 : gap()) + w;
            lines.last() << item;
        }
        int y = area.top();
        for (int n = 0; n < lines.size(); ++n) {
            const QList<QLayoutItem*>& line = lines.at(n);
            int width = 0, height = 0;
            for (QLayoutItem* item : line) {
                width += (width ? gap() : 0) + item->sizeHint().width();
                height = qMax(height, item->sizeHint().height());
            }
            int x = area.right() + 1 - width;
            for (QLayoutItem* item : line) {
                const QSize hint = item->sizeHint();
                if (apply)
                    item->setGeometry(QRect(QPoint(qMax(x, area.left()), y + (height - hint.height()) / 2),
                                            QSize(qMin(hint.width(), area.width()), hint.height())));
                x += hint.width() + gap();
            }
            y += height + (n + 1 < lines.size() ? gap() : 0);
        }
        const QMargins m = contentsMargins();
        return y - area.top() + m.top() + m.bottom();
    }

    QList<QLayoutItem*> items;
};

// A row laid out in one line of buttons after a spacer becomes a RowFlow.
void letRowWrap(QWidget* row)
{
    auto* line = qobject_cast<QHBoxLayout*>(row->layout());
    if (!line)
        return;
    for (int i = 0; i < line->count(); ++i) {
        if (line->itemAt(i)->layout())
            return; // a row of nested layouts stays as it is
    }
    QList<QLayoutItem*> items;
    while (QLayoutItem* item = line->takeAt(0))
        items << item;
    int left = 0, top = 0, right = 0, bottom = 0;
    line->getContentsMargins(&left, &top, &right, &bottom);
    const int spacing = line->spacing();
    delete line;
    auto* flow = new RowFlow(row);
    flow->setContentsMargins(left, top, right, bottom);
    flow->setSpacing(spacing);
    for (QLayoutItem* item : items) {
        if (item->spacerItem()) {
            delete item;
            continue;
        }
        flow->addItem(item);
    }
}

// What the form's layout prefers sideways is the least it gets: a form too
// narrow for it scrolls sideways rather than squeezing fields and cutting
// the values they show.
class FormContent : public QWidget
{
public:
    QSize minimumSizeHint() const override
    {
        if (!layout())
            return QWidget::minimumSizeHint();
        return QSize(layout()->sizeHint().width(), layout()->minimumSize().height());
    }
};

} // namespace

namespace formkit {

QScrollArea* keepButtonsInView(QWidget* form)
{
    QLayout* top = form->layout();
    if (!top)
        return nullptr;
    auto* row = form->findChild<QFrame*>(QStringLiteral("frame"), Qt::FindDirectChildrenOnly);

    // The form's own layout, with all it holds, moves onto the content
    // widget; only the button row comes back to the form.
    auto* content = new FormContent;
    content->setObjectName(QStringLiteral("formContent"));
    int left = 0, topMargin = 0, right = 0, bottom = 0;
    top->getContentsMargins(&left, &topMargin, &right, &bottom);
    auto* grid = qobject_cast<QGridLayout*>(top);
    const int spacing = qMax(0, grid ? grid->verticalSpacing() : top->spacing());
    content->setLayout(top);
    if (row)
        top->removeWidget(row);
    top->setContentsMargins(left, topMargin, right, 0);

    auto* area = new FormScroll;
    area->setObjectName(QStringLiteral("formScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Tab goes to the form's fields; the area itself has nothing to show
    // focus on (it still scrolls to the field that takes it).
    area->setFocusPolicy(Qt::NoFocus);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    area->setWidget(content);
    // The content keeps the form's background, not the scroll area's.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(spacing);
    outer->addWidget(area);
    if (row) {
        letRowWrap(row);
        auto* rowBox = new QVBoxLayout;
        rowBox->setContentsMargins(left, 0, right, bottom);
        rowBox->addWidget(row);
        outer->addLayout(rowBox);
    }
    return area;
}

} // namespace formkit
