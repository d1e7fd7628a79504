// A pupil works through the sample course's reading and listening exercises with the real
// modules, by keys alone, as each exercise window opens: the results reach the progress
// file and survive the program's end.

#include "AudioServer.h"
#include "Dlg_OkCancel.h"
#include "ExerciseDriver.h"
#include "F_MainMirvellEng.h"
#include "ScriptedPupil.h"
#include "ShellParts.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "Sound.h"
#include "TemporaryCourse.h"
#include "UnattendedShell.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using KeyScript = ScriptedPupil::Script;

// Plays a pupil's keys into every exercise window as it opens, chosen by its title.
using Pupil = ScriptedPupil;

KeyScript keys(std::vector<int> sequence, const char *leaveBy = "ExerciseNext")
{
    return [sequence, leaveBy](QDialog *window) {
        for (int key : sequence)
            pressKey(window, key);
        ASSERT_TRUE(tabTo(window, QString::fromLatin1(leaveBy))) << qPrintable(window->windowTitle());
        pressKey(window, Qt::Key_Return);
    };
}

// The text by vocabulary: ↓ through the list of the text's words, every card opened once.
KeyScript openEveryWord(const char *leaveBy = "ExerciseNext")
{
    return [leaveBy](QDialog *window) {
        auto *words = window->findChild<QListWidget *>(QStringLiteral("TextWords"));
        ASSERT_NE(words, nullptr);
        while (words->currentRow() + 1 < words->count())
            pressKey(window, Qt::Key_Down);
        ASSERT_TRUE(tabTo(window, QString::fromLatin1(leaveBy))) << qPrintable(window->windowTitle());
        pressKey(window, Qt::Key_Return);
    };
}

// The exercises that record the pupil are left at once.
const KeyScript leave = [](QDialog *window) { pressKey(window, Qt::Key_Escape); };

} // namespace

TEST(SampleCourseByKeys, ThePupilsReadingAndListeningIsKeptInTheProgressFile)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/Progress.rep")));
    qunsetenv("MIRVELL_DRILL_SCRIPT");
    qputenv("MIRVELL_PUPIL", QByteArray("Иванов Петя"));
    // Disk 2 of the course in a drive.
    qputenv("MIRVELL_DRIVES", QStringLiteral("E=cdrom:%1").arg(course.filePath(QStringLiteral("Disk2"))).toUtf8());

    UnattendedShell shell;
    const std::vector<QString> &messages = shell.messages;
    QStringList heard;
    platform::ScopedBackend<std::function<void(const QString &)>> speaker(
        platform::soundPlayerBackend(), [&](const QString &path) { heard << QFileInfo(path).fileName(); });

    Pupil pupil({
        {"Как работать с курсом", keys({Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp})},
        {"Текст «My Family»: первое знакомство", keys({Qt::Key_Return, Qt::Key_Right, Qt::Key_Down, Qt::Key_End})},
        {"Произношение: межзубные звуки th", leave},
        {"Словарь урока: знакомство со словами",
         keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
               Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
               Qt::Key_Right, Qt::Key_Space})},
        {"Словарь урока: закрепление", leave},
        {"Текст «My Family»: чтение вслух", keys({Qt::Key_Down, Qt::Key_Space, Qt::Key_End})},
        {"Текст «My Family» с переводом", keys({Qt::Key_End})},
        {"Слова урока в тексте «My Family»", openEveryWord()},
        {"Скажи по-английски: семья", leave},
        {"Текст «Our House» с переводом", keys({Qt::Key_Return, Qt::Key_End})},
        {"Слова о доме в тексте «Our House»", openEveryWord()},
        {"Скажи по-английски: дом", leave},
        {"Текст «Lucy's School Day» с переводом", keys({Qt::Key_Return, Qt::Key_End})},
        // Twenty cards: → to the last one, then back to the menu.
        {"Слова раздела: школьный день", keys(std::vector<int>(19, Qt::Key_Right), "ExerciseMenu")},
        {"Прошедшее время: как рассказать о поездке", keys({Qt::Key_PageDown})},
        {"Текст «A Trip to the Sea» с переводом", keys({Qt::Key_Return, Qt::Key_End})},
        {"Слова раздела в тексте «A Trip to the Sea»", openEveryWord("ExerciseMenu")},
    });
    qApp->installEventFilter(&pupil);
    const TDlgOkCancel dialog;
    {
        TFormMain form;
        const FormMainParts main(form);
        main.FormShow();
        ASSERT_FALSE(main.isEnding());
        main.ExecuteLesson(1, 1); // the instruction, the text, then the pronunciation, left
        main.ExecuteLesson(1, 4); // the cards, then the placeholder of exercise 5
        main.ExecuteLesson(2, 1); // the text read aloud, with its translation, by vocabulary, then exercise 4
        main.ExecuteLesson(2, 6); // the house's text with its translation, by vocabulary, then exercise 8
        main.ExecuteLesson(3, 1); // the school day's text with its translation, then its word cards
        main.ExecuteLesson(4, 1); // the past tense, the trip's text with its translation, by vocabulary, from disk 2
    } // the shutdown saves the report
    qApp->removeEventFilter(&pupil);
    qunsetenv("MIRVELL_PUPIL");
    qunsetenv("MIRVELL_DRIVES");
    EXPECT_TRUE(messages.empty()) << qPrintable(messages.front());
    EXPECT_EQ(pupil.windows().size(), 17) << qPrintable(pupil.windows().join(u'|'));
    // What the pupil heard came from the course's own sounds.
    for (const char *sound : {"text01.wav", "text02.wav", "dog.wav", "father.wav", "house01.wav", "kitchen.wav", "day01.wav", "sunday.wav",
                             "trip01.wav", "camera.wav"})
        EXPECT_TRUE(heard.contains(QString::fromLatin1(sound))) << sound << ": " << qPrintable(heard.join(u' '));

    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    struct Kept {
        std::int32_t section;
        std::int32_t exercise;
        const char *what;
    };
    for (const Kept &kept : {Kept{1, 1, "the instruction"}, Kept{1, 2, "the text"}, Kept{1, 4, "the word cards"},
                             Kept{2, 1, "the text read aloud"}, Kept{2, 2, "the text with its translation"},
                             Kept{2, 3, "the text by vocabulary"}, Kept{2, 6, "the house's text"},
                             Kept{2, 7, "the house by vocabulary"}, Kept{3, 1, "the school day's text"},
                             Kept{3, 2, "the school day's word cards"}, Kept{4, 1, "the past tense"},
                             Kept{4, 2, "the trip's text"}, Kept{4, 3, "the trip by vocabulary"}}) {
        TRecReport record;
        GetRepExec(&record, kept.section, kept.exercise);
        EXPECT_EQ(record.KindRes, KindResViewed) << kept.what;
    }
    ReadReport("");
}
