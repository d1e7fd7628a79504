/*
 * Clears the whole record before setting three fields, so tests can compare records byte by byte.
 */
#include "ProgressRecord.h"

#include <cstring>

TRecReport progressRecord(std::uint8_t kind, std::int32_t mark, double dateBegin)
{
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    record.KindRes = kind;
    record.MarkRes = mark;
    record.DateBegin = dateBegin;
    return record;
}
