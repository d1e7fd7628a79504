// The records travel byte for byte between modules: each named field must land at its
// fixed offset, little-endian, and a copy must carry every byte of the unnamed ranges.

#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Copies the record's bytes as they lie in memory, so the result is as long as the record and an
// index into it is a field's offset.
template <typename Record>
std::vector<std::uint8_t> bytesOf(const Record &record)
{
    const auto *data = reinterpret_cast<const std::uint8_t *>(&record);
    return {data, data + sizeof record};
}

// The name serves just the failure message. The expected bytes may cover the start of a field: a
// text field is checked by its length byte and its first characters.
struct FieldCase {
    const char *field;
    std::size_t offset;
    std::vector<std::uint8_t> expectedBytes;
};

TEST(RecordLayout, NodeFieldsLandAtTheirOffsets)
{
    TRecNode node;
    // bytesOf reads the whole record, so the bytes no assignment below reaches need a value first.
    std::memset(&node, 0, sizeof node);
    node.KindExec = 22;
    node.NumDisk = 0x01020304;
    node.RefExec = -2;
    assignBytes(node.Title, "T");
    assignBytes(node.PathExec, "\\P");
    assignBytes(node.FileName1, "1");
    assignBytes(node.FileName6, "6");
    // A text starts with its length, so "T" is stored as 1, 'T'. NumDisk has four different bytes,
    // which makes their order visible: 0x01020304 is stored as 4, 3, 2, 1. RefExec -2 is
    // 0xFFFFFFFE, low byte first.
    const FieldCase cases[] = {
        {"Title", 4, {1, 'T'}},
        {"KindExec", 260, {22}},
        {"NumDisk", 264, {4, 3, 2, 1}},
        {"PathExec", 268, {2, '\\', 'P'}},
        {"FileName1", 784, {1, '1'}},
        {"RefExec", 1044, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"FileName6", 2072, {1, '6'}},
    };
    const auto bytes = bytesOf(node);
    for (const FieldCase &c : cases) {
        // Takes as many bytes as the case expects, from its offset on. A case must end inside the
        // record, as the iterators are not checked against its end.
        const std::vector<std::uint8_t> actual(bytes.begin() + static_cast<long>(c.offset),
                                               bytes.begin() + static_cast<long>(c.offset + c.expectedBytes.size()));
        EXPECT_EQ(actual, c.expectedBytes) << c.field;
    }
}

TEST(RecordLayout, ReportFieldsLandAtTheirOffsets)
{
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    record.KindRes = 3;
    record.MarkRes = 85;
    record.DateBegin = 1.0; // 0x3FF0000000000000
    assignBytes(record.FileRes1, "S");
    assignBytes(record.FileRes2, "R");
    // MarkRes lists its three zero bytes too, which shows that 85 fills four bytes from 12 on. The
    // high bytes of the double 1.0, 3F and F0, come last.
    const FieldCase cases[] = {
        {"KindRes", 8, {3}},
        {"MarkRes", 12, {85, 0, 0, 0}},
        {"DateBegin", 16, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"FileRes1", 32, {1, 'S'}},
        {"FileRes2", 800, {1, 'R'}},
    };
    const auto bytes = bytesOf(record);
    for (const FieldCase &c : cases) {
        const std::vector<std::uint8_t> actual(bytes.begin() + static_cast<long>(c.offset),
                                               bytes.begin() + static_cast<long>(c.offset + c.expectedBytes.size()));
        EXPECT_EQ(actual, c.expectedBytes) << c.field;
    }
}

TEST(RecordLayout, UserFieldsLandAtTheirOffsets)
{
    TRecUser user;
    std::memset(&user, 0, sizeof user);
    assignBytes(user.PathUser, "p");
    assignBytes(user.NameUser, "n");
    user.OrderStrict = 1;
    const auto bytes = bytesOf(user);
    // A text field takes 256 bytes, one for the length and 255 for characters, so NameUser's
    // length follows PathUser at 256.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 'p');
    EXPECT_EQ(bytes[256], 1);
    EXPECT_EQ(bytes[257], 'n');
    EXPECT_EQ(bytes[1800], 1);
}

TEST(RecordLayout, CopiesCarryEveryByte)
{
    TRecReport original;
    auto *raw = reinterpret_cast<std::uint8_t *>(&original);
    // Steps of 7 give 256 neighbouring bytes 256 different values (1, 8, 15 and so on), so a byte
    // that is shifted or lost in the copy shows up.
    for (std::size_t i = 0; i < sizeof original; ++i)
        raw[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const TRecReport copy = original;
    EXPECT_EQ(bytesOf(copy), bytesOf(original));
}

} // namespace
