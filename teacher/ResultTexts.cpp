/*
 * Words a stored result in Russian for three places: the viewer's grid, its detail line, and the
 * journal with the reports. Each function chooses by the result kind and uses the mark only where
 * the kind has one. The spellings differ between grid and report on purpose, so a wording changed
 * in one must not be carried over to the other; pass or fail is worded in one shared place.
 */
#include "ResultTexts.h"

#include "ResultDateText.h"

namespace {

// Zero is a fail and any other mark a pass, the same rule as in isPassedResult.
QString passFailText(std::int32_t markRes)
{
    return markRes == 0 ? QStringLiteral("Незачет") : QStringLiteral("Зачет");
}

} // namespace

QString gridResultText(std::uint8_t kindRes, std::int32_t markRes)
{
    switch (kindRes) {
    case KindResViewed:
        return QStringLiteral("Просмотренно");
    case KindResPassFail:
        return passFailText(markRes);
    case KindResPercentPassed:
        return QStringLiteral("Выполненно ") + QString::number(markRes) + u'%';
    case KindResPercentFailed:
        return QStringLiteral("Не выполненно ") + QString::number(markRes) + u'%';
    case KindResInstructionOnly:
        return QStringLiteral("Инструкция");
    // An exercise not done comes here together with unknown kinds, and its cell stays empty;
    // detailResultText, in contrast, has a sentence for it.
    default:
        return {};
    }
}

QString detailResultText(const TRecReport &record, const QLocale &locale)
{
    const QString date = common::resultDateText(record.DateBegin, locale);
    switch (record.KindRes) {
    case KindResNotDone:
        return QStringLiteral("Упражнение не выполнялось.");
    case KindResViewed:
        return QStringLiteral("Материал просмотрен. Дата выполнения:") + date;
    case KindResPassFail:
        return QStringLiteral("Способ оценки: Зачет/Незачет. Оценка: ") + passFailText(record.MarkRes)
            + QStringLiteral("\rДата выполнения:") + date;
    // Both kinds give the same text, so the line shows the number but not whether it was enough.
    case KindResPercentPassed:
    case KindResPercentFailed:
        return QStringLiteral("Способ оценки: Баллы. Оценка: ") + QString::number(record.MarkRes)
            + QStringLiteral("\rДата выполнения:") + date;
    case KindResInstructionOnly:
        return QStringLiteral("Просмотрена инструкция. Дата просмотра:") + date;
    default:
        return {};
    }
}

QString reportResultText(std::uint8_t kindRes, std::int32_t markRes)
{
    switch (kindRes) {
    case KindResViewed:
        return QStringLiteral("Просмотрено");
    case KindResPassFail:
        return passFailText(markRes);
    case KindResPercentPassed:
        // Only %1 is replaced and the last percent sign stays: 85 gives «Выполнено 85%».
        return QStringLiteral("Выполнено %1%").arg(markRes);
    case KindResPercentFailed:
        return QStringLiteral("Не выполнено %1%").arg(markRes);
    case KindResInstructionOnly:
        return QStringLiteral("Только инструкция");
    default:
        return {};
    }
}

QString reportSectionText(const SectionState &state)
{
    if (!state.completed)
        return QStringLiteral("Сделано %1 из %2").arg(state.passed).arg(state.exercises);
    // The test is whether a percentage is there, not its value: a stored 0 would read «Выполнено
    // 0%».
    return state.percentage ? QStringLiteral("Выполнено %1%").arg(*state.percentage) : QStringLiteral("Выполнено");
}
