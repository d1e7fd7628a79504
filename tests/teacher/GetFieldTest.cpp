#include "U_Teacher.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <iomanip>
#include <ostream>
#include <string>

namespace {

struct GetFieldCase {
    std::string text;
    char separator;
    int n;
    std::string field;
};

// Names the case in the test list by its text, escaped, and the field asked for.
void PrintTo(const GetFieldCase &c, std::ostream *out)
{
    *out << std::quoted(QByteArray::fromStdString(c.text).toPercentEncoding(",").toStdString()) << " field "
         << c.n;
}

class GetFieldTable : public ::testing::TestWithParam<GetFieldCase> {};

TEST_P(GetFieldTable, GivesTheNthFieldOrNothing)
{
    const GetFieldCase &c = GetParam();
    EXPECT_EQ(std::string(GetField(c.text, c.separator, c.n)), c.field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GetFieldTable,
    ::testing::Values(
        // Field 0 and below is always empty.
        GetFieldCase{"A\rB", '\r', 0, ""}, GetFieldCase{"A\rB", '\r', -1, ""},
        // Each field between separators, the text after the last one included.
        GetFieldCase{"Anna\rBoris\rVera", '\r', 1, "Anna"}, GetFieldCase{"Anna\rBoris\rVera", '\r', 2, "Boris"},
        GetFieldCase{"Anna\rBoris\rVera", '\r', 3, "Vera"},
        // An empty field between two separators, and the empty field after a final one.
        GetFieldCase{"A\r\rC", '\r', 2, ""}, GetFieldCase{"A\r\rC", '\r', 3, "C"}, GetFieldCase{"A\r", '\r', 2, ""},
        GetFieldCase{"\rB", '\r', 1, ""}, GetFieldCase{"\rB", '\r', 2, "B"},
        // Fewer fields than asked for.
        GetFieldCase{"A\rB", '\r', 3, ""}, GetFieldCase{"A\r", '\r', 3, ""}, GetFieldCase{"", '\r', 1, ""},
        GetFieldCase{"", '\r', 2, ""},
        // A text without the separator is one field; other separators are plain text.
        GetFieldCase{"A,B", '\r', 1, "A,B"}, GetFieldCase{"A,B", ',', 2, "B"},
        // Code page 1251 bytes pass through unchanged.
        GetFieldCase{"\xC0\xED\xFF\r\xC1\xEE\xF0", '\r', 2, "\xC1\xEE\xF0"}));

} // namespace
