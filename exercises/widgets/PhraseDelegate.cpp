/*
 * Paints one row of a phrase list and tells the view how tall that row must be. Both sizeHint and
 * paint go through layout, which places the number, the English and the Russian from the row's
 * width, so the room asked for matches what is drawn as long as the row is as wide as the
 * viewport. Text heights come from a cache shared by all delegates. After a translation opens or
 * closes, heightChanged has to be called so that the view asks for the height again.
 */
#include "PhraseDelegate.h"

#include "ExerciseStyle.h"

#include <QAbstractItemView>
#include <QPainter>

#include <map>
#include <tuple>

namespace {

constexpr int Margin = 8;
constexpr int NumberSide = 26;
constexpr int Gap = 4;

QFont englishFont()
{
    return exerciseStyle::textFont(19);
}

QFont russianFont()
{
    QFont font = exerciseStyle::textFont(16);
    font.setItalic(true);
    return font;
}

// The values index fontKeys in wrappedHeight, so both must keep the same order.
enum class Language { English, Russian };

QFont fontOf(Language language)
{
    return language == Language::English ? englishFont() : russianFont();
}

// The view asks for every phrase's height several times while it lays the list out, and
// wrapping a phrase is the dearest part of it: each phrase is wrapped once for each font
// and width, for the life of the program. The fonts' keys are taken once: making a font
// and its key costs more than the look-up itself.
int wrappedHeight(Language language, const QString &text, int width)
{
    static const QString fontKeys[] = {englishFont().key(), russianFont().key()};
    using Key = std::tuple<QString, QString, int>;
    // One map serves the whole program without a lock, so only one thread may ask for heights.
    static std::map<Key, int> heights;
    constexpr std::size_t HeightsKept = 4096; // a few units' phrases at a few widths
    Key key{fontKeys[static_cast<int>(language)], text, width};
    if (const auto found = heights.find(key); found != heights.end())
        return found->second;
    // A full cache is emptied at once; phrases still in view are simply wrapped again when next
    // asked for.
    if (heights.size() >= HeightsKept)
        heights.clear();
    // The rectangle is far taller than a phrase, so only the width limits the wrapping. The flags
    // must stay those paint draws with, or lines would break elsewhere than measured.
    const int height =
        QFontMetrics(fontOf(language)).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
    heights.emplace(std::move(key), height);
    return height;
}

} // namespace

PhraseDelegate::PhraseDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

PhraseDelegate::Boxes PhraseDelegate::layout(const QModelIndex &index, int width) const
{
    Boxes boxes;
    const int left = Margin + NumberSide + 10;
    // A row 400 wide leaves 400 - 44 - 8 = 348 for text; the floor of 40 keeps the width positive
    // in a very narrow view.
    const int textWidth = std::max(40, width - left - Margin);
    const QString english = index.data(Qt::DisplayRole).toString();
    const int englishHeight = wrappedHeight(Language::English, english, textWidth);
    boxes.number = QRect(Margin, Margin + 1, NumberSide, NumberSide);
    boxes.english = QRect(left, Margin, textWidth, englishHeight);
    int bottom = boxes.english.bottom();
    if (index.data(TranslationShownRole).toBool()) {
        const QString russian = index.data(TranslationRole).toString();
        boxes.russian = QRect(left, bottom + Gap, textWidth, wrappedHeight(Language::Russian, russian, textWidth));
        bottom = boxes.russian.bottom();
    }
    // QRect::bottom() is the last row inside the box, hence the extra 1: English 30 high ends at
    // 37, giving 37 + 8 + 1 = 46. A short phrase still leaves room for the number's circle.
    boxes.height = std::max(bottom, boxes.number.bottom()) + Margin + 1;
    return boxes;
}

QSize PhraseDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = m_view->viewport()->width();
    return QSize(width, layout(index, width).height);
}

void PhraseDelegate::heightChanged(const QModelIndex &index)
{
    emit sizeHintChanged(index);
}

void PhraseDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect area = option.rect.adjusted(2, 1, -2, -1);
    const Boxes boxes = layout(index, option.rect.width());
    const bool current = m_view->currentIndex() == index;
    const bool sounding = index.data(SoundingRole).toBool();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (current || sounding) {
        painter->setPen(current && m_view->hasFocus() ? QPen(exerciseStyle::accent().lighter(150), 2) : Qt::NoPen);
        // When the current phrase also sounds, the sounding colour wins, and the rim still shows
        // the focus.
        painter->setBrush(sounding ? QColor(0xFF, 0xF3, 0xD1) : exerciseStyle::highlight());
        painter->drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 10, 10);
    }
    if (sounding) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(exerciseStyle::sun());
        painter->drawRoundedRect(QRectF(area.left() + 1, area.top() + 6, 5, area.height() - 12), 2.5, 2.5);
    }

    const QRect number = boxes.number.translated(option.rect.topLeft());
    painter->setPen(Qt::NoPen);
    painter->setBrush(current ? exerciseStyle::accent() : exerciseStyle::accent().lighter(170));
    painter->drawEllipse(number);
    painter->setPen(Qt::white);
    painter->setFont(exerciseStyle::textFont(13, true));
    painter->drawText(number, Qt::AlignCenter, QString::number(index.row() + 1));

    painter->setFont(englishFont());
    painter->setPen(exerciseStyle::ink());
    painter->drawText(boxes.english.translated(option.rect.topLeft()), Qt::TextWordWrap,
                      index.data(Qt::DisplayRole).toString());
    // The box stays null unless layout found the translation shown.
    if (!boxes.russian.isNull()) {
        painter->setFont(russianFont());
        painter->setPen(exerciseStyle::softInk());
        painter->drawText(boxes.russian.translated(option.rect.topLeft()), Qt::TextWordWrap,
                          index.data(TranslationRole).toString());
    }
    painter->restore();
}
