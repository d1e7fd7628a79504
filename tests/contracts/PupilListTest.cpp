/*
 * Checks how the text of a pupil list is split into its entries.
 */
#include "PupilList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PupilList, EntriesAreSeparatedByByte13AndAnEmptyEntryEndsTheList)
{
    struct Case {
        std::string text;
        std::vector<std::string_view> entries;
    };
    // The last entry needs no byte 13 after it, and a line feed is part of an entry. "\rA" begins
    // with an empty entry, so A is not reached.
    const Case cases[] = {
        {"", {}},
        {"A\rB\r", {"A", "B"}},
        {"A\rB", {"A", "B"}},
        {"A\r\rB", {"A"}},
        {"\rA", {}},
        {"A", {"A"}},
        {"Иванов\nПетя\r", {"Иванов\nПетя"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pupilListEntries(c.text), c.entries) << c.text;
}
