// A pupil works through the sample course's travel section: its note on the past tense, its
// text and the text's words first, then the real graded modules, answering through their
// widgets by keys: every answer right in one exercise, some wrong in the others. The marks the
// modules gave reach the progress file, and the section's mark is their mean as the shell
// rounds it.

#include "BtnImgItList.h"
#include "ChoiceQuestions.h"
#include "Dlg_OkCancel.h"
#include "ExerciseDriver.h"
#include "F_MainMirvellEng.h"
#include "GradedDriving.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "ScrambledSentences.h"
#include "ScriptedPupil.h"
#include "ShellParts.h"
#include "Sound.h"
#include "AudioServer.h"
#include "TemporaryCourse.h"
#include "UnattendedShell.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

using Answers = ScriptedPupil::Script;

// Answers every exercise window as it opens, chosen by its title, keeps the percentage
// each verdict named, and goes on with «Далее».
class Pupil : public ScriptedPupil {
public:
    using ScriptedPupil::ScriptedPupil;

    const std::map<QString, int> &verdicts() const { return m_verdicts; }

protected:
    void finish(QDialog *window, const QString &title) override
    {
        if (auto *verdict = window->findChild<QWidget *>(QStringLiteral("CheckVerdict")); verdict && verdict->isVisible())
            m_verdicts[title] = verdictPercentage(labelText(window, "CheckVerdict"));
        ASSERT_TRUE(tabTo(window, QStringLiteral("ExerciseNext"))) << qPrintable(title);
        pressKey(window, Qt::Key_Return);
    }

private:
    std::map<QString, int> m_verdicts;
};

template <typename Exercise, typename Read>
Exercise material(const TemporaryCourse &course, const char *file, Read read)
{
    const QString path = course.filePath(QString::fromLatin1(file));
    auto exercise = read(course.readFile(QString::fromLatin1(file)), path);
    EXPECT_TRUE(exercise.ok()) << (exercise ? "" : qPrintable(exercise.error()));
    return exercise ? std::move(exercise).value() : Exercise{};
}

QStringList rightOptions(const ChoiceQuestion &question, int leaveOut = 0)
{
    QStringList texts;
    for (const ChoiceOption &option : question.options) {
        if (option.right)
            texts << option.text;
    }
    return texts.mid(leaveOut);
}

// Marks the right options of each question, leaving out the first right option of the
// questions named in `halfWrong`.
Answers choose(const ChoiceExercise &exercise, std::vector<int> halfWrong = {})
{
    return [exercise, halfWrong](QDialog *window) {
        for (std::size_t i = 0; i < exercise.questions.size(); ++i) {
            const bool wrong = std::find(halfWrong.begin(), halfWrong.end(), static_cast<int>(i)) != halfWrong.end();
            EXPECT_EQ(labelText(window, "Question"), exercise.questions[i].text);
            markOptionsByKeys(window, rightOptions(exercise.questions[i], wrong ? 1 : 0));
            pressKey(window, Qt::Key_PageDown);
        }
        checkByKeys(window);
    };
}

// Lays out every sentence; the last one with its first two words the wrong way round.
Answers layOut(const SentenceExercise &exercise, bool lastWrong)
{
    return [exercise, lastWrong](QDialog *window) {
        for (std::size_t i = 0; i < exercise.sentences.size(); ++i) {
            QStringList order = exercise.sentences[i].words;
            if (lastWrong && i + 1 == exercise.sentences.size())
                order.swapItemsAt(0, 1);
            arrangeWordsByKeys(window, order);
            pressKey(window, Qt::Key_PageDown);
        }
        checkByKeys(window);
    };
}

Answers assemble(const SentenceExercise &exercise)
{
    return [exercise](QDialog *window) {
        for (const ScrambledSentence &sentence : exercise.sentences) {
            takeWordsByKeys(window, sentence.words);
            pressKey(window, Qt::Key_PageDown);
        }
        checkByKeys(window);
    };
}

} // namespace

