/*
 * Chooses a result's text and picture by its kind; the mark matters only for pass/fail and
 * percentage kinds.
 */
#include "ResultMark.h"

#include "U_ReportDataType.h"

namespace common {

namespace {

QString percentText(std::int32_t mark)
{
    return QString::number(mark) + u'%';
}

} // namespace

std::optional<ResultMark> resultMarkOf(std::uint8_t kindRes, std::int32_t mark)
{
    switch (kindRes) {
    case KindResNotDone:
        return ResultMark{{}, QStringLiteral("BitMap\\NoExecut.bmp")};
    case KindResViewed:
        return ResultMark{{}, QStringLiteral("BitMap\\Vieving.bmp")};
    case KindResPassFail:
        if (mark != 0)
            return ResultMark{QStringLiteral("зачет"), QStringLiteral("BitMap\\Reject.bmp")};
        return ResultMark{QStringLiteral("незачет"), QStringLiteral("BitMap\\NoReject.bmp")};
    case KindResPercentPassed:
        // A mark of 85 gives "85%" and BitMap\4.bmp.
        return ResultMark{percentText(mark),
                          QStringLiteral("BitMap\\%1.bmp").arg(schoolMarkOfPassedPercentage(mark))};
    case KindResPercentFailed:
        // The kind decides here, not the number: even 95 gets the picture of a 2.
        return ResultMark{percentText(mark), QStringLiteral("BitMap\\2.bmp")};
    case KindResInstructionOnly:
        return ResultMark{{}, QStringLiteral("BitMap\\VievingInstr.bmp")};
    default:
        return std::nullopt;
    }
}

int schoolMarkOfPassedPercentage(std::int32_t percentage)
{
    // The highest bound is tested first: 90 gives 5, 89 gives 4, 79 gives 3. No percentage gives
    // 2, so callers must separate failed results beforehand.
    return percentage >= 90 ? 5 : percentage >= 80 ? 4 : 3;
}

} // namespace common
