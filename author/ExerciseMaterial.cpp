/*
 * Sorts each exercise kind into a class of material, and from that class tells which of its files
 * hold speech and what is wrong with them. The kind numbers are interpreted in materialOf, with
 * one further test for kind 9 in materialFaults. The checks share one list of faults and append to
 * it, so a single run can report many lines and both files. A file is first parsed whole by its
 * reader; only when that succeeds are the sounds and pictures it names looked up.
 */
#include "ExerciseMaterial.h"

#include "ChoiceQuestions.h"
#include "GapText.h"
#include "Instruction.h"
#include "MaterialFile.h"
#include "MaterialText.h"
#include "PassThreshold.h"
#include "PhraseText.h"
#include "RecordingTakes.h"
#include "ScrambledSentences.h"
#include "TranslationExercise.h"
#include "Vocabulary.h"
#include "VocabularyMarks.h"

#include <optional>
#include <type_traits>

namespace {

// Kinds share a value when their files are checked alike. Text, SpokenText and OwnText all hold
// phrases, but differ in whether each phrase must have a sound and whether the file may be left
// out.
enum class Material {
    Instruction,
    Text,
    SpokenText,   // every phrase with its sound: the model the pupil answers
    OwnText,      // the text of an exercise on the pupil's recording; may be left out (kind 9)
    Vocabulary,
    SpokenWords,  // every word with its sound: the model the pupil imitates
    GradedVocabulary,
    Translation,
    GapText,
    Sentences,
    Choice,
    PictureChoice,
    TextAndVocabulary,
};

// A number without a case of its own, 0 included, ends in the default and is asked for both a text
// and a vocabulary. A new kind with other material therefore needs its own case here.
Material materialOf(std::uint8_t kind)
{
    switch (kind) {
    case 1: return Material::Instruction;
    case 2: case 3: case 4: return Material::Text;
    case 5: return Material::SpokenWords;
    case 6: return Material::Vocabulary;
    case 7: return Material::GradedVocabulary;
    case 8: case 10: case 12: return Material::SpokenText;
    case 9: case 11: case 13: return Material::OwnText;
    case 14: return Material::Translation;
    case 15: return Material::GapText;
    case 16: case 17: case 20: case 21: return Material::Sentences;
    case 18: return Material::Choice;
    case 19: return Material::PictureChoice;
    default: return Material::TextAndVocabulary;
    }
}

// `field` counts from 0 and the message from 1: field 1, the key of a translation, is told as
// place 2.
QString unnamed(int field, const QString &what)
{
    return QStringLiteral("Не указан файл %1 (поле \"files\", место %2).").arg(what).arg(field + 1);
}

// The exercises that record the pupil keep one take a line.
QString tooManyLines(const QString &file, std::size_t lines)
{
    return QStringLiteral("В файле «%1» %2 строк: в упражнении с записью ученика их может быть не больше %3.")
        .arg(file)
        .arg(lines)
        .arg(RecordedPhraseLimit);
}

// Serves phrases and word cards alike: soundOf picks the sound that must be there, and an item
// needs only a `line` besides. The limit on lines is tested here too, so it binds only the kinds
// whose sounds are required; a file with exactly RecordedPhraseLimit items passes.
template <typename Items, typename SoundOf>
void requireSounds(QStringList &faults, const QString &file, const Items &items, SoundOf soundOf)
{
    if (items.size() > static_cast<std::size_t>(RecordedPhraseLimit))
        faults << tooManyLines(file, items.size());
    for (const auto &item : items) {
        if (soundOf(item).isEmpty())
            faults << materialLineProblem(file, item.line, QStringLiteral("не указан звук: здесь он образец для ученика."));
    }
}

// Every sound and picture a file names is looked for, and each one missing is told: the
// readers of the exercises stop at the first.
void findSound(QStringList &faults, const QString &file, int line, const QString &name)
{
    // An empty name means the line gives no sound, which is no fault in itself; requireSounds
    // reports it for the kinds that need one.
    if (name.isEmpty())
        return;
    if (const auto sound = findMaterialSound(file, line, name); !sound)
        faults << sound.error();
}

void findPicture(QStringList &faults, const QString &file, int line, const QString &name)
{
    if (name.isEmpty())
        return;
    if (const auto picture = findMaterialPicture(file, line, name); !picture)
        faults << picture.error();
}

// The items of a material file as `read` takes them from its bytes.
template <typename Read>
auto itemsOf(QStringList &faults, const QString &file, Read read)
    -> std::optional<std::remove_cvref_t<decltype(read(QByteArray()).value())>>
{
    // An empty optional means that the fault is already in the list, so the callers just return. A
    // file that parses to no items still gives a value.
    const auto bytes = readMaterialFile(file);
    if (!bytes) {
        faults << bytes.error();
        return std::nullopt;
    }
    auto items = read(bytes.value());
    if (!items) {
        faults << items.error();
        return std::nullopt;
    }
    // The return type has const and reference stripped, so the caller owns the items after the
    // local result is gone.
    return std::move(items).value();
}

// One sound never gets two messages: an empty name is skipped by findSound and told by
// requireSounds, while a name without its file is told by findSound alone.
void checkText(QStringList &faults, const QString &file, bool soundsRequired)
{
    const auto phrases = itemsOf(faults, file, [&](const QByteArray &bytes) { return readPhraseText(bytes, file); });
    if (!phrases)
        return;
    for (const Phrase &phrase : *phrases) {
        findSound(faults, file, phrase.line, phrase.sound);
        // The sound of the translation stays optional even when soundsRequired is set:
        // requireSounds below tests only phrase.sound.
        findSound(faults, file, phrase.line, phrase.russianSound);
    }
    if (soundsRequired)
        requireSounds(faults, file, *phrases, [](const Phrase &phrase) { return phrase.sound; });
}

void checkVocabulary(QStringList &faults, const QString &file, bool soundsRequired)
{
    const auto cards = itemsOf(faults, file, [&](const QByteArray &bytes) { return readVocabulary(bytes, file); });
    if (!cards)
        return;
    for (const WordCard &card : *cards) {
        findSound(faults, file, card.line, card.sound);
        findPicture(faults, file, card.line, card.picture);
    }
    if (soundsRequired)
        requireSounds(faults, file, *cards, [](const WordCard &card) { return card.sound; });
}

void checkSentences(QStringList &faults, const QString &file)
{
    const auto exercise =
        itemsOf(faults, file, [&](const QByteArray &bytes) { return readScrambledSentences(bytes, file); });
    if (!exercise)
        return;
    for (const ScrambledSentence &sentence : exercise->sentences)
        findSound(faults, file, sentence.line, sentence.sound);
}

// `pictures` goes to the reader, which applies it while parsing. Here only the named pictures are
// looked up, each reported at the line of its option, not of its question.
void checkChoice(QStringList &faults, const QString &file, OptionPictures pictures)
{
    const auto exercise =
        itemsOf(faults, file, [&](const QByteArray &bytes) { return readChoiceQuestions(bytes, file, pictures); });
    if (!exercise)
        return;
    for (const ChoiceQuestion &question : exercise->questions) {
        for (const ChoiceOption &option : question.options)
            findPicture(faults, file, option.line, option.picture);
    }
}

// For formats where only the success of reading matters: the value is dropped, and a call adds at
// most one fault.
template <typename Read>
void checkWith(QStringList &faults, Read read)
{
    const auto outcome = read();
    if (!outcome)
        faults << outcome.error();
}

void checkTextAndVocabulary(QStringList &faults, const QString &text, const QString &vocabulary)
{
    checkText(faults, text, false);
    checkVocabulary(faults, vocabulary, false);
    // The checks above give back only faults, so both files are read again for their contents. If
    // either fails, the comparison is skipped without a further message.
    const auto phrases = readPhraseTextFile(text);
    const auto cards = readVocabularyFile(vocabulary);
    if (!phrases || !cards)
        return;
    QStringList words;
    for (const WordCard &card : cards.value())
        words << card.word;
    // A single marked phrase is enough. The fault below is reached when no phrase has a mark,
    // which includes a text without phrases.
    for (const Phrase &phrase : phrases.value()) {
        if (!markVocabulary(phrase.english, words).empty())
            return;
    }
    faults << QStringLiteral("В тексте «%1» нет ни одного слова из словаря «%2».").arg(text, vocabulary);
}

} // namespace