TEST(SampleCourseGraded, TheSectionsMarkIsTheMeanOfTheMarksTheModulesGave)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/Progress.rep")));
    QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/Progress.bak")));
    qunsetenv("MIRVELL_DRILL_SCRIPT");
    qputenv("MIRVELL_PUPIL", QByteArray("Иванов Петя"));
    qputenv("MIRVELL_SHUFFLE_SEED", QByteArray("2024"));
    qputenv("MIRVELL_DRIVES", QStringLiteral("E=cdrom:%1").arg(course.filePath(QStringLiteral("Disk2"))).toUtf8());

    UnattendedShell shell;
    const std::vector<QString> &messages = shell.messages;
    platform::ScopedBackend<std::function<void(const QString &)>> speaker(platform::soundPlayerBackend(),
                                                                          [](const QString &) {});

    const auto readChoice = [](OptionPictures pictures) {
        return [pictures](const QByteArray &bytes, const QString &name) { return readChoiceQuestions(bytes, name, pictures); };
    };
    const auto questions = material<ChoiceExercise>(course, "Disk2/Unit4/Choice/choice.txt", readChoice(OptionPictures::Allowed));
    const auto pictures = material<ChoiceExercise>(course, "Disk2/Unit4/Choice/pictures.txt", readChoice(OptionPictures::Required));
    const auto readSentences = [](const QByteArray &bytes, const QString &name) { return readScrambledSentences(bytes, name); };
    const auto order = material<SentenceExercise>(course, "Disk2/Unit4/Order/order.txt", readSentences);
    const auto story = material<SentenceExercise>(course, "Disk2/Unit4/Story/story.txt", readSentences);
    ASSERT_EQ(pictures.questions.size(), 4u);
    ASSERT_EQ(order.sentences.size(), 6u);

    Pupil pupil({
        // The note on the past tense, then the text read to its last phrase: both viewed.
        {"Прошедшее время: как рассказать о поездке", [](QDialog *window) { pressKey(window, Qt::Key_PageDown); }},
        {"Текст «A Trip to the Sea» с переводом", [](QDialog *window) { pressKey(window, Qt::Key_End); }},
        {"Слова раздела в тексте «A Trip to the Sea»",
         [](QDialog *window) {
             // Every word opened, one after another: the text's words are then viewed.
             auto *words = window->findChild<QListWidget *>(QStringLiteral("TextWords"));
             ASSERT_NE(words, nullptr);
             while (words->currentRow() + 1 < words->count())
                 pressKey(window, Qt::Key_Down);
         }},
        {"Выберите верные ответы", choose(questions)},
        {"Выберите подходящие картинки", choose(pictures, {1})},
        {"Расставьте слова: лето у бабушки", layOut(order, true)},
        {"Составьте рассказ о путешествии", assemble(story)},
    });
    qApp->installEventFilter(&pupil);
    const TDlgOkCancel dialog;
    QString sectionMark;
    {
        TFormMain form;
        const FormMainParts main(form);
        main.FormShow();
        ASSERT_FALSE(main.isEnding());
        main.ItemMainClick(main.ItemsMain[3]);
        main.ExecuteLesson(4, 1); // every exercise of the section, one after another
        sectionMark = main.ItemsMain[3]->mark();
    } // the shutdown saves the report
    qApp->removeEventFilter(&pupil);
    qunsetenv("MIRVELL_PUPIL");
    qunsetenv("MIRVELL_DRIVES");
    qunsetenv("MIRVELL_SHUFFLE_SEED");
    EXPECT_TRUE(messages.empty()) << qPrintable(messages.front());
    EXPECT_EQ(pupil.windows().size(), 7) << qPrintable(pupil.windows().join(u'|'));

    // What each module showed the pupil: all right, one question of four half answered,
    // one sentence of six wrong, all right.
    const std::map<QString, int> expected{
        {"Выберите верные ответы", 100},
        {"Выберите подходящие картинки", 75},
        {"Расставьте слова: лето у бабушки", 83},
        {"Составьте рассказ о путешествии", 100},
    };
    EXPECT_EQ(pupil.verdicts(), expected);

    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    // The progress file holds the marks the modules showed, and the section's mark is
    // their mean: (100 + 75 + 83 + 100) / 4 = 89.5, which goes to the even 90.
    const std::pair<std::int32_t, QString> graded[] = {
        {4, "Выберите верные ответы"},
        {5, "Выберите подходящие картинки"},
        {6, "Расставьте слова: лето у бабушки"},
        {7, "Составьте рассказ о путешествии"},
    };
    TRecReport record;
    int sum = 0;
    for (const auto &[exercise, title] : graded) {
        GetRepExec(&record, 4, exercise);
        EXPECT_EQ(record.KindRes, KindResPercentPassed) << qPrintable(title);
        EXPECT_EQ(record.MarkRes, expected.at(title)) << qPrintable(title);
        sum += record.MarkRes;
    }
    for (const std::int32_t viewed : {1, 2, 3}) { // the note, the text, then its words
        GetRepExec(&record, 4, viewed);
        EXPECT_EQ(record.KindRes, KindResViewed) << viewed;
    }
    const auto mean = static_cast<std::int32_t>(std::nearbyint(sum / 4.0));
    EXPECT_EQ(mean, 90);
    GetRepExec(&record, 4, 0);
    EXPECT_EQ(record.KindRes, KindResPercentPassed);
    EXPECT_EQ(record.MarkRes, mean);
    EXPECT_EQ(sectionMark, QStringLiteral("90%"));
    ReadReport("");
}
