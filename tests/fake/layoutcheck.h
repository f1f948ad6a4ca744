/*
 * Finds layout faults by walking the widget tree depth first from the root and adding one readable
 * line per fault to a shared QStringList, which layoutFaults returns. At each widget, walk runs
 * checkText, and for a table it also runs the header, fit and cell checks. It then gathers the
 * children a user can see: only the current page of a tab or stacked widget, and only the content
 * widget of a scroll area. Each child is checked against its parent's rectangle and its siblings
 * before walk recurses into it. Widgets that isLeaf accepts end the descent, describe names every
 * widget in a fault, and buttonRowFaults works apart from the walk by clipping each button through
 * shownPart.
 */
#ifndef LAYOUTCHECK_H
#define LAYOUTCHECK_H

// What a user would see as broken in a laid-out window: visible siblings
// drawn over each other, widgets sticking out of their parent, and texts
// (labels, buttons, check boxes, table headers, fields) wider or taller than
// the widget that shows them, and tables whose rows or columns do not fit;
// and a test form's buttons that the window does not show (buttonRowFaults).
// The root must be shown and laid out first.
//   QStringList faults = layoutFaults(form);
//   QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

namespace layoutcheck {

// The text a widget draws: mnemonics removed, rich text as plain lines.
inline QStringList shownLines(const QString& text, bool rich)
{
    QString plain = text;
    if (rich) {
        // Rich text is parsed as HTML and read back as plain text, which drops the tags and keeps
        // the paragraph breaks as newlines.
        QTextDocument doc;
        doc.setHtml(text);
        plain = doc.toPlainText();
    } else {
        // The regex keeps the character after each ampersand, so "&Save" becomes "Save" and "&&"
        // becomes "&".
        plain.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    }
    // A text without newlines gives one line, and an empty text gives one empty line.
    return plain.split(QLatin1Char('\n'));
}

// Returns the pixel width of the widest line, or 0 for an empty list, which is the width needed to
// draw every line unclipped.
inline int widest(const QFontMetrics& fm, const QStringList& lines)
{
    int w = 0;
    for (const QString& line : lines)
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

// Builds the name a fault shows: the object name, or the class name when that is empty or starts
// with "qt_". Up to 40 characters of the label, button or group box text follow it, and the names
// of named ancestors come before it.
inline QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        name = QString::fromLatin1(w->metaObject()->className());
    QString text;
    if (auto label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (auto group = qobject_cast<const QGroupBox*>(w))
        text = group->title();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40));
    QString path;
    // Goes upward, skipping unnamed and "qt_" ancestors, and stops once three names are in the
    // path. Each name is prepended, so the outermost comes first, e.g. "page/box/okButton \"OK\"".
    for (const QWidget* p = w->parentWidget(); p && path.count(QLatin1Char('/')) < 3; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            path = p->objectName() + QLatin1Char('/') + path;
        }
    }
    return path + name;
}

// Appends one fault of the form "<widget>: <what> needs <need> px, has <have>".
inline void tooNarrow(QStringList& out, const QWidget* w, const char* what, int need, int have)
{
    out << QStringLiteral("%1: %2 needs %3 px, has %4").arg(describe(w), QLatin1String(what)).arg(need).arg(have);
}

