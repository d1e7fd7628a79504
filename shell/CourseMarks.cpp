/*
 * Turns progress records into what the course menu shows: mark, title picture and info line. The
 * functions keep no state and read just the record or kind they are given, so the menu can call
 * them in any order. An empty optional tells the caller to leave the entry or the line as it is.
 */
#include "CourseMarks.h"

#include "ResultDateText.h"
#include "ResultMark.h"

std::optional<EntryMark> entryMarkFor(const TRecReport &record)
{
    const std::optional<ResultMark> mark = common::resultMarkOf(record.KindRes, record.MarkRes);
    if (!mark)
        return std::nullopt;
    return EntryMark{mark->text, mark->picture};
}

std::optional<EntryMark> sectionEntryMarkFor(const TRecReport &sectionRecord)
{
    // Tested before the general lookup, which would otherwise choose the mark and picture for this
    // case too.
    if (isCompletedWithoutMark(sectionRecord))
        return EntryMark{{}, QStringLiteral("BitMap\\Vieving.bmp")};
    return entryMarkFor(sectionRecord);
}

QString titlePictureFor(std::uint8_t kind)
{
    // Pads to two digits: kind 7 gives 07.bmp and kind 12 gives 12.bmp.
    return QStringLiteral("BitMap\\%1.bmp").arg(kind, 2, 10, QLatin1Char('0'));
}

std::optional<QString> exerciseInfoLine(const TRecReport &record, const QLocale &locale)
{
    const QString date = common::resultDateText(record.DateBegin, locale);
    switch (record.KindRes) {
    case KindResNotDone:
        return QStringLiteral("Упражнение не выполнялось.");
    case KindResViewed:
        return QStringLiteral("Тип прохождения: Просмотр. Дата выполнения:") + date;
    case KindResPassFail:
        // Any mark other than 0 reads as a pass. The carriage return before the date becomes a
        // line break in setCaption.
        return QStringLiteral("Тип прохождения: Зачет/Незачет. Оценка: ")
               + (record.MarkRes != 0 ? QStringLiteral("Зачет") : QStringLiteral("Незачет"))
               + QStringLiteral("\rДата выполнения:") + date;
    // Passed and failed share one text, so a MarkRes of 85 shows as 85 either way.
    case KindResPercentPassed:
    case KindResPercentFailed:
        return QStringLiteral("Тип прохождения: Оценивается. Оценка: ") + QString::number(record.MarkRes)
               + QStringLiteral("\rДата выполнения:") + date;
    case KindResInstructionOnly:
        return QStringLiteral("Просмотрена инструкция. Дата просмотра:") + date;
    default:
        return std::nullopt;
    }
}

QString sectionInfoLine(const TRecReport &sectionRecord)
{
    // Any other kind, a viewed or pass/fail one included, reads as not completed.
    return sectionRecord.KindRes == KindResPercentPassed ? QStringLiteral("Раздел выполнен.")
                                                         : QStringLiteral("Раздел не выполнен.");
}
