// A course folder open in the editor: what it reads, writes, names and checks.

#include "CourseCheck.h"
#include "EditedCourse.h"
#include "ExerciseKinds.h"

#include "TemporaryCourse.h"

#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>

namespace {

// Works on a copy of the sample in a temporary folder, so the tests can save and overwrite files
// without touching the original.
EditedCourse openedSample(TemporaryCourse &course)
{
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    auto edited = EditedCourse::open(course.path());
    EXPECT_TRUE(edited.ok()) << (edited ? "" : qPrintable(edited.error()));
    return std::move(edited).value();
}

// What an author writes into each of a new exercise's files, by its material.
std::vector<std::vector<QStringList>> smallestMaterial(Material material)
{
    // Rows of cells as the files hold them: a phrase and its translation here, a word, its
    // transcription and its translation below. The cells for sounds are left out, so that saving
    // has to name them.
    const std::vector<QStringList> text{{"I have a cat.", "У меня есть кошка."}, {"It is black.", "Она чёрная."}};
    const std::vector<QStringList> words{
        {"cat", "kæt", "кошка"}, {"dog", "dɒɡ", "собака"}, {"fish", "fɪʃ", "рыба"}, {"bird", "bɜːd", "птица"}};
    // The outer list has one entry for each file, in the order in which the material's description
    // lists its files; the test below pairs them by that order alone. A new material needs a case
    // here with as many entries as the exercise has files of its own.
    switch (material) {
    case Material::Instruction: return {{{"Прочитайте текст и послушайте его."}}};
    case Material::Text:
    case Material::SpokenText:
    case Material::OwnRecordingText:
    case Material::OwnRecordingTextOrEarlier:
    case Material::Dictation: return {text};
    case Material::Vocabulary:
    case Material::SpokenWords:
    case Material::GradedVocabulary: return {words};
    case Material::Translation: return {{{"У меня есть кошка."}}, {{"I have (got) a cat."}}};
    case Material::GapText: return {{{"I ___ a cat."}}, {{"have|have got"}}};
    case Material::Sentences: return {{{"I have a black cat."}}};
    case Material::Choice: return {{{"?", "Who has a cat?"}, {"+", "I"}, {"-", "Tom"}}};
    // The two pictures named here have to exist for the course check, so the test draws them
    // itself.
    case Material::PictureChoice: return {{{"?", "Which is a cat?"}, {"+", "a cat", "cat.bmp"}, {"-", "a dog", "dog.bmp"}}};
    case Material::TextAndVocabulary: return {text, words};
    }
    // Reached by a value without a case. The empty list then fails the test's ASSERT_LT at the
    // first file.
    return {};
}

} // namespace

TEST(EditedCourse, TheSampleCourseOpenedAndSavedUnchangedStaysAsItWas)
{
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    // Taken before any material is read, so a write caused by mere reading would show up in the
    // comparison too.
    const auto before = course.filesBelow();
    // Every exercise's material read, as the editor reads it to show it.
    for (const SectionEntry &section : edited.course().sections) {
        for (const ExerciseEntry &exercise : section.exercises) {
            const MaterialDescription *description =
                exerciseMaterialDescription(static_cast<std::uint8_t>(exercise.kind), exercise.variant.toStdString());
            for (const MaterialFileRole &role : description->files) {
                // Not every role yields a path: some files are not named by the exercise itself,
                // and those are passed over.
                if (const auto path = edited.materialPath(exercise, role.field)) {
                    EXPECT_TRUE(edited.materialFile(path.value(), role.format).readOnly.isEmpty());
                }
            }
            EXPECT_TRUE(edited.materialFaults(exercise).empty()) << qPrintable(exercise.title);
        }
    }
    // Reading loads the files into the editor, but must not mark anything as changed.
    EXPECT_FALSE(edited.isModified());
    ASSERT_TRUE(edited.save(false).ok());
    EXPECT_EQ(course.filesBelow(), before);
}

