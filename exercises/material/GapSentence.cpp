#include "GapSentence.h"

namespace {

// Where the gaps stand while the sentence is sought; none of them is in a course's text,
// which is read from cp1251.
constexpr QChar ThisGap(0xE000);
constexpr QChar OtherGap(0xE001);

} // namespace

bool endsSentenceAt(const QString &text, qsizetype at)
{
    return (text[at] == u'.' || text[at] == u'!' || text[at] == u'?') && at + 1 < text.size() && text[at + 1].isSpace();
}

QString gapSentence(const GapText &text, std::size_t gap)
{
    std::size_t first = 0; // of the paragraph's gaps
    for (const GapParagraph &paragraph : text.paragraphs) {
        const auto gaps = static_cast<std::size_t>(paragraph.pieces.size() - 1);
        if (gap >= first + gaps) {
            first += gaps;
            continue;
        }
        QString whole = paragraph.pieces.front();
        for (std::size_t i = 0; i < gaps; ++i)
            whole += (first + i == gap ? ThisGap : OtherGap) + paragraph.pieces[static_cast<qsizetype>(i + 1)];
        const qsizetype at = whole.indexOf(ThisGap);
        qsizetype start = at;
        while (start > 0 && !endsSentenceAt(whole, start - 1))
            --start;
        qsizetype end = at;
        while (end < whole.size() && !endsSentenceAt(whole, end))
            ++end;
        return whole.mid(start, end - start + 1)
            .trimmed()
            .replace(ThisGap, QStringLiteral("___"))
            .replace(OtherGap, QStringLiteral("…"));
    }
    return {};
}
