// The recogniser on takes of the corpus that the build speaks with espeak-ng: a take per
// row, heard against the phrases of its exercise, and the answer expected. The benchmark
// (bench/voice) measures the same over the whole corpus.

#include "Recogniser.h"
#include "PhraseWords.h"
#include "Resampling.h"
#include "SphinxRecogniser.h"
#include "VoiceCorpus.h"

#include <QFutureSynchronizer>

#include <gtest/gtest.h>

namespace {

// Stands in for an empty answer when comparing, and equals the -1 that the corpus gives a take
// matching none of its phrases.
constexpr int NotRecognised = -1;

// The corpus is read once for all tests of the fixture and only read from afterwards, while each
// test asks for the recogniser anew.
class RecognitionTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The build defines the macro as a string literal naming the corpus folder; QStringLiteral
        // accepts nothing else.
        auto read = VoiceCorpus::read(QStringLiteral(MIRVELL_VOICE_CORPUS));
        ASSERT_TRUE(read.ok()) << qPrintable(read.error());
        s_corpus = new VoiceCorpus(std::move(read).value());
    }
    static void TearDownTestSuite()
    {
        delete s_corpus;
        s_corpus = nullptr;
    }

    void SetUp() override
    {
        m_recogniser = installedRecogniser();
        // A fatal failure in SetUp keeps the test's body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_TRUE(m_recogniser) << "the English model (pocketsphinx-en-us) is not installed";
    }

    // The corpus's take of `set` saying `text` (for silence and noise: lasting `text`
    // seconds) in `voice` with noise `noise`.
    static const CorpusTake &corpusTake(const char *set, const char *kind, const QString &text, const char *voice,
                                        int noise = -1)
    {
        // Returns the first take that fits. A negative noise fits every level, which is enough
        // where set, kind, text and voice already single out one take.
        for (const CorpusTake &take : s_corpus->takes()) {
            if (take.set == QLatin1String(set) && take.kind == QLatin1String(kind) && take.text == text
                && take.voice == QLatin1String(voice) && (noise < 0 || take.noise == noise))
                return take;
        }
        // The function returns a value, so a fatal ASSERT cannot be used here. The failure is
        // recorded and an empty take handed back, static so that the reference stays valid.
        ADD_FAILURE() << "no take of \"" << qPrintable(text) << "\" in " << voice << " in the corpus";
        static const CorpusTake none;
        return none;
    }

    static ExercisePhrases phrasesOf(const CorpusTake &take) { return {s_corpus->phrases(take.set)}; }

    static VoiceCorpus *s_corpus;
    std::shared_ptr<const Recogniser> m_recogniser;
};

VoiceCorpus *RecognitionTable::s_corpus = nullptr;

} // namespace

TEST_F(RecognitionTable, HearsThePhraseSaidAndNothingElse)
{
    // The expected number counts from 0 within the exercise, so 5 is the sixth phrase; putting a
    // phrase in front of it in the course's file shifts it.
    const struct {
        const char *name;
        const char *set;
        const char *kind;
        QString text;
        const char *voice;
        int expected;
    } cases[] = {
        {"British voice", "classroom.txt", "phrase", QStringLiteral("Close the window, please."), "en-gb-175", 5},
        {"American woman's voice, slow", "phrases.txt", "phrase", QStringLiteral("My mother is a doctor."), "en-us-f3-140", 1},
        {"a word the model's dictionary lacks", "phrases.txt", "phrase", QStringLiteral("My father teaches maths."), "en-m3-175", 2},
        {"the longest phrase", "house.txt", "phrase", QStringLiteral("There is a garden behind the house."), "en-gb-f4-140", 5},
        {"three words among single words", "sounds.txt", "phrase", QStringLiteral("with my brother"), "en-us-f3-175", 12},
        {"another sentence, one word away", "classroom.txt", "near", QStringLiteral("Close the door, please."), "en-us-160", NotRecognised},
        {"another sentence, two words away", "house.txt", "near", QStringLiteral("We live in a big house."), "en-gb-f4-150", NotRecognised},
        {"another sentence altogether", "classroom.txt", "near", QStringLiteral("Where is the station?"), "en-us-160", NotRecognised},
        {"the translation said in Russian", "classroom.txt", "russian", QStringLiteral("Закройте, пожалуйста, окно."), "ru-160", NotRecognised},
        {"silence", "phrases.txt", "silence", QStringLiteral("2"), "", NotRecognised},
        {"loud noise", "classroom.txt", "noise", QStringLiteral("3"), "", NotRecognised},
    };
    for (const auto &row : cases) {
        // The row does not name the noise, since the corpus fixes it. "My father teaches maths."
        // is phrase 2 in voice 5 of the generator's list: (2 + 5) % 3 = 1, low noise. The garden
        // sentence, phrase 5 in voice 6, gets (5 + 6) % 3 = 2, high noise.
        const CorpusTake &take = corpusTake(row.set, row.kind, row.text, row.voice);
        const Hearing hearing = m_recogniser->hear(s_corpus->take(take), phrasesOf(take));
        EXPECT_EQ(hearing.phrase.value_or(NotRecognised), row.expected)
            << row.name << ": heard \"" << qPrintable(hearing.words.join(u' ')) << "\"";
        // A refusal must be complete: neither the words of a near miss nor a remainder of sureness
        // may come with it.
        if (row.expected == NotRecognised) {
            EXPECT_TRUE(hearing.words.isEmpty()) << row.name;
            EXPECT_EQ(hearing.sureness, 0.0) << row.name;
        } else {
            // The words come back as phraseWords makes them, lower case and without punctuation,
            // not as the course writes the phrase.
            EXPECT_EQ(hearing.words, phraseWords(s_corpus->phrases(take.set)[row.expected])) << row.name;
            EXPECT_GT(hearing.sureness, 0.0) << row.name;
            EXPECT_LE(hearing.sureness, 1.0) << row.name;
        }
    }
}