// Looks at the kind alone, not at an exercise's files, so a returned field may be empty in a given
// exercise, as kind 9 allows.
std::vector<SpokenFile> spokenFilesOf(std::uint8_t kind)
{
    switch (materialOf(kind)) {
    case Material::Text:
    case Material::SpokenText:
    case Material::OwnText: return {{0, SpeechFormat::Text}};
    case Material::Vocabulary:
    case Material::SpokenWords:
    case Material::GradedVocabulary: return {{0, SpeechFormat::Words}};
    case Material::Sentences: return {{0, SpeechFormat::Sentences}};
    case Material::TextAndVocabulary: return {{0, SpeechFormat::Text}, {1, SpeechFormat::Words}};
    default: return {};
    }
}

QStringList materialFaults(std::uint8_t kind, const QStringList &files)
{
    QStringList faults;
    const Material material = materialOf(kind);
    // Adds its fault as a side effect, so calling it is what reports a missing name.
    const auto named = [&](int field, const QString &what) {
        if (files.value(field).isEmpty()) {
            faults << unnamed(field, what);
            return false;
        }
        return true;
    };
    // QStringList::value gives an empty string past the end, so a list that is too short counts as
    // files not named.
    const QString first = files.value(0);
    const QString second = files.value(1);
    switch (material) {
    case Material::Instruction:
        if (named(0, QStringLiteral("инструкции")))
            checkWith(faults, [&] { return readInstructionFile(first); });
        break;
    case Material::Text:
    case Material::SpokenText:
        if (named(0, QStringLiteral("текста")))
            checkText(faults, first, material == Material::SpokenText);
        break;
    // With no first file, kind 9 passes without a fault, while kinds 11 and 13 are told that the
    // text is missing.
    case Material::OwnText:
        // Kind 9 may show the text its recording follows instead of one of its own.
        if (kind == 9 ? !first.isEmpty() : named(0, QStringLiteral("текста")))
            checkText(faults, first, false);
        break;
    case Material::Vocabulary:
    case Material::SpokenWords:
        if (named(0, QStringLiteral("словаря")))
            checkVocabulary(faults, first, material == Material::SpokenWords);
        break;
    case Material::GradedVocabulary:
        if (named(0, QStringLiteral("словаря"))) {
            checkVocabulary(faults, first, false);
            // The pass threshold stands in the same file as the words, so the file is read a
            // second time for it. A failed read is not reported here because checkVocabulary has
            // already done so.
            if (const auto bytes = readMaterialFile(first))
                checkWith(faults, [&] { return readPassThreshold(bytes.value(), first); });
        }
        break;
    case Material::Translation:
        // The single & is deliberate: it evaluates both calls, so with both names empty the author
        // is told of places 1 and 2 together. With && the second would stay hidden until the first
        // was mended. The other kinds with two files do the same.
        if (named(0, QStringLiteral("предложений")) & named(1, QStringLiteral("ключа")))
            checkWith(faults, [&] { return readTranslationExerciseFiles(first, second); });
        break;
    case Material::GapText:
        if (named(0, QStringLiteral("текста с пропусками")) & named(1, QStringLiteral("ответов")))
            checkWith(faults, [&] { return readGapTextFiles(first, second); });
        break;
    case Material::Sentences:
        if (named(0, QStringLiteral("предложений")))
            checkSentences(faults, first);
        break;
    case Material::Choice:
    case Material::PictureChoice:
        if (named(0, QStringLiteral("вопросов"))) {
            const auto pictures = material == Material::Choice ? OptionPictures::Allowed : OptionPictures::Required;
            checkChoice(faults, first, pictures);
        }
        break;
    case Material::TextAndVocabulary:
        if (named(0, QStringLiteral("текста")) & named(1, QStringLiteral("словаря")))
            checkTextAndVocabulary(faults, first, second);
        break;
    }
    return faults;
}