// Takes the way of an author from start to end: adds an exercise of each kind and variant, fills
// its files, saves, supplies pictures and sounds, and has the course checked. A kind added to the
// tables is taken in without a change here, as long as smallestMaterial() knows its material.
TEST(EditedCourse, AnExerciseOfEveryKindBuiltSavedAndSpokenPassesTheCourseCheck)
{
    const QString speaker = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    ASSERT_FALSE(speaker.isEmpty()) << "espeak-ng is needed";
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    edited.course().sections.push_back({QStringLiteral("Раздел 5. Все виды"), {}});
    const int section = static_cast<int>(edited.course().sections.size()) - 1;
    struct Made {
        std::uint8_t kind;
        std::string variant;
    };
    // Plain kinds come first, in the order of their table, then the variants. The lookup of kind
    // 19 by its position further down relies on this order.
    std::vector<Made> made;
    for (const ExerciseKind &row : ExerciseKinds)
        made.push_back({row.kind, {}});
    for (const ExerciseVariant &variant : ExerciseVariants)
        made.push_back({variant.kind, std::string(variant.name)});
    for (const Made &kind : made) {
        const QString variant = QString::fromStdString(kind.variant);
        const ExerciseEntry exercise =
            edited.addExercise(section, kind.kind, variant, QStringLiteral("Вид %1 %2").arg(kind.kind).arg(variant));
        const MaterialDescription *description = exerciseMaterialDescription(kind.kind, kind.variant);
        const auto material = smallestMaterial(description->name);
        // Counts only the files that get a path, not the roles, so a role that is passed over uses
        // up no material.
        std::size_t file = 0;
        for (const MaterialFileRole &role : description->files) {
            const auto path = edited.materialPath(exercise, role.field);
            if (!path)
                continue; // named by the shell, from the earlier exercise
            // Stops the test before the index below runs past the end of the list.
            ASSERT_LT(file, material.size()) << kind.kind;
            edited.materialFile(path.value(), role.format).document.setItems(material[file++]);
            // The document is changed directly through a reference, so the course has to be told
            // that the file now differs from the disk.
            edited.materialChanged(path.value());
        }
    }
    // Comes before the pictures and sounds: saving creates the exercise folders, which
    // QImage::save() would not do, and gives the sounds their names.
    ASSERT_TRUE(edited.save(false).ok());
    for (const QString &picture : {QStringLiteral("cat.bmp"), QStringLiteral("dog.bmp")}) {
        QImage image(150, 104, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Index 18 holds kind 19 only while the table lists the kinds in their present order; the
        // assertion on the next line tells when that ends.
        const ExerciseEntry &choice = edited.course().sections.back().exercises.at(18); // kind 19
        ASSERT_EQ(choice.kind, 19);
        // The folder is kept with backslashes and a leading one, so a folder like "\Unit5\Food"
        // becomes "Disk1/Unit5/Food". The copy is needed because replace() works in place and the
        // entry is const.
        ASSERT_TRUE(image.save(course.filePath(QStringLiteral("Disk1") + QString(choice.folder).replace(u'\\', u'/') + u'/' + picture)));
    }

    const auto sounds = edited.missingSounds();
    EXPECT_FALSE(sounds.empty());
    for (const EditedCourse::SoundToMake &sound : sounds)
        ASSERT_TRUE(speakInto(speaker, {}, sound.utterance, sound.target).ok()) << qPrintable(sound.shownName);
    // Asked afresh after speaking: each sound must now be found under the very name that the
    // material gives it.
    EXPECT_TRUE(edited.missingSounds().empty());

    const CourseCheck check = checkCourse();
    QStringList faults;
    // Gathered into one list, so that a failure prints all the faults together and not just their
    // number.
    for (const CourseFault &fault : check.faults)
        faults << fault.what;
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    // 30 is the sample's own share of the exercises. The count also shows that the added ones were
    // reached: a check that skipped them would find no faults either.
    EXPECT_EQ(check.exercises, 30 + static_cast<int>(made.size()));
}

TEST(EditedCourse, SoundsAreNamedAfterTheirWordsAndNeverTwice)
{
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    edited.course().sections.push_back({QStringLiteral("Раздел 5"), {}});
    // The sample has four sections, so index 4 is the one just added. Kind 8 has the translations
    // spoken as well, kind 2 does not, which is the difference between the two files expected
    // below.
    const ExerciseEntry translation = edited.addExercise(4, 8, {}, QStringLiteral("Скажи по-английски"));
    const ExerciseEntry text = edited.addExercise(4, 2, {}, QStringLiteral("Текст"));
    // Takes the plain name in the first exercise's folder beforehand, so the phrases there must
    // start at "-2" and "-3". The second exercise has a folder of its own, where
    // "good-morning.wav" is still free.
    course.writeFile(QStringLiteral("Disk1/Unit5/Exercise1/good-morning.wav"), "a sound of the author's");
    const auto fill = [&](const ExerciseEntry &exercise) {
        const QString path = edited.materialPath(exercise, 0).value();
        // The first two phrases differ only in their punctuation and so lead to the same name,
        // which forces a number. The third brings its own sound, which must be kept. The
        // translation's sound is named after the English words with "-ru" added, as in
        // "hi-ru.wav".
        edited.materialFile(path, FormatName::PhraseText)
            .document.setItems({{"Good morning!", "Доброе утро!"}, {"Good morning.", "Доброе утро."}, {"Hi.", "Привет.", "mine.wav"}});
        edited.materialChanged(path);
        return path;
    };
    fill(translation);
    fill(text);
    // The names are given during the save: the rows filled in above have none, except for the
    // author's "mine.wav".
    ASSERT_TRUE(edited.save(false).ok());
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit5/Exercise1/text.txt")),
              "Good morning!\tДоброе утро!\tgood-morning-2.wav\tgood-morning-ru.wav\n"
              "Good morning.\tДоброе утро.\tgood-morning-3.wav\tgood-morning-ru-2.wav\n"
              "Hi.\tПривет.\tmine.wav\thi-ru.wav\n");
    // Only the exercise that says the translations to the pupil names their sounds.
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit5/Exercise2/text.txt")),
              "Good morning!\tДоброе утро!\tgood-morning.wav\n"
              "Good morning.\tДоброе утро.\tgood-morning-2.wav\n"
              "Hi.\tПривет.\tmine.wav\n");
}

