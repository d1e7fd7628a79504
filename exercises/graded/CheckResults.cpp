/*
 * Turns checked items into list rows and asks for a row's sound when it is chosen. The constructor
 * builds a plain and a rich text for each item and stores the rich text and the sound path under
 * roles of their own. ResultDelegate reads the rich text back to measure and paint the row, while
 * the style still draws its background and badge. Clicks and keys both end in play, which emits
 * playRequested and plays nothing itself.
 */
#include "CheckResults.h"

#include "ExerciseStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Own roles start above Qt::UserRole, clear of those Qt uses itself, such as ForegroundRole, which
// the delegate also reads.
constexpr int SoundRole = Qt::UserRole + 1;
constexpr int RichTextRole = Qt::UserRole + 2; // the text with the differing letters marked

// A round badge with a tick or a cross, drawn rather than taken from a font, which may
// lack the signs.
QIcon badge(bool right)
{
    // The signs below are drawn in this 28-pixel square, the same size as the list's icons, so the
    // badge needs no scaling there.
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(right ? exerciseStyle::right() : exerciseStyle::wrong());
    painter.drawEllipse(QRectF(1, 1, 26, 26));
    painter.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath sign;
    if (right) {
        sign.moveTo(8, 14.5);
        sign.lineTo(12.5, 19);
        sign.lineTo(20, 9.5);
    } else {
        sign.moveTo(9, 9);
        sign.lineTo(19, 19);
        sign.moveTo(19, 9);
        sign.lineTo(9, 19);
    }
    painter.drawPath(sign);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected); // not tinted on the current row
    return icon;
}

// The rows are drawn as rich text, so that the letters that differ stand out; the current
// row keeps its green or red letters on its light background.
class ResultDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works in two layers: the style draws the row without its text, then a QTextDocument draws
    // the rich text into the rectangle the style sets aside for it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // Without this the plain text would be painted under the rich one.
        plain.text.clear();
        QStyle *style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, plain.widget);
        QTextDocument document;
        prepare(document, option, index, textRect.width());
        painter->save();
        // The document draws from its own origin, so the painter is moved to the text's corner.
        painter->translate(textRect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        // Sets the default colour for text without one of its own. It comes from the row's
        // foreground, not from the selection, so a current row stays green or red.
        context.palette.setColor(QPalette::Text, index.data(Qt::ForegroundRole).value<QBrush>().color());
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    // The height depends on wrapping, so the text is laid out here at about the width paint will
    // have. In a list 500 wide with a 28-pixel icon, that is 500 - 40 - 24 = 436.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QSize iconSpace = plain.decorationSize + QSize(12, 0);
        const int width = plain.widget ? plain.widget->width() - iconSpace.width() - 24 : 400;
        QTextDocument document;
        prepare(document, option, index, width);
        // The row is at least as high as its icon: a text 23 high gives max(28, 23) + 8 = 36. The
        // 400 stands in when the option names no widget.
        return {plain.widget ? plain.widget->width() - 12 : 400,
                std::max(iconSpace.height(), int(std::ceil(document.size().height()))) + 8};
    }

private:
    // Shared by paint and sizeHint, so that font, margin and HTML agree; a change made for one
    // alone would cut rows off or leave gaps.
    static void prepare(QTextDocument &document, const QStyleOptionViewItem &option, const QModelIndex &index,
                        int width)
    {
        document.setDefaultFont(option.font);
        document.setDocumentMargin(2);
        document.setHtml(index.data(RichTextRole).toString());
        // A very narrow list would otherwise give a width of zero or less once the icon's space is
        // taken off.
        document.setTextWidth(std::max(width, 100));
    }
};

struct ItemText {
    QString plain;
    QString rich;
};

// Builds both texts side by side, so a line added to one belongs in the other too. Whatever comes
// from the item is escaped in the rich text, or a "<" in a question would be read as markup.
ItemText itemText(int number, const CheckedItem &item)
{
    const QString heading = QStringLiteral("%1. %2").arg(number).arg(item.question);
    // An answer of blanks alone counts as none and gets the placeholder.
    const bool answered = !item.answer.trimmed().isEmpty();
    const QString answer = answered ? item.answer : QStringLiteral("(нет ответа)");
    // Each arg acts on its literal before the heading is joined on, so a "%1" within a question
    // stays as typed. markedAnswerHtml escapes its own output, so only the placeholder is escaped
    // here.
    ItemText text{heading + QStringLiteral("\nВаш ответ: %1").arg(answer),
                  heading.toHtmlEscaped() + QStringLiteral("<br>Ваш ответ: %1")
                                                .arg(answered ? markedAnswerHtml(item)
                                                              : answer.toHtmlEscaped())};
    if (!item.right) {
        text.plain += QStringLiteral("\nВерно: %1").arg(item.rightAnswer);
        text.rich += QStringLiteral("<br>Верно: <b>%1</b>").arg(item.rightAnswer.toHtmlEscaped());
    }
    if (!item.note.isEmpty()) {
        text.plain += u'\n' + item.note;
        text.rich += QStringLiteral("<br><i>%1</i>").arg(item.note.toHtmlEscaped());
    }
    return text;
}

} // namespace

CheckResults::CheckResults(const std::vector<CheckedItem> &items, QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("CheckResults"));
    setFont(exerciseStyle::textFont(16));
    setFrameShape(QFrame::NoFrame);
    setWordWrap(true);
    setIconSize(QSize(28, 28));
    setSpacing(3);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust); // the rows' heights follow the width of their wrapped text
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ResultDelegate(this));
    exerciseStyle::dressScrollBars(this);
    // The transparent border holds the place of the focus border, so the rows do not move when the
    // list gains or loses focus.
    setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; border: 3px solid transparent; border-radius: 8px; }"
                       "QListWidget::item { border-radius: 8px; padding: 4px; }"
                       "QListWidget::item:selected { background: %1; }"
                       "QListWidget:focus { outline: none; border-color: %2; }")
            .arg(exerciseStyle::highlight().name(), exerciseStyle::sun().name()));
    int number = 0;
    for (const CheckedItem &item : items) {
        const ItemText text = itemText(++number, item);
        // Passing the list as parent appends the row and gives the list ownership of it.
        auto *row = new QListWidgetItem(badge(item.right), text.plain, this);
        row->setData(RichTextRole, text.rich);
        row->setForeground(item.right ? exerciseStyle::right() : exerciseStyle::wrong());
        row->setData(SoundRole, item.soundPath);
        if (!item.soundPath.isEmpty())
            row->setToolTip(QStringLiteral("Нажмите, чтобы послушать"));
    }
    // Lets the keys work at once on the first row; with no items there is still no current row,
    // which keyPressEvent allows for.
    setCurrentRow(0);
    connect(this, &QListWidget::itemClicked, this, &CheckResults::play);
}

void CheckResults::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // These keys stop here when a row is current, even one without a sound; the rest go to the
    // list for moving about.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentItem()) {
        play(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

// A null item or an empty path emits nothing.
void CheckResults::play(QListWidgetItem *item)
{
    const QString sound = item ? item->data(SoundRole).toString() : QString();
    if (!sound.isEmpty())
        emit playRequested(sound);
}
