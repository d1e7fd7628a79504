// The forgiving reading of typed answers: what a pupil may write besides the key's own
// words, what still counts as wrong, and what the checked view is told about an answer.

#include "AnswerKey.h"
#include "CyrillicSlips.h"
#include "KeyPattern.h"
#include "WordVariants.h"

#include <gtest/gtest.h>

namespace {

// One typed answer judged against one key. The key is a list because a question may have several
// right answers: "the hound" passes because the second of "dog" and "hound" matches.
struct ReadingRow {
    const char *what;
    QStringList key;
    QString typed;
    bool right;
    // A row that leaves this out is read with neither the infinitive nor the article allowance,
    // which is how "to school" for "school" is expected to be wrong while "to love" for "love" is
    // right.
    KeyReading reading = {};
};

const ReadingRow ReadingRows[] = {
    // Cyrillic look-alikes in a Latin answer.
    {"a Russian о in a word", {"brother"}, "br\u043Eth\u0435r", true},
    {"Russian о and с in a sentence", {"I go to school."}, "I g\u043E to s\u0441hool.", true},
    {"a Russian capital А", {"A cat is here."}, "\u0410 cat is here.", true},
    {"Russian letters that look like nothing Latin stay wrong", {"sister"}, "sist\u0438r", false},
    {"a Russian key keeps its letters", {"сок"}, "СОК", true},
    // 's after a noun or a name.
    {"a noun's 's is is", {"My name is Anna."}, "My name's Anna.", true},
    {"a name's 's is is", {"Tom is a pupil."}, "Tom's a pupil.", true},
    {"a name's 's before got is has", {"Tom has got a dog."}, "Tom's got a dog.", true},
    {"a name's 's before a participle is has", {"Kate has visited us."}, "Kate's visited us.", true},
    {"a name's 's is no has before a noun", {"Kate has a dog."}, "Kate's a dog.", false},
    {"the possessive stays right", {"This is Tom's bag."}, "This is Tom's bag.", true},
    {"a written-out is for a key's possessive stays wrong", {"This is Tom's bag."}, "This is Tom is bag.", false},
    // "to" before a verb of a vocabulary.
    {"to before a vocabulary verb", {"love"}, "to love", true, {.infinitive = true}},
    {"a vocabulary verb without its key's to", {"to love"}, "love", true, {.infinitive = true}},
    {"to is no part of other answers", {"school"}, "to school", false},
    {"to is no part of a vocabulary noun", {"dog"}, "to dog", false, {.article = true}},
    // An article before a noun of a vocabulary.
    {"a before a vocabulary noun", {"dog"}, "a dog", true, {.article = true}},
    {"an before a vocabulary noun", {"apple"}, "An apple.", true, {.article = true}},
    {"the before a vocabulary noun", {"dog", "hound"}, "the hound", true, {.article = true}},
    {"an article with a look-alike letter", {"dog"}, "a d\u043Eg", true, {.article = true}},
    {"a vocabulary noun without an article", {"dog"}, "dog", true, {.article = true}},
    {"two articles stay wrong", {"dog"}, "the a dog", false, {.article = true}},
    {"a key's own article stays", {"a few"}, "few", false, {.article = true}},
    {"no article before a vocabulary verb", {"love"}, "a love", false, {.infinitive = true}},
    // Numbers.
    {"digits for a number word", {"I am eleven."}, "I am 11.", true},
    {"a number word for digits", {"I am 11."}, "I am eleven", true},
    {"twenty-one with a hyphen", {"21 pupils"}, "twenty-one pupils", true},
    {"twenty one without a hyphen", {"twenty-one pupils"}, "twenty one pupils", true},
    {"a hundred", {"100 books"}, "a hundred books", true},
    {"zero", {"0"}, "zero", true},
    {"another number stays wrong", {"I am eleven."}, "I am 12.", false},
    // British and American spelling, both ways.
    {"favorite for favourite", {"My favourite colour is grey."}, "My favorite color is gray.", true},
    {"favourite for favorite", {"My favorite subject is math."}, "My favourite subject is maths.", true},
    {"center for centre", {"the centre of the town"}, "the center of the town", true},
    {"soccer only where the key says so", {"I play football."}, "I play soccer.", false},
    // Guards.
    {"the school for school", {"school"}, "the school", false},
    {"a near miss stays wrong", {"visit"}, "viset", false},
    {"an empty answer", {"visit"}, "", false},
    {"one extra word", {"I like dogs."}, "I like big dogs.", false},
    {"lowercase i is right", {"I am ten."}, "i am ten", true},
    {"a name without its capital is right", {"Anna lives in Leeds."}, "anna lives in leeds", true},
};

// GoogleTest finds this through the type of its argument, so it must stay in the namespace of
// ReadingRow. Without it a failure would show the row as raw bytes instead of its description.
void PrintTo(const ReadingRow &row, std::ostream *out)
{
    *out << row.what;
}

class FairReading : public ::testing::TestWithParam<ReadingRow> {};

// Each row builds its own key, so no row depends on another. The expected value is a bool rather
// than a plain "accepts", which lets the same body check forgiven and refused answers.
TEST_P(FairReading, TypedAnswerAgainstItsKey)
{
    const ReadingRow &row = GetParam();
    // The typed text is added by hand because a failed comparison of two bools would print just
    // true and false.
    EXPECT_EQ(AnswerKey(row.key, row.reading).accepts(row.typed), row.right) << qPrintable(row.typed);
}

// No name generator is given, so the tests are numbered by their place in the table. A row put in
// the middle shifts the numbers after it, which matters to anyone filtering by number.
INSTANTIATE_TEST_SUITE_P(Rows, FairReading, ::testing::ValuesIn(ReadingRows));

// A pattern with the complete list it must expand to. An empty list stands for a refused pattern,
// so a row cannot describe a valid pattern that yields nothing.
struct PatternRow {
    const char *what;
    QString pattern;
    QStringList answers; // empty: the pattern is wrong
};

const PatternRow PatternRows[] = {
    {"plain text", "I have got a sister.", {"I have got a sister."}},
    {"an optional word", "I have (got) a sister.", {"I have got a sister.", "I have a sister."}},
    {"optional alternatives", "I go to (a|the) school", {"I go to a school", "I go to the school", "I go to school"}},
    {"required alternatives", "[My name is|I am] Anna.", {"My name is Anna.", "I am Anna."}},
    {"a contraction among alternatives", "My name [is|'s] Anna.", {"My name is Anna.", "My name's Anna."}},
    {"bare bars join the words they touch", "on Monday|Friday.", {"on Monday.", "on Friday."}},
    {"groups in groups", "I am [eleven|11] (years (old))", {"I am eleven years old", "I am eleven years", "I am eleven",
                                                          "I am 11 years old", "I am 11 years", "I am 11"}},
    {"groups multiply", "[a|b] [c|d]", {"a c", "a d", "b c", "b d"}},
    {"an unclosed bracket", "I (have got", {}},
    {"a stray closing bracket", "I have) got", {}},
    {"an empty choice", "I [|have] got", {}},
    {"mismatched brackets", "I (have] got", {}},
};

void PrintTo(const PatternRow &row, std::ostream *out)
{
    *out << row.what;
}

class KeyPatterns : public ::testing::TestWithParam<PatternRow> {};

TEST_P(KeyPatterns, ExpandToTheirAnswers)
{
    const PatternRow &row = GetParam();
    const KeyPatternAnswers expanded = expandKeyPattern(row.pattern);
    // The lists are compared item by item, so the same answers in another order fail too.
    EXPECT_EQ(expanded.answers, row.answers);
    // Holds the two halves of the result together: answers come with an empty problem, and no
    // answers come with a stated one.
    EXPECT_EQ(expanded.problem.isEmpty(), !row.answers.isEmpty()) << qPrintable(expanded.problem);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyPatterns, ::testing::ValuesIn(PatternRows));

// With a function call for each nested bracket, input this deep could use up the stack, so the
// expansion has to stop at its depth limit and report it as a problem.
TEST(KeyPatternLimit, DeepBracketsAreAProblemNotACrash)
{
    const KeyPatternAnswers deep = expandKeyPattern(QString(100000, u'(') + u'a' + QString(100000, u')'));
    EXPECT_TRUE(deep.answers.isEmpty());
    // Looks for the constant's current value in the message, so the limit can change without
    // touching this line, but the message must go on naming it.
    EXPECT_TRUE(deep.problem.contains(QString::number(KeyPatternDepthLimit))) << qPrintable(deep.problem);
    // Modest nesting must still work, so the depth limit cannot be lowered below this pattern. A
    // required group with a single choice simply yields that choice.
    EXPECT_EQ(expandKeyPattern(u"[[[[[[[[a]]]]]]]]").answers, QStringList({"a"}));
}

TEST(KeyPatternLimit, TooManyAnswersIsAProblemNotAHang)
{
    QString pattern;
    // Every group offers a, b or nothing, so twelve of them make 3^12 = 531,441 combinations from
    // a pattern of only 72 characters.
    for (int i = 0; i < 12; ++i)
        pattern += QStringLiteral("(a|b) ");
    const KeyPatternAnswers expanded = expandKeyPattern(pattern);
    // Over the limit the list has to be empty, not cut short: a partial key would count some right
    // answers as wrong.
    EXPECT_TRUE(expanded.answers.isEmpty());
    EXPECT_TRUE(expanded.problem.contains(QString::number(KeyPatternAnswersLimit))) << qPrintable(expanded.problem);
}

// Everything the checked view is told about one answer, as opposed to ReadingRow, which asks just
// for right or wrong.
struct CheckRow {
    const char *what;
    QStringList key;
    QString typed;
    bool right;
    // Set in these rows only for answers that are right: the capitals are remarked on, not counted
    // as a mistake. The small first word of "dogs can swim" gets no note, unlike "i" or "kate".
    bool capitalsNote;
    bool russianLayout;
    // True for one slip in one word that is long enough. The rows put the border between four and
    // five letters of the key's word: "hame" for "home" is no near miss, "flor" for "floor" is.
    // Two misspelt words are none either.
    bool nearMiss;
    // A dropped letter leaves nothing of its own to mark, so its neighbours are marked: "broher"
    // for "brother" gives "oh". At the end of a word there is one neighbour, so "year" for "years"
    // gives "r". A wrong word that is not close enough is marked whole.
    QStringList marked; // the marked stretches of the typed answer
    QString closestRight;
    KeyReading reading = {};
};

// The later rows check that a forgiven form is neither marked nor counted as a second mistake.
// With the article allowed, "a hedgehgo" has one misspelt word, so it is a near miss with "go"
// marked; without it, "a" and "hedgehgo" are both marked whole and the near miss is lost. In the
// look-alike row the Cyrillic letters of "brother" stand in the text as they are, so retyping that
// word in Latin would empty the test.
const CheckRow CheckRows[] = {
    {"a right answer", {"I am ten."}, "I am ten.", true, false, false, false, {}, "I am ten."},
    {"lowercase i gets the note", {"I am ten."}, "i am ten.", true, true, false, false, {}, "I am ten."},
    {"i'm gets the note", {"I'm ten."}, "i'm ten", true, true, false, false, {}, "I'm ten."},
    {"a small name gets the note", {"My sister is Kate."}, "my sister is kate", true, true, false, false, {},
     "My sister is Kate."},
    {"a small first word is no name", {"Dogs can swim."}, "dogs can swim", true, false, false, false, {}, "Dogs can swim."},
    {"a word on the Russian layout", {"sister"}, "\u044B\u0448\u044B\u0435\u0443\u043A", false, false, true, false, {},
     "sister"},
    {"a sentence on the Russian layout", {"I go to school."}, "Ш пщ ещ ысрщщд.", false, false, true, false, {},
     "I go to school."},
    {"a changed letter", {"We visit Granny."}, "We viset Granny.", false, false, false, true, {"e"}, "We visit Granny."},
    {"an added letter", {"brother"}, "broother", false, false, false, true, {"o"}, "brother"},
    {"two letters swapped", {"brother"}, "borther", false, false, false, true, {"or"}, "brother"},
    {"a dropped letter marks its neighbours", {"brother"}, "broher", false, false, false, true, {"oh"}, "brother"},
    {"a short word is no near miss", {"I go home."}, "I go hame.", false, false, false, false, {"hame"}, "I go home."},
    {"an extra word is marked whole", {"I like dogs."}, "I like big dogs.", false, false, false, false, {"big"},
     "I like dogs."},
    {"the closest of several right answers", {"I have got a sister.", "I have a sister."}, "I has a sister", false,
     false, false, false, {"has"}, "I have a sister."},
    {"two misspelt words are no near miss", {"My brother likes apples."}, "My brther likes aples.", false, false,
     false, false, {"rt", "pl"}, "My brother likes apples."},
    {"an empty answer is only wrong", {"visit"}, "", false, false, false, false, {}, "visit"},
    {"a dropped letter of a short word marks its neighbours", {"It is on the floor."}, "It is on the flor.", false,
     false, false, true, {"or"}, "It is on the floor."},
    {"a dropped letter inside a long word", {"I do my homework."}, "I do my homwork", false, false, false, true, {"mw"},
     "I do my homework."},
    // What the checking forgives is no mistake in a wrong answer either.
    {"a contraction beside a wrong word", {"I am going to school."}, "I'm go to school.", false, false, false, false,
     {"go"}, "I am going to school."},
    {"an apostrophe of another kind", {"It's my dog."}, "It’s my dg.", false, false, false, false, {"dg"},
     "It's my dog."},
    {"the other spelling beside a wrong word", {"My favourite colour is blue."}, "My favorite color is blu.", false,
     false, false, false, {"blu"}, "My favourite colour is blue."},
    {"a look-alike letter beside a wrong word", {"My brother is ten."}, "My brоthеr is tan.", false, false,
     false, false, {"tan"}, "My brother is ten."},
    {"a number as digits beside a wrong word", {"I am eleven years old."}, "I am 11 year old.", false, false, false,
     true, {"r"}, "I am eleven years old."},
    // The "to" or the article a vocabulary word may take is no mistake beside a misspelt word.
    {"an article beside a misspelt noun", {"hedgehog"}, "a hedgehgo", false, false, false, true, {"go"}, "hedgehog",
     {.article = true}},
    {"to beside a misspelt verb", {"remember"}, "to remembr", false, false, false, true, {"br"}, "remember",
     {.infinitive = true}},
    {"a key's own to is not doubled", {"to remember"}, "to remembr", false, false, false, true, {"br"},
     "to remember", {.infinitive = true}},
    {"an article where the key takes none is marked", {"hedgehog"}, "a hedgehgo", false, false, false, false,
     {"a", "hedgehgo"}, "hedgehog"},
    {"to before a noun is marked", {"hedgehog"}, "to hedgehgo", false, false, false, false, {"to", "hedgehgo"},
     "hedgehog", {.article = true}},
};

void PrintTo(const CheckRow &row, std::ostream *out)
{
    *out << row.what;
}

class CheckedAnswer : public ::testing::TestWithParam<CheckRow> {};

TEST_P(CheckedAnswer, TellsTheCheckedView)
{
    const CheckRow &row = GetParam();
    const AnswerCheck check = AnswerKey(row.key, row.reading).check(row.typed);
    EXPECT_EQ(check.right, row.right);
    EXPECT_EQ(check.capitalsNote, row.capitalsNote);
    EXPECT_EQ(check.russianLayout, row.russianLayout);
    EXPECT_EQ(check.nearMiss, row.nearMiss);
    QStringList marked;
    // The spans must count from the start of the typed text, not of a form already brought to the
    // key's spelling. In "My favorite color is blu." the marked word starts at 21; counted with
    // "favourite colour" it would start at 23 and run past the end, which sliced() does not allow.
    for (const TextSpan &span : check.marked)
        marked << row.typed.sliced(span.start, span.length);
    EXPECT_EQ(marked, row.marked);
    EXPECT_EQ(check.closestRight, row.closestRight);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckedAnswer, ::testing::ValuesIn(CheckRows));

// The conversion goes by the place of the key, not by sound: the keys of ы, ш, ы, е, у, к carry s,
// i, s, t, e, r.
TEST(RussianLayout, GivesTheKeysOfTheEnglishOne)
{
    EXPECT_EQ(asTypedOnEnglishLayout(u"\u044B\u0448\u044B\u0435\u0443\u043A"), QStringLiteral("sister"));
    // Capitals survive the conversion, and э gives the apostrophe, so letters lying on punctuation
    // keys are covered too.
    EXPECT_EQ(asTypedOnEnglishLayout(u"Ш вщтэе"), QStringLiteral("I don't"));
    // Digits, spaces and punctuation do not count against a Cyrillic text, but one Latin letter
    // does, and a text without letters is not Cyrillic at all.
    EXPECT_TRUE(isWhollyCyrillic(u"ышыеук 5!"));
    EXPECT_FALSE(isWhollyCyrillic(u"ышыеук s"));
    EXPECT_FALSE(isWhollyCyrillic(u"123"));
}

// Both the key's and the pupil's wording can be compared once they are in the same form: numbers
// as digits, spelling the British way.
TEST(WordForms, NumbersAndSpellingsMeetInOneForm)
{
    // The number stops at "and", so the result is 100 and 99, not 199.
    EXPECT_EQ(withOneFormOfWords(QStringLiteral("one hundred and ninety-nine colors.")),
              QStringLiteral("100 and 99 colours."));
    EXPECT_EQ(withOneFormOfWords(QStringLiteral("seventy seven")), QStringLiteral("77"));
    // Tens and units join across a space but not across a full stop, so numbers from two sentences
    // stay apart.
    EXPECT_EQ(withOneFormOfWords(QStringLiteral("seventy. seven")), QStringLiteral("70. 7"));
}

} // namespace
