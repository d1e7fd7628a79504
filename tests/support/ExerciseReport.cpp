/*
 * Makes progress records with known bytes for later comparison.
 */
#include "ExerciseReport.h"

#include <cstring>

TRecReport reportFilledWith(std::uint8_t fill)
{
    TRecReport report;
    std::memset(&report, fill, sizeof report);
    // Set after the fill, which would otherwise leave a length made of fill bytes.
    report.FileRes1.length = 0;
    report.FileRes2.length = 0;
    return report;
}

TRecReport emptyReport()
{
    TRecReport report;
    std::memset(&report, 0, sizeof report);
    return report;
}
