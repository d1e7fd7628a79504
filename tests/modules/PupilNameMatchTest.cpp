// When two names in the pupils' list are one pupil's, and how a typed name is written.

#include "PupilNameMatch.h"

#include <gtest/gtest.h>

namespace {

// Each row is one pair of names and the answer samePupilName must give for it. The rows marked
// true fix what is ignored, and those marked false fix where the tolerance ends.
TEST(PupilNameMatch, NamesDifferingOnlyInCaseYoAndSpacesAreOnePupils)
{
    struct Row {
        const char *what;
        QString a;
        QString b;
        bool same;
    };
    // The near misses matter most when the folding rules change. ё folds to е, but й must not fold
    // to и, so dropping every diacritic would break the "й is not и" row. In the same way a
    // no-break space counts as a space while a tab does not.
    const Row rows[] = {
        {"letter case", QStringLiteral("Иванова Маша"), QStringLiteral("иванова маша"), true},
        {"capitals", QStringLiteral("Иванова Маша"), QStringLiteral("ИВАНОВА МАША"), true},
        {"Latin letter case", QStringLiteral("Ivanova Masha"), QStringLiteral("ivanova MASHA"), true},
        {"ё for е", QStringLiteral("Королёв Лёша"), QStringLiteral("Королев Леша"), true},
        {"Ё for Е", QStringLiteral("Ёлкин"), QStringLiteral("елкин"), true},
        {"spaces around", QStringLiteral("Иванова Маша"), QStringLiteral("  Иванова Маша "), true},
        {"double spaces", QStringLiteral("Иванова Маша"), QStringLiteral("Иванова   Маша"), true},
        {"a no-break space", QStringLiteral("Иванова Маша"), QStringLiteral("Иванова\u00a0Маша"), true},
        {"another letter", QStringLiteral("Иванова Маша"), QStringLiteral("Иванова Даша"), false},
        {"a space less", QStringLiteral("Иванова Маша"), QStringLiteral("ИвановаМаша"), false},
        {"й is not и", QStringLiteral("Дмитрий"), QStringLiteral("Дмитрии"), false},
        {"a Latin look-alike is another letter", QStringLiteral("Иванова Маша"), QStringLiteral("Иванова Mаша"), false},
        {"a tab is no space", QStringLiteral("Иванова Маша"), QStringLiteral("Иванова\tМаша"), false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(samePupilName(row.a, row.b), row.same) << row.what;
}

// Tidying is narrower than matching: it trims and joins spaces but leaves case and ё as typed.
TEST(PupilNameMatch, ATypedNameLosesItsExtraSpacesOnly)
{
    struct Row {
        QString typed;
        QString written;
    };
    // A no-break space comes out as an ordinary one. The last row, spaces alone, must give an
    // empty name; QString's comparison treats null and empty as equal, so either passes.
    const Row rows[] = {
        {QStringLiteral("  Иванова   Маша  "), QStringLiteral("Иванова Маша")},
        {QStringLiteral("Иванова\u00a0\u00a0Маша"), QStringLiteral("Иванова Маша")},
        {QStringLiteral("иванова маша"), QStringLiteral("иванова маша")}, // the letters as typed
        {QStringLiteral("Королёв"), QStringLiteral("Королёв")},
        {QStringLiteral("Петров\tВася"), QStringLiteral("Петров\tВася")}, // for the list's rules to refuse
        {QStringLiteral("   "), QString()},
    };
    for (const Row &row : rows)
        EXPECT_EQ(tidiedPupilName(row.typed), row.written) << row.typed.toStdString();
}

} // namespace
