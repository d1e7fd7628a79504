// mirvell-course check warns about each word of the speaking exercises whose pronunciation
// the recogniser had to guess; the sample course says "maths", which the model lacks.

#include "GuessedWordsCheck.h"
#include "TemporaryCourse.h"

#include <gtest/gtest.h>

TEST(GuessedWordsCheck, WarnsAboutWordsNeitherTheModelNorTheCourseKnows)
{
    const QString phrases = QStringLiteral("Disk1/Unit2/Translate/phrases.txt");
    const struct {
        const char *name;
        QByteArray pronunciation; // beside phrases.txt; none when empty
        QByteArray addedLine;     // at the end of phrases.txt
        QStringList warned;       // the words
    } cases[] = {
        {"the sample as it is", {}, {}, {QStringLiteral("maths")}},
        {"the word in espeak-ng's phonemes", "maths\t[[m'aTs]]\n", {}, {}},
        {"the word respelt", "# how to say it\nmaths\tmathz\n", {}, {}},
        {"a phrase said word by word", "teaches maths\tteaches [[m'aTs]]\n", {}, {}},
        {"two new words, each once", {}, "Zibbly zibbly wug.\tЗиббли.\tz.wav\tz-ru.wav\n",
         {QStringLiteral("maths"), QStringLiteral("zibbly"), QStringLiteral("wug")}},
    };
    for (const auto &row : cases) {
        TemporaryCourse course;
        course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
        if (!row.pronunciation.isEmpty())
            course.writeFile(QStringLiteral("Disk1/Unit2/Translate/pronunciation.txt"), row.pronunciation);
        if (!row.addedLine.isEmpty())
            course.writeFile(phrases, course.readFile(phrases) + row.addedLine);
        std::vector<CourseFault> warnings;
        checkGuessedWords(warnings);
        QStringList warned;
        for (const CourseFault &warning : warnings) {
            EXPECT_EQ(warning.file, QStringLiteral("Disk1\\Unit2\\Translate\\phrases.txt")) << row.name;
            EXPECT_EQ(warning.section, 2) << row.name;
            const qsizetype open = warning.what.indexOf(u'«', warning.what.indexOf(QStringLiteral("слова")));
            warned.push_back(warning.what.mid(open + 1, warning.what.indexOf(u'»', open) - open - 1));
        }
        EXPECT_EQ(warned, row.warned) << row.name;
    }
}