inline void checkText(QStringList& out, QWidget* w)
{
    // Measures with the widget's own font metrics, so a font set on the widget or taken from the
    // application is what counts.
    const QFontMetrics fm = w->fontMetrics();
    if (auto label = qobject_cast<QLabel*>(w)) {
        // Labels with no text, or that show a pixmap, draw no text and are skipped.
        if (label->text().isEmpty() || (label->pixmap(Qt::ReturnByValue).width() > 0))
            return;
        // Decides rich text as the label does: by the explicit format, or by Qt::mightBeRichText
        // when the format is automatic.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        // The room for text is the contents rectangle with the label's margin taken off every
        // side.
        QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        int indent = label->indent();
        // A negative indent on a framed label means half the width of an 'x' in its font, and the
        // indent narrows the room only.
        if (indent < 0 && label->frameWidth() > 0)
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0)
            r.setWidth(r.width() - indent);
        // A word-wrapped label is judged by height alone, with one pixel of slack: heightForWidth
        // at its current width is the height the wrapped text needs. Its width is not checked.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + 1)
                tooNarrow(out, w, "wrapped text height", need, label->height());
            return;
        }
        if (rich) {
            // Rich text brings its own sizes and paragraphs: lay it out as
            // the label does.
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            // idealWidth, rounded up, is the width the text needs without wrapping. The height is
            // then measured with the text wrapped to the room's width.
            const int need = qCeil(doc.idealWidth());
            if (need > r.width())
                tooNarrow(out, w, "text width", need, r.width());
            doc.setTextWidth(r.width());
            const int needH = qCeil(doc.size().height());
            if (needH > r.height() + 1)
                tooNarrow(out, w, "text height", needH, r.height());
            return;
        }
        // Plain text is measured line by line after the mnemonics are removed.
        const QStringList lines = shownLines(label->text(), false);
        const int need = widest(fm, lines);
        if (need > r.width())
            tooNarrow(out, w, "text width", need, r.width());
        // Lines follow each other at the font's line spacing.
        const int needH = fm.height() + (lines.size() - 1) * fm.lineSpacing();
        // E.g. three lines at height 16 and line spacing 17 need 16 + 2 * 17 = 50 px, and one
        // pixel of slack is allowed.
        if (needH > r.height() + 1)
            tooNarrow(out, w, "text height", needH, r.height());
        return;
    }
    if (auto button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return;
        const int textW = widest(fm, shownLines(button->text(), false));
        // An icon adds its width plus 4 px to the text width.
        const int iconW = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QRect contents;
        // Check boxes and radio buttons ask the style for the contents rectangle beside the
        // indicator, where the text is drawn.
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.rect = button->rect();
            opt.text = button->text();
            opt.icon = button->icon();
            opt.iconSize = button->iconSize();
            const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
            contents = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents
                                                             : QStyle::SE_RadioButtonContents, &opt, button);
        } else if (auto push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.rect = push->rect();
            opt.text = push->text();
            opt.icon = push->icon();
            opt.iconSize = push->iconSize();
            // A flat push button is described as flat so the style returns the contents rectangle
            // for that look.
            if (push->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            // The bevel's own margins eat into the contents on either side.
            contents.adjust(2, 0, -2, 0);
        } else {
            // Other buttons get their whole rectangle less 3 px on each side.
            contents = button->rect().adjusted(3, 0, -3, 0);
        }
        if (textW + iconW > contents.width())
            tooNarrow(out, w, "text width", textW + iconW, contents.width());
        // The height check allows 2 px of slack.
        if (fm.height() > contents.height() + 2)
            tooNarrow(out, w, "text height", fm.height(), contents.height());
        return;
    }
    if (auto group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return;
        // The title needs its text width plus 20 px when checkable plus 8 px, measured against the
        // whole box. E.g. a 100 px title on a checkable box needs 128 px.
        const int need = widest(fm, shownLines(group->title(), false)) + (group->isCheckable() ? 20 : 0) + 8;
        if (need > group->width())
            tooNarrow(out, w, "title width", need, group->width());
        // The style draws the title into its own label box, which some
        // styles make narrower than the text and so clip its last letter.
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.rect = group->rect();
        opt.text = group->title();
        opt.textAlignment = group->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        // The SC_GroupBoxLabel subcontrol is the rectangle the style actually draws the title in.
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        // Trailing blanks need no room; the last letter's own side bearing
        // (a pixel or two) may be clipped without harm.
        const int text = widest(fm, shownLines(group->title().trimmed(), false));
        if (text > label.width() + 2)
            tooNarrow(out, w, "title label", text, label.width());
        return;
    }
    if (auto edit = qobject_cast<QLineEdit*>(w)) {
        const QString text = edit->displayText();
        // Empty fields are skipped, and so are fields that do not echo their text as typed, since
        // what they show is not that text.
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        // The frame width counts only when the edit has a frame. The style's contents rectangle
        // then loses the edit's text margins.
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins m = edit->textMargins();
        r = r.marginsRemoved(m);
        const int need = fm.horizontalAdvance(text) + 4; // the line edit's own side margins
        if (need > r.width())
            tooNarrow(out, w, "value width", need, r.width());
        return;
    }
}