TEST_F(RecognitionTable, HearsATakeAtAnyRecordersRate)
{
    const CorpusTake &entry = corpusTake("house.txt", "phrase", QStringLiteral("My room is upstairs."), "en-gb-140");
    const SpokenTake spoken = s_corpus->take(entry);
    for (const int rate : {16000, 44100, 48000}) {
        // Each rate is made from the original take, not from the one before, so losses from
        // resampling do not add up.
        const SpokenTake recorded{samplesAtRate(spoken, rate), rate};
        EXPECT_EQ(m_recogniser->hear(recorded, phrasesOf(entry)).phrase, std::optional<int>(3)) << rate << " Hz";
    }
}

TEST_F(RecognitionTable, AnswersNothingWhenThereIsNothingToHear)
{
    const CorpusTake &entry = corpusTake("classroom.txt", "phrase", QStringLiteral("Listen and repeat."), "en-us-f3-175");
    const SpokenTake take = s_corpus->take(entry);
    // The click is 441 equal samples at 44100 Hz, a hundredth of a second. The last two rows use
    // real speech, so only their phrase lists can be the reason for no answer.
    const struct {
        const char *name;
        SpokenTake take;
        ExercisePhrases phrases;
    } cases[] = {
        {"an empty take", SpokenTake{{}, 44100}, phrasesOf(entry)},
        {"a take of a click", SpokenTake{std::vector<std::int16_t>(441, 20000), 44100}, phrasesOf(entry)},
        {"no phrases", take, ExercisePhrases{}},
        {"phrases of punctuation only", take, ExercisePhrases{{QStringLiteral("…"), QStringLiteral("?!")}}},
    };
    for (const auto &row : cases)
        EXPECT_FALSE(m_recogniser->hear(row.take, row.phrases).recognised()) << row.name;
}

TEST_F(RecognitionTable, HearsOnSeveralThreadsAtOnceAsOnOne)
{
    std::vector<const CorpusTake *> takes;
    for (const CorpusTake &take : s_corpus->takes()) {
        // One voice at one speed gives one take for each phrase of the exercise.
        if (take.set == u"classroom.txt" && take.voice == u"en-us-f3-140")
            takes.push_back(&take);
    }
    // Checked before the comparison, which would pass without comparing anything if no take were
    // found.
    ASSERT_EQ(takes.size(), 7u);
    std::vector<QFuture<Hearing>> heard;
    // All hearings are started before the first result is asked for, so that they can overlap on
    // the one shared recogniser.
    for (const CorpusTake *take : takes)
        heard.push_back(hearInBackground(m_recogniser, s_corpus->take(*take), phrasesOf(*take)));
    for (std::size_t i = 0; i < takes.size(); ++i) {
        // Heard on the test's own thread, possibly while background hearings are still at work;
        // result() then waits for the matching one.
        const Hearing alone = m_recogniser->hear(s_corpus->take(*takes[i]), phrasesOf(*takes[i]));
        const Hearing together = heard[i].result();
        EXPECT_EQ(together.phrase, alone.phrase) << qPrintable(takes[i]->text);
        EXPECT_EQ(together.words, alone.words) << qPrintable(takes[i]->text);
    }
}

TEST(Recogniser, IsAbsentWithoutItsModel)
{
    const QByteArray saved = qgetenv("MIRVELL_SPEECH_MODEL");
    qputenv("MIRVELL_SPEECH_MODEL", "/nonexistent/model");
    // Not a fatal check, so the variable is put back even when it fails.
    EXPECT_EQ(installedRecogniser(), nullptr);
    // qgetenv gives an empty value for an unset variable too, so an empty one is taken as unset.
    if (saved.isEmpty())
        qunsetenv("MIRVELL_SPEECH_MODEL");
    else
        qputenv("MIRVELL_SPEECH_MODEL", saved);
    // Passes only if the variable is looked at on each call and the earlier refusal is not
    // remembered.
    EXPECT_NE(installedRecogniser(), nullptr);
}
