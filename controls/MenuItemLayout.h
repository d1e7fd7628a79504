#pragma once

#include "CaptionSplit.h"

#include <QPoint>
#include <QSize>
#include <QString>

// Where each part of a menu entry goes, every position the top-left corner of a picture
// or of a text's cell. Pure arithmetic, so that it can be checked without a screen.
struct MenuItemLayout {
    QPoint title;
    QPoint mark;
    QPoint markText;
    CaptionLines caption;
    // The second line as drawn: the rest, ended with "…" where it would run under the mark
    // picture; `cut` then, and the entry shows the whole caption as its tooltip.
    QString shownRest;
    bool cut = false;
    bool oneLine = true;
    QPoint firstLine; // the single line when oneLine, else the upper one
    QPoint secondLine;
};

// `item` is the entry's size, `title` and `mark` the pictures' sizes (0 by 0 when a
// picture is empty), `pointSize` the font's size in points, which places the text.
// `text` cut short and ended with "…" so that it is narrower than `available`; as it is
// when it fits.
QString elidedToWidth(const QString &text, int available, const TextWidth &width);

MenuItemLayout menuItemLayout(QSize item, QSize title, QSize mark, const QString &markText,
                              const QString &caption, int pointSize, const TextWidth &width);