inline void checkHeader(QStringList& out, QHeaderView* header)
{
    // A hidden header, or one with no model, shows nothing and is skipped.
    if (!header->isVisible() || !header->model())
        return;
    const QFontMetrics fm = header->fontMetrics();
    // The header margin is counted on both sides of the text.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QStringList lines = text.split(QLatin1Char('\n'));
        // A horizontal header's text must fit its section's width, and its lines, each counted at
        // full font height, must fit the header's height.
        if (header->orientation() == Qt::Horizontal) {
            const int need = widest(fm, lines) + 2 * margin;
            if (need > header->sectionSize(i))
                out << QStringLiteral("%1: header \"%2\" needs %3 px, has %4")
                           .arg(describe(header->parentWidget()), text.left(40))
                           .arg(need).arg(header->sectionSize(i));
            const int needH = fm.height() * lines.size();
            if (needH > header->height())
                out << QStringLiteral("%1: header \"%2\" height needs %3 px, has %4")
                           .arg(describe(header->parentWidget()), text.left(40))
                           .arg(needH).arg(header->height());
        } else {
            // A vertical header's text must fit the header's width, and its lines, counted at line
            // spacing, must fit the section's height.
            const int need = widest(fm, lines) + 2 * margin;
            if (need > header->width())
                out << QStringLiteral("%1: row header \"%2\" needs %3 px, has %4")
                           .arg(describe(header->parentWidget()), text.left(40))
                           .arg(need).arg(header->width());
            const int needH = fm.height() + (lines.size() - 1) * fm.lineSpacing();
            if (needH > header->sectionSize(i))
                out << QStringLiteral("%1: row \"%2\" height needs %3 px, has %4")
                           .arg(describe(header->parentWidget()), text.left(40))
                           .arg(needH).arg(header->sectionSize(i));
        }
    }
}

// A table shows all it holds: rows hidden behind a vertical scroll bar or
// columns cut by a horizontal one are faults. A table that is a list meant to
// scroll (a log, a long history) says so with the dynamic property
// "scrollsRows" set to true; its columns must still fit.
inline void checkTableShowsAll(QStringList& out, QTableView* table)
{
    // A table with no model or no rows has nothing to hide and is skipped.
    if (!table->model() || table->model()->rowCount(table->rootIndex()) == 0)
        return;
    const QSize view = table->viewport()->size();
    if (!table->property("scrollsRows").toBool()) {
        // The vertical header's length is the sum of the visible rows' heights, e.g. 10 rows of 30
        // px need 300 px of viewport height.
        const int need = table->verticalHeader()->length();
        if (need > view.height())
            out << QStringLiteral("%1: rows hidden, they need %2 px, the table shows %3")
                       .arg(describe(table)).arg(need).arg(view.height());
    }
    // Columns are checked even for scrolling lists, against the viewport width.
    const int needW = table->horizontalHeader()->length();
    if (needW > view.width())
        out << QStringLiteral("%1: columns cut, they need %2 px, the table shows %3")
                   .arg(describe(table)).arg(needW).arg(view.width());
}

