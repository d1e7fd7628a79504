/*
 * Fits each column heading to the width the column has when it is drawn, by replacing the text in
 * the style option with shownText.
 */
#include "JournalHeader.h"

#include "ColumnHeading.h"
#include "JournalModel.h"

#include <QStyle>
#include <QStyleOptionHeader>

JournalHeader::JournalHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false); // a bold heading would no longer fit
}

void JournalHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = shownText(logicalIndex);
}

QString JournalHeader::shownText(int logicalIndex) const
{
    if (!model())
        return {};
    const QVariant number = model()->headerData(logicalIndex, orientation(), JournalModel::HeadingNumberRole);
    // The names' column has no number and keeps the model's plain heading.
    if (!number.isValid())
        return model()->headerData(logicalIndex, orientation()).toString();
    const QString title = model()->headerData(logicalIndex, orientation(), JournalModel::HeadingTitleRole).toString();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int width = sectionSize(logicalIndex) - 2 * margin;
    // The sort arrow takes its room from the text: a section of 110 with margins of 4 leaves 102,
    // and with an arrow of 12 only 86.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        width -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) + margin;
    const QFontMetrics metrics = fontMetrics();
    return fittedHeading(number.toInt(), title, width, [&](const QString &text) { return metrics.horizontalAdvance(text); });
}
