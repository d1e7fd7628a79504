/*
 * Moves a caption from the rest to the first line, one word per round, until the measured width
 * reaches the limit.
 */
#include "CaptionSplit.h"

CaptionLines splitCaption(const QString &caption, int available, const TextWidth &width)
{
    CaptionLines lines{QString(), caption};
    qsizetype chunk = lines.rest.indexOf(u' ') + 1; // 0 when there is no blank
    for (;;) {
        const QString candidate = lines.first + lines.rest.left(chunk);
        if (width(candidate) >= available)
            break;
        lines.first = candidate;
        lines.rest.remove(0, chunk);
        if (lines.rest.isEmpty())
            break;
        // The last word has no blank after it, so its whole length is taken.
        chunk = lines.rest.indexOf(u' ') + 1;
        if (chunk == 0)
            chunk = lines.rest.size();
    }
    return lines;
}