// Every cell shows its whole text: the text (each line) within the room the
// style's item layout leaves it beside a check box or an icon, and the lines
// within the row's height. Hidden rows and columns are not looked at.
inline void checkCells(QStringList& out, QTableView* table)
{
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    QStyle* style = table->style();
    // Each side of the text gets the style's focus frame margin plus one pixel.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int iconSide = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
    for (int r = 0; r < model->rowCount(table->rootIndex()); ++r) {
        if (table->isRowHidden(r))
            continue;
        for (int c = 0; c < model->columnCount(table->rootIndex()); ++c) {
            if (table->isColumnHidden(c))
                continue;
            const QModelIndex index = model->index(r, c, table->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionViewItem opt;
            opt.initFrom(table);
            // When the grid is shown, the cell rectangle loses one pixel each way for the grid
            // line.
            opt.rect = QRect(table->columnViewportPosition(c), table->rowViewportPosition(r),
                             table->columnWidth(c) - (table->showGrid() ? 1 : 0),
                             table->rowHeight(r) - (table->showGrid() ? 1 : 0));
            const QVariant font = index.data(Qt::FontRole);
            // A font from the model's FontRole takes precedence over the table's font.
            opt.font = font.isValid() ? font.value<QFont>() : table->font();
            opt.fontMetrics = QFontMetrics(opt.font);
            opt.text = text;
            opt.features = QStyleOptionViewItem::HasDisplay;
            const QVariant decoration = index.data(Qt::DecorationRole);
            // Only a decoration that converts to a non-null icon counts. Its size is the table's
            // icon size, or the style's small icon size when that is invalid.
            if (decoration.canConvert<QIcon>() && !decoration.value<QIcon>().isNull()) {
                opt.icon = decoration.value<QIcon>();
                opt.features |= QStyleOptionViewItem::HasDecoration;
                opt.decorationSize = table->iconSize().isValid() ? table->iconSize() : QSize(iconSide, iconSide);
            }
            // Any valid check state, checked or not, makes the style leave room for the indicator.
            if (index.data(Qt::CheckStateRole).isValid())
                opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            opt.displayAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            // The style's item layout gives the text rectangle that is left after the check
            // indicator and the icon.
            const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, table);
            const QStringList lines = text.split(QLatin1Char('\n'));
            const int need = widest(opt.fontMetrics, lines) + 2 * margin;
            if (need > room.width())
                out << QStringLiteral("%1: cell %2,%3 \"%4\" needs %5 px, has %6")
                           .arg(describe(table)).arg(r).arg(c).arg(text.left(40))
                           .arg(need).arg(room.width());
            const int needH = opt.fontMetrics.height() + (lines.size() - 1) * opt.fontMetrics.lineSpacing();
            // One pixel of height slack is allowed, as for labels.
            if (needH > opt.rect.height() + 1)
                out << QStringLiteral("%1: cell %2,%3 \"%4\" height needs %5 px, has %6")
                           .arg(describe(table)).arg(r).arg(c).arg(text.left(40))
                           .arg(needH).arg(opt.rect.height());
        }
    }
}

