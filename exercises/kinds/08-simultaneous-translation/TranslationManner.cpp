/*
 * Maps an exercise kind to its manner of work: whether the text runs without stops, whether the
 * English is shown, and the matching task and help texts.
 */
#include "TranslationManner.h"

namespace {

constexpr std::uint8_t WholeTextKind = 10;
constexpr std::uint8_t ByEarKind = 12;

} // namespace

// The two flags are wholeText and englishShown, in that order. Kinds other than 10 and 12 get the
// last manner, with a stop after each phrase and the English shown.
TranslationManner translationManner(std::uint8_t kind)
{
    if (kind == WholeTextKind)
        return {true, true, QStringLiteral("Переведите текст вслух по-английски, фразу за фразой, без остановок."),
                QStringLiteral("Фразы идут одна за другой: после вашего ответа сразу звучит следующая. "
                               "Образцы вы услышите в конце, рядом со своими ответами.")};
    if (kind == ByEarKind)
        return {false, false,
                QStringLiteral("Переведите фразу вслух по-английски, затем послушайте, как её говорит диктор."),
                QStringLiteral("После вашего ответа диктор говорит фразу по-английски. Английский текст "
                               "не показывается: учитесь понимать на слух.")};
    return {false, true, QStringLiteral("Переведите фразу вслух по-английски, затем послушайте и прочитайте образец."),
            QStringLiteral("После вашего ответа вы услышите и увидите, как фраза звучит по-английски.")};
}
