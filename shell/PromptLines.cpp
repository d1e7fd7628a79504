/*
 * Breaks a prompt into lines by taking them one at a time off the front of the text, leaving the
 * last line for whatever remains, shortened to the width. The one-argument form supplies the
 * label's width, font metrics and line count.
 */
#include "PromptLines.h"

#include "CourseFonts.h"
#include "MenuItemLayout.h"
#include "PromptDialogLayout.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cassert>

QString promptLines(const QString &text, int available, int lineCount, const TextWidth &width)
{
    assert(lineCount >= 1);
    QStringList lines;
    // Line breaks already in the text become single spaces here, so they do not survive.
    QString rest = text.simplified();
    while (!rest.isEmpty() && lines.size() < lineCount - 1) {
        const CaptionLines split = splitCaption(rest, available, width);
        if (split.first.isEmpty())
            break; // a word wider than the label: the last line cuts it
        lines << split.first.trimmed();
        rest = split.rest;
    }
    if (!rest.isEmpty())
        lines << elidedToWidth(rest, available, width);
    return lines.join(u'\r');
}

QString promptLines(const QString &text)
{
    const QFontMetrics metrics(common::labelFont(PromptDialogLayout::LabelFontPixels));
    // Only whole lines count: a spacing of 19 pixels in a height of 66 gives 3. The lower bound of
    // 1 keeps the other overload's assertion true.
    const int lineCount = std::max(1, PromptDialogLayout::LabelText.height() / metrics.lineSpacing());
    return promptLines(text, PromptDialogLayout::LabelText.width(), lineCount,
                       [&](const QString &line) { return metrics.horizontalAdvance(line); });
}