// Composite widgets draw their own insides; only their outline and text count.
inline bool isLeaf(const QWidget* w)
{
    // Spin boxes, combo boxes, buttons, labels, line edits, tab bars and scroll areas other than
    // QScrollArea, such as tables, are checked but not looked inside. A QScrollArea is walked into
    // because its content widget is part of the form.
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w)
        || (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

inline void walk(QStringList& out, QWidget* w, const QWidget* root)
{
    // Every widget reached gets its text checked, and checkText ignores types it does not measure.
    checkText(out, w);
    if (auto table = qobject_cast<QTableView*>(w)) {
        checkHeader(out, table->horizontalHeader());
        checkHeader(out, table->verticalHeader());
        checkTableShowsAll(out, table);
        checkCells(out, table);
    }
    // A spin box is a leaf, so the line edit inside it is checked here to show whether the value
    // fits.
    if (auto spin = qobject_cast<QAbstractSpinBox*>(w)) {
        if (auto edit = spin->findChild<QLineEdit*>())
            checkText(out, edit);
    }
    if (isLeaf(w))
        return;

    QList<QWidget*> kids;
    // Only a scroll area's content widget is walked, not its viewport or scroll bars.
    if (auto scroll = qobject_cast<QScrollArea*>(w)) {
        if (scroll->widget())
            kids << scroll->widget();
    } else if (auto tabs = qobject_cast<QTabWidget*>(w)) {
        // Only the current page of a tab widget is walked, the one the user sees.
        if (tabs->currentWidget())
            kids << tabs->currentWidget();
        // The last tab's right edge must lie inside a visible bar. In a bar 300 px wide, tabs
        // ending at x 299 fit, while an edge at 300 is reported as needing 301 px.
        if (tabs->tabBar()->isVisibleTo(root)) {
            QTabBar* bar = tabs->tabBar();
            const int right = bar->count() ? bar->tabRect(bar->count() - 1).right() : 0;
            if (right >= bar->width())
                tooNarrow(out, tabs, "tab bar", right + 1, bar->width());
        }
    } else if (auto stack = qobject_cast<QStackedWidget*>(w)) {
        if (stack->currentWidget())
            kids << stack->currentWidget();
    } else {
        // Other widgets contribute the child widgets that are not windows and are visible relative
        // to root.
        for (QObject* o : w->children()) {
            auto kid = qobject_cast<QWidget*>(o);
            if (kid && !kid->isWindow() && kid->isVisibleTo(root))
                kids << kid;
        }
    }

    const bool contentOfScroll = qobject_cast<QScrollArea*>(w) != nullptr;
    const QRect inside = w->rect();
    for (int i = 0; i < kids.size(); ++i) {
        QWidget* a = kids[i];
        // Bounds are not checked for a scroll area's content, which may be larger than its view,
        // nor for the pages of tab or stacked widgets.
        if (!contentOfScroll && !qobject_cast<QTabWidget*>(w) && !qobject_cast<QStackedWidget*>(w)) {
            const QRect g = a->geometry();
            // One pixel of slack is allowed on each edge.
            if (g.left() < inside.left() - 1 || g.top() < inside.top() - 1
                || g.right() > inside.right() + 1 || g.bottom() > inside.bottom() + 1)
                out << QStringLiteral("%1: sticks out of %2 (%3,%4 %5x%6 in %7x%8)")
                           .arg(describe(a), describe(w))
                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                           .arg(inside.width()).arg(inside.height());
        }
        // Each pair of siblings is compared once.
        for (int j = i + 1; j < kids.size(); ++j) {
            const QRect both = a->geometry().intersected(kids[j]->geometry());
            // A shared one-pixel border is how frames are drawn edge to edge.
            if (both.width() > 1 && both.height() > 1)
                out << QStringLiteral("%1 overlaps %2 (%3x%4 px)")
                           .arg(describe(a), describe(kids[j]))
                           .arg(both.width()).arg(both.height());
        }
        // Recursion follows a child's own checks, so a parent's faults come before its children's.
        walk(out, a, root);
    }
}

} // namespace layoutcheck

// The root is both where the walk starts and the reference for what counts as visible.
inline QStringList layoutFaults(QWidget* root)
{
    QStringList out;
    layoutcheck::walk(out, root, root);
    return out;
}

// The part of w the user sees in root: its rectangle clipped by every widget
// above it, the viewports of the scroll areas it sits in included, in root's
// coordinates.
inline QRect shownPart(const QWidget* w, const QWidget* root)
{
    // Starts from w's full rectangle in root coordinates and intersects it with each ancestor's
    // rectangle, up to and including root.
    QRect shown(w->mapTo(root, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
        if (p == root)
            break;
    }
    return shown;
}

// A test form's own buttons (those of its button row, the child frame
// "frame") lie wholly inside what root shows, with no scrolling.
inline QStringList buttonRowFaults(QWidget* form, QWidget* root)
{
    // The button row is a direct child named "frame". Without it, or with it hidden, one fault
    // saying so is returned.
    auto row = form->findChild<QWidget*>(QStringLiteral("frame"), Qt::FindDirectChildrenOnly);
    if (!row || !row->isVisibleTo(root))
        return { QStringLiteral("%1: no button row on show").arg(layoutcheck::describe(form)) };
    QStringList out;
    for (QAbstractButton* button : row->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root))
            continue;
        const QRect full(button->mapTo(root, QPoint(0, 0)), button->size());
        const QRect shown = shownPart(button, root);
        // Any clipping, even one pixel, makes shown differ from full and is reported.
        if (shown != full)
            out << QStringLiteral("%1: out of view, %2x%3 of %4x%5 px shown at %6,%7 in %8x%9")
                       .arg(layoutcheck::describe(button))
                       .arg(shown.width()).arg(shown.height()).arg(full.width()).arg(full.height())
                       .arg(full.x()).arg(full.y()).arg(root->width()).arg(root->height());
    }
    return out;
}

#endif // LAYOUTCHECK_H