TEST(EditedCourse, AFileChangedOnDiskSinceItWasReadIsWrittenOnlyWhenAllowed)
{
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    const ExerciseEntry &intro = edited.course().sections.at(0).exercises.at(0);
    const QString path = edited.materialPath(intro, 0).value();
    EditedCourse::MaterialFile &file = edited.materialFile(path, FormatName::Instruction);
    file.document.setItem(0, {QStringLiteral("Новый первый абзац.")});
    edited.materialChanged(path);
    // A second change, in the course file, shows that one file in conflict does not hold back the
    // others.
    edited.course().sections.at(0).title = QStringLiteral("Раздел 1. Знакомство");
    edited.courseChanged();

    // Written past the editor, after it has read the file and changed its own copy, so both sides
    // now differ from what was read.
    course.writeFile(QStringLiteral("Disk1/Unit1/Intro/instruction.txt"), "Changed by someone else.\n");
    EXPECT_EQ(edited.changedOnDisk(), QStringList{path});
    // Succeeds although the conflicting file is left out. That the work is not fully saved shows
    // in isModified(), which stays true, and in changedOnDisk(), not in the result.
    ASSERT_TRUE(edited.save(false).ok());
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit1/Intro/instruction.txt")), "Changed by someone else.\n");
    EXPECT_TRUE(course.readFile(QStringLiteral("InitDB.inr")).contains("Раздел 1. Знакомство"));
    EXPECT_TRUE(edited.isModified());
    // With true the editor's text replaces the other one, and nothing is left to save.
    ASSERT_TRUE(edited.save(true).ok());
    EXPECT_TRUE(course.readFile(QStringLiteral("Disk1/Unit1/Intro/instruction.txt")).contains("Новый первый абзац."));
    EXPECT_FALSE(edited.isModified());
}

// A key line left empty would be no line of the key at all, and every later answer would
// answer the sentence before its own: the key waits until the line is written.
TEST(EditedCourse, AFileWithAnItemLeftEmptyIsNotWrittenAndTheCheckTellsTheItem)
{
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    edited.course().sections.push_back({QStringLiteral("Раздел 5"), {}});
    const ExerciseEntry translation = edited.addExercise(4, 14, {}, QStringLiteral("Переведите"));
    // Field 0 of this kind is the file of sentences, field 1 the key; line n of the key answers
    // line n of the sentences.
    const QString sentences = edited.materialPath(translation, 0).value();
    const QString key = edited.materialPath(translation, 1).value();
    edited.materialFile(sentences, FormatName::TranslationSentences).document.setItems({{"Я дома."}, {"Он в школе."}, {"Мы тут."}});
    // The middle item is empty, between two filled ones: written out as it is, "We are here."
    // would end up as the answer to the second sentence.
    edited.materialFile(key, FormatName::Key).document.setItems({{"I am at home."}, {}, {"We are here."}});
    edited.materialChanged(sentences);
    edited.materialChanged(key);

    const MaterialFaults faults = edited.materialFaults(translation);
    ASSERT_EQ(faults.size(), 1u) << qPrintable(faults.messages().join(u'\n'));
    EXPECT_EQ(faults.all().front().line, 2);
    EXPECT_TRUE(faults.all().front().file.endsWith(QStringLiteral("key.txt")));

    const auto saved = edited.save(false);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), QStringLiteral("Файл «%1» не сохранён: его строка 2 пуста. Заполните её или удалите.").arg(key));
    EXPECT_FALSE(QFileInfo::exists(course.filePath(QStringLiteral("Disk1/Unit5/Exercise1/key.txt"))));
    // The save is not all or nothing: the sentences are written though the key is refused, and the
    // course stays modified because of the key.
    EXPECT_TRUE(QFileInfo::exists(course.filePath(QStringLiteral("Disk1/Unit5/Exercise1/sentences.txt"))));
    EXPECT_TRUE(edited.isModified());

    // The refused key is still waiting to be written, so filling the gap is enough for the next
    // save to take it.
    edited.materialFile(key, FormatName::Key).document.setItem(1, {"He is at school."});
    ASSERT_TRUE(edited.save(false).ok());
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit5/Exercise1/key.txt")), "I am at home.\nHe is at school.\nWe are here.\n");
}

