// The readers of keys with the compact form and several right orders: what a key line
// stands for, and every refusal naming its file and line.

#include "KeyLines.h"
#include "ScrambledSentences.h"

#include <gtest/gtest.h>

namespace {

// Passed along with bytes that come from the tables; key refusals must repeat it in their message.
const QString KeyName = QStringLiteral("Disk1\\Unit3\\key.txt");

// A row is of one of two kinds, told apart by `shown`. When it is filled, the file must be read
// and the accepted and refused answers are tried; when it is empty, the file must be refused with
// an error that contains `message`.
struct KeyRow {
    const char *what;
    QByteArray bytes;
    QStringList accepted; // typed answers the first key line accepts
    QStringList refused;  // and some it does not
    QString shown;        // the answer shown as right; empty when the file is refused
    const char *message = "";
};

const KeyRow KeyRows[] = {
    {"plain columns", "I have got a sister.\tI have a sister.\n", {"I've got a sister", "I have a sister"},
     {"I have sister"}, "I have got a sister."},
    {"a compact line stands for its wordings",
     "[My name is|I am] Anna(,) and I am [eleven|11] (years old).\n",
     {"My name's Anna and I'm 11", "I am Anna, and I am eleven years old.", "my name is anna and i am eleven"},
     {"My name is Anna and I am eleven years", "Anna and I am eleven"}, "My name is Anna, and I am eleven years old."},
    {"optional words in several columns",
     "We have got (six) lessons on Monday(s).\tThere are six lessons on Monday(s).\n",
     {"We've got lessons on Mondays", "There are 6 lessons on Monday"}, {"We got six lessons on Monday"},
     "We have got six lessons on Mondays."},
    {"bare alternatives in a gap", "Monday|Tuesday|Wednesday|Thursday|Friday\n", {"Tuesday", "friday"},
     {"Sunday"}, "Monday"},
    {"an unclosed bracket is refused with its line", "# key\n\nI (have got a sister.\n", {}, {}, {},
     "строка 3"},
    {"a stray bar is refused", "I have got a sister.\n[a|b]) c\n", {}, {}, {}, "лишняя скобка"},
    {"a pattern of too many wordings is refused", "(a|b) (a|b) (a|b) (a|b) (a|b) (a|b) (a|b) (a|b) (a|b)\n", {}, {},
     {}, "вариантов больше"},
};

void PrintTo(const KeyRow &row, std::ostream *out)
{
    *out << row.what;
}

class KeyFiles : public ::testing::TestWithParam<KeyRow> {};

TEST_P(KeyFiles, ReadTheCompactForm)
{
    const KeyRow &row = GetParam();
    const auto keys = readKeyLines(row.bytes, KeyName);
    // ASSERT leaves the test on a mismatch, so the code below can rely on the row's kind. The
    // conditional keeps error() from being asked of a successful read.
    ASSERT_EQ(keys.ok(), !row.shown.isEmpty()) << (keys ? "" : qPrintable(keys.error()));
    if (!keys) {
        EXPECT_TRUE(keys.error().contains(QString::fromUtf8(row.message))) << qPrintable(keys.error());
        EXPECT_TRUE(keys.error().contains(KeyName)) << qPrintable(keys.error());
        return;
    }
    // Only the first key line is tried, so a row that is to be read must hold at least one.
    const AnswerKey &key = keys.value().front().key;
    EXPECT_EQ(key.shownAnswer(), row.shown);
    for (const QString &typed : row.accepted)
        EXPECT_TRUE(key.accepts(typed)) << qPrintable(typed);
    for (const QString &typed : row.refused)
        EXPECT_FALSE(key.accepts(typed)) << qPrintable(typed);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyFiles, ::testing::ValuesIn(KeyRows));

// An empty `right` means that the file must be refused. The orders are lists of single words
// without the final mark, as a pupil would lay them out.
struct OrderRow {
    const char *what;
    QByteArray bytes;
    std::vector<QStringList> right; // laid out so, the first sentence is right
    std::vector<QStringList> wrong;
    const char *message = "";
};

// Bars part the right orders of one sentence and a tab starts its translation. Case does not
// decide an order: "every morning We help" is right for "Every morning we help". All orders must
// use the same words and the same final mark, so "You are ten." and "Are you ten?" cannot share a
// line.
const OrderRow OrderRows[] = {
    {"one order", "We help her in the garden.\n", {{"We", "help", "her", "in", "the", "garden"}},
     {{"We", "her", "help", "in", "the", "garden"}}},
    {"two orders",
     "What is your favourite subject?|What subject is your favourite?\tКакой твой любимый предмет?\n",
     {{"What", "is", "your", "favourite", "subject"}, {"What", "subject", "is", "your", "favourite"}},
     {{"What", "your", "favourite", "subject", "is"}}},
    {"three orders with spaces around the bars",
     "We help her every morning in the garden. | We help her in the garden every morning. | "
     "Every morning we help her in the garden.\n",
     {{"We", "help", "her", "in", "the", "garden", "every", "morning"},
      {"every", "morning", "We", "help", "her", "in", "the", "garden"}},
     {{"We", "help", "her", "in", "every", "morning", "the", "garden"}}},
    {"another order of other words is refused", "We help her.|We help him.\n", {}, {}, "не из тех же слов"},
    {"another final mark is refused", "You are ten.|Are you ten?\n", {}, {}, "не из тех же слов"},
};

void PrintTo(const OrderRow &row, std::ostream *out)
{
    *out << row.what;
}

class SentenceOrders : public ::testing::TestWithParam<OrderRow> {};

TEST_P(SentenceOrders, AnyListedOrderIsRight)
{
    const OrderRow &row = GetParam();
    const auto read = readScrambledSentences(row.bytes, KeyName);
    ASSERT_EQ(read.ok(), !row.right.empty()) << (read ? "" : qPrintable(read.error()));
    if (!read) {
        EXPECT_TRUE(read.error().contains(QString::fromUtf8(row.message))) << qPrintable(read.error());
        // The refused rows have their fault on the first line; a row with it further down would
        // need its own number here.
        EXPECT_TRUE(read.error().contains(QStringLiteral("строка 1"))) << qPrintable(read.error());
        return;
    }
    const ScrambledSentence &sentence = read.value().sentences.front();
    for (const QStringList &words : row.right)
        EXPECT_TRUE(sentence.isRightOrder(words)) << qPrintable(words.join(u' '));
    for (const QStringList &words : row.wrong)
        EXPECT_FALSE(sentence.isRightOrder(words)) << qPrintable(words.join(u' '));
    // The shown sentence is the first order alone: the bytes up to the first bar, then up to the
    // first tab, without outer spaces or the line break.
    EXPECT_EQ(sentence.sentence(), QString::fromUtf8(row.bytes).section(u'|', 0, 0).section(u'\t', 0, 0).trimmed());
}

INSTANTIATE_TEST_SUITE_P(Rows, SentenceOrders, ::testing::ValuesIn(OrderRows));

} // namespace
