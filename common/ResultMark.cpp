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
        if (mark < 80)
            return ResultMark{percentText(mark), QStringLiteral("BitMap\\3.bmp")};
        if (mark < 90)
            return ResultMark{percentText(mark), QStringLiteral("BitMap\\4.bmp")};
        return ResultMark{percentText(mark), QStringLiteral("BitMap\\5.bmp")};
    case KindResPercentFailed:
        return ResultMark{percentText(mark), QStringLiteral("BitMap\\2.bmp")};
    case KindResInstructionOnly:
        return ResultMark{{}, QStringLiteral("BitMap\\VievingInstr.bmp")};
    default:
        return std::nullopt;
    }
}

} // namespace common