// A vocabulary's second exercise takes the first one's words, and an exercise on the pupil's
// recording the text it was recorded from: one file for both, as the sample course keeps them.
TEST(EditedCourse, AnExerciseMayShareTheMaterialOfAnEarlierOneOfItsSection)
{
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    edited.course().sections.push_back({QStringLiteral("Раздел 5"), {}});
    const ExerciseEntry cards = edited.addExercise(4, 6, {}, QStringLiteral("Карточки"));
    // The last argument is the index, from 0, of the exercise in the same section whose material
    // is to be shared: 0 means the cards.
    const ExerciseEntry quiz = edited.addExercise(4, 7, {}, QStringLiteral("Закрепление"), 0);
    EXPECT_EQ(quiz.folder, cards.folder);
    EXPECT_EQ(quiz.files, cards.files);

    const ExerciseEntry spoken = edited.addExercise(4, 8, {}, QStringLiteral("Скажи по-английски"));
    for (const std::uint8_t listening : {std::uint8_t{9}, std::uint8_t{11}, std::uint8_t{13}}) {
        // Index 2 is the spoken exercise, the third of the section. The reference stored for it
        // counts from 1, hence the 3 expected below. New exercises go to the end, so the index
        // stays right through the loop.
        const ExerciseEntry own = edited.addExercise(4, listening, {}, QStringLiteral("Послушай себя"), 2);
        EXPECT_EQ(own.reference, 3) << int{listening};
        EXPECT_EQ(own.folder, spoken.folder) << int{listening};
        // Compares the first file alone, the text that both exercises use.
        EXPECT_EQ(own.files.value(0), spoken.files.value(0)) << int{listening};
    }
    // Material of another kind is not shared: a translation gets files of its own.
    const ExerciseEntry translation = edited.addExercise(4, 14, {}, QStringLiteral("Перевод"), 0);
    EXPECT_NE(translation.folder, cards.folder);
    EXPECT_FALSE(EditedCourse::canShareMaterial(cards, 14, {}));
    EXPECT_TRUE(EditedCourse::canShareMaterial(spoken, 2, {}));
    // The variant decides as well as the kind: a plain 14 needs sentences and a key, but as a
    // dictation it takes a text, which the spoken exercise has.
    EXPECT_TRUE(EditedCourse::canShareMaterial(spoken, 14, QStringLiteral("dictation")));
}

// Before the first save a spoken text has no sounds yet: faults of the check, but none of the
// author's, as saving makes them. A sound the author named that is missing is one.
TEST(EditedCourse, ASoundThatSavingMakesIsToldApartFromTheAuthorsFaults)
{
    TemporaryCourse course;
    EditedCourse edited = openedSample(course);
    edited.course().sections.push_back({QStringLiteral("Раздел 5"), {}});
    const ExerciseEntry spoken = edited.addExercise(4, 8, {}, QStringLiteral("Скажи по-английски"));
    const QString text = edited.materialPath(spoken, 0).value();
    edited.materialFile(text, FormatName::PhraseText).document.setItems({{"Hello.", "Привет."}, {"Bye.", "Пока.", "x.ogg"}});
    edited.materialChanged(text);
    const MaterialFaults faults = edited.materialFaults(spoken);
    // Runs parallel to the list of faults: entry n tells whether saving would mend fault n.
    std::vector<bool> toMake;
    for (const MaterialFault &fault : faults.all())
        toMake.push_back(edited.isSoundToMake(fault));
    // Line 1's model is made on save; line 2 names a sound that is no WAV.
    ASSERT_EQ(faults.size(), 2u) << qPrintable(faults.messages().join(u'\n'));
    EXPECT_EQ(toMake, (std::vector<bool>{false, true}));
    EXPECT_TRUE(faults.all()[0].message.contains(QStringLiteral("звук «x.ogg» должен быть файлом .wav")));
    EXPECT_TRUE(faults.all()[1].message.contains(QStringLiteral("нет звука-образца")));
}
