#include "MenuItemLayout.h"

QString elidedToWidth(const QString &text, int available, const TextWidth &width)
{
    if (width(text) < available)
        return text;
    const QString ellipsis(QChar(0x2026));
    QString kept = text;
    while (!kept.isEmpty() && width(kept + ellipsis) >= available)
        kept.chop(1);
    return kept.trimmed() + ellipsis;
}

MenuItemLayout menuItemLayout(QSize item, QSize title, QSize mark, const QString &markText,
                              const QString &caption, int pointSize, const TextWidth &width)
{
    const int w = item.width();
    const int h = item.height();
    const int markTextWidth = width(markText);
    // Half the point size, not the text's pixel height, centres a line: the entries were
    // laid out by that rule.
    const int textOffset = pointSize / 2;

    MenuItemLayout layout;
    layout.title = QPoint(0, h / 2 - title.height() / 2);
    // The mark lines up with the title's top rather than centring on its own height.
    layout.mark = QPoint(w - mark.width(), h / 2 - title.height() / 2);
    layout.markText = QPoint(w - mark.width() - markTextWidth, h / 2 - textOffset);

    const int available = w - mark.width() - title.width() - markTextWidth;
    layout.caption = splitCaption(caption, available, width);
    layout.shownRest = elidedToWidth(layout.caption.rest, available, width);
    layout.cut = layout.shownRest != layout.caption.rest;
    layout.oneLine = layout.caption.rest.isEmpty();
    if (layout.oneLine) {
        layout.firstLine = QPoint(title.width(), h / 2 - textOffset);
    } else {
        layout.firstLine = QPoint(title.width(), (h / 2) / 2 - textOffset);
        layout.secondLine = QPoint(title.width(), h / 2 + (h / 2) / 2 - textOffset);
    }
    return layout;
}
