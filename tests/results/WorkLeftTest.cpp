// The line that says what is left of an exercise's work counts in Russian.

#include "WorkLeft.h"

#include <gtest/gtest.h>

namespace {

// The last two digits are looked at before the last one: 21 takes the form of 1 and 22 that of 2,
// but 11, 12, 14 and 111 take the form of 5. With nothing left the line is empty.
TEST(WorkLeft, CountsAsRussianDoes)
{
    // In order, the forms used after 1, after 2 to 4, and after 5 or more.
    const std::array<QString, 3> phrases{QStringLiteral("фразу"), QStringLiteral("фразы"), QStringLiteral("фраз")};
    struct Case {
        int count;
        const char *text;
    };
    const Case cases[] = {
        {0, ""},
        {1, "Осталось записать 1 фразу."},
        {2, "Осталось записать 2 фразы."},
        {4, "Осталось записать 4 фразы."},
        {5, "Осталось записать 5 фраз."},
        {11, "Осталось записать 11 фраз."},
        {12, "Осталось записать 12 фраз."},
        {14, "Осталось записать 14 фраз."},
        {21, "Осталось записать 21 фразу."},
        {22, "Осталось записать 22 фразы."},
        {100, "Осталось записать 100 фраз."},
        {111, "Осталось записать 111 фраз."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(workLeftText(QStringLiteral("записать"), c.count, phrases), QString::fromUtf8(c.text)) << c.count;
}

} // namespace
