/*
 * Reads the files an exercise names into one LoadedMaterial, or gathers their faults, as a
 * MaterialDescription directs. MaterialLoader::load goes through the file roles in order: it
 * resolves the path, gets the bytes from the given source or the disk, reads the settings from the
 * first field, and lets read choose the reader by format. The rules across lines and files come
 * last, when the parts are filled. Readers, lookups and rules share one fault list, and goOn
 * checks it to stop early when only the first fault is wanted.
 */
#include "LoadedMaterial.h"

#include "MaterialFile.h"
#include "MaterialText.h"
#include "VocabularyMarks.h"

#include <optional>

namespace {

// Columns of the formats whose files the loader looks for (MaterialFormat.cpp).
constexpr int PhraseSoundColumn = 2;
constexpr int PhraseTranslationSoundColumn = 3;
constexpr int WordSoundColumn = 3;
constexpr int WordPictureColumn = 4;
constexpr int SentenceSoundColumn = 2;
constexpr int OptionPictureColumn = 2;

// Reads one exercise's material, either to its first fault (a module about to show it) or
// through every fault (the author's check, the editor).
class MaterialLoader {
public:
    // First stops early and also demands the files that the shell should have named; Every goes on
    // and lets those be absent.
    enum class Faults { First, Every };

    MaterialLoader(const MaterialDescription &description, const QStringList &files, Faults wanted,
                   MaterialSource source)
        : m_description(description), m_files(files), m_wanted(wanted), m_source(std::move(source))
    {
    }

    void load();

    LoadedMaterial material;
    MaterialFaults faults;

private:
    bool goOn() const { return m_wanted == Faults::Every || faults.empty(); }
    void fileFault(const QString &file, const QString &message) { faults.add({file, 0, -1, message}); }

    QString pathOf(const MaterialFileRole &role);
    void read(const MaterialFileRole &role, const QString &path, const QByteArray &bytes);
    void readPair(const QString &firstPath, const QByteArray &first, const QString &keyPath, const QByteArray &key);
    QString sound(const QString &file, int line, int column, const QString &name, platform::WavInfo *info = nullptr);
    QString picture(const QString &file, int line, int column, const QString &name);
    void keepRules();

    // Held by reference: the description and the file list must outlive the loader.
    const MaterialDescription &m_description;
    const QStringList &m_files;
    Faults m_wanted;
    MaterialSource m_source;
    // A file whose items are matched with the key file that follows it.
    QString m_keyedPath;
    // Optional rather than merely empty, so that an empty file is still matched with its key,
    // while one that could not be read leaves the key file skipped.
    std::optional<QByteArray> m_keyed;
};

// The role's own field wins; an optional one left empty falls back. With field 0 and
// otherwiseField 4, an empty FileName1 gives the path in FileName5. QStringList::value returns an
// empty string for an index past the end, so a short list reads as files not named.
QString MaterialLoader::pathOf(const MaterialFileRole &role)
{
    const QString path = m_files.value(role.field);
    if (!path.isEmpty() || !role.optional)
        return path;
    return role.otherwiseField >= 0 ? m_files.value(role.otherwiseField) : QString();
}

void MaterialLoader::load()
{
    for (const MaterialFileRole &role : m_description.files) {
        if (!goOn())
            return;
        const QString path = pathOf(role);
        if (path.isEmpty()) {
            // A file the author may leave out for the shell to name must be there once the
            // module runs.
            const bool shellNamesIt = role.otherwiseField >= 0 && m_wanted == Faults::First;
            if (!role.optional || shellNamesIt)
                fileFault({}, QStringLiteral("Не указан файл %1 (поле \"files\", место %2).").arg(role.what).arg(role.field + 1));
            continue;
        }
        // An empty std::function tests false, and then the disk is read.
        auto bytes = m_source ? m_source(path) : readMaterialFile(path);
        if (!bytes) {
            fileFault(path, bytes.error());
            continue;
        }
        // role.field stays 0 even when the path came from otherwiseField, so the settings are read
        // from the fallback file too.
        if (role.field == 0)
            material.settings = readMaterialSettings(bytes.value(), path, m_description.settings, faults);
        read(role, path, bytes.value());
    }
    // With every fault wanted, the rules run even after failed files, on whatever parts were
    // filled.
    if (goOn())
        keepRules();
}

void MaterialLoader::read(const MaterialFileRole &role, const QString &path, const QByteArray &bytes)
{
    switch (role.format) {
    case FormatName::Instruction:
        material.instruction = readInstruction(bytes, path, faults);
        return;
    case FormatName::PhraseText: {
        std::vector<Phrase> phrases = readPhraseText(bytes, path, faults);
        for (Phrase &phrase : phrases) {
            phrase.soundPath = sound(path, phrase.line, PhraseSoundColumn, phrase.sound, &phrase.soundInfo);
            phrase.russianSoundPath = sound(path, phrase.line, PhraseTranslationSoundColumn, phrase.russianSound);
        }
        // The first text that has phrases is kept, together with its path, which keepRules names
        // in its fault.
        if (material.phrases.empty()) {
            material.phrases = std::move(phrases);
            material.phrasesFile = path;
        }
        return;
    }
    case FormatName::Vocabulary:
        material.words = readVocabulary(bytes, path, faults);
        for (WordCard &card : material.words) {
            card.soundPath = sound(path, card.line, WordSoundColumn, card.sound, &card.soundInfo);
            card.picturePath = picture(path, card.line, WordPictureColumn, card.picture);
        }
        return;
    case FormatName::TranslationSentences:
    case FormatName::GapText:
        // The text cannot be read alone: it waits here for its key, so the key's role must follow
        // it in the description.
        m_keyedPath = path;
        m_keyed = bytes;
        return;
    case FormatName::Key:
        if (m_keyed)
            readPair(m_keyedPath, *m_keyed, path, bytes);
        return;
    case FormatName::Sentences:
        material.sentences = readScrambledSentences(bytes, path, faults);
        for (ScrambledSentence &sentence : material.sentences.sentences)
            sentence.soundPath = sound(path, sentence.line, SentenceSoundColumn, sentence.sound, &sentence.soundInfo);
        return;
    case FormatName::ChoiceQuestions: {
        const auto pictures = m_description.rules.picturesRequired ? OptionPictures::Required : OptionPictures::Allowed;
        material.choice = readChoiceQuestions(bytes, path, pictures, faults);
        for (ChoiceQuestion &question : material.choice.questions) {
            for (ChoiceOption &option : question.options) {
                // A picture is looked up only where it will be shown; elsewhere naming one is
                // itself a fault.
                if (pictures == OptionPictures::Required)
                    option.picturePath = picture(path, option.line, OptionPictureColumn, option.picture);
                else if (!option.picture.isEmpty())
                    faults.atLine(path, option.line, OptionPictureColumn,
                                  QStringLiteral("в этом упражнении варианты — слова, рисунок «%1» не будет виден")
                                      .arg(option.picture));
            }
        }
        return;
    }
    }
}

void MaterialLoader::readPair(const QString &firstPath, const QByteArray &first, const QString &keyPath,
                              const QByteArray &key)
{
    // The first role's format decides the reader, so the keyed text must stand first in the
    // description.
    const FormatName keyed = m_description.files.front().format;
    if (keyed == FormatName::TranslationSentences)
        material.translation = readTranslationExercise(first, firstPath, key, keyPath, faults);
    else
        material.gapText = readGapText(first, firstPath, key, keyPath, faults);
}

// Returns the path on disk, or an empty string when there is none, and fills `info` only on
// success. An empty name is no fault here: soundOnEveryLine in keepRules decides whether a sound
// is due.
QString MaterialLoader::sound(const QString &file, int line, int column, const QString &name, platform::WavInfo *info)
{
    // A name that is no WAV was told by the reader already.
    if (name.isEmpty() || !name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) || !goOn())
        return {};
    auto found = findMaterialSound(file, line, name);
    if (!found) {
        faults.add({file, line, column, found.error()});
        return {};
    }
    if (info)
        *info = found.value().info;
    return found.value().hostPath;
}

QString MaterialLoader::picture(const QString &file, int line, int column, const QString &name)
{
    if (name.isEmpty() || !goOn())
        return {};
    auto found = findMaterialPicture(file, line, name);
    if (!found) {
        faults.add({file, line, column, found.error()});
        return {};
    }
    return std::move(found).value();
}

void MaterialLoader::keepRules()
{
    const MaterialRules &rules = m_description.rules;
    const MaterialFormat &format = materialFormat(m_description.files.front().format);
    const QString first = m_files.value(m_description.files.front().field);
    // The lines of the first file, with the sound each names (and a word, its name).
    struct Line {
        int number;
        QString sound;
        QString word;
    };
    // Phrases and words share this list, so the line limit and the sound rule suit a material that
    // has only one of them; the table of descriptions gives neither rule to TextAndVocabulary,
    // which has both.
    std::vector<Line> lines;
    for (const Phrase &phrase : material.phrases)
        lines.push_back({phrase.line, phrase.sound, {}});
    for (const WordCard &card : material.words)
        lines.push_back({card.line, card.sound, card.word});

    // A limit of 0 switches the rule off; with a limit of 30, 30 lines pass and 31 give one fault
    // for the whole file.
    if (rules.lineLimit > 0 && lines.size() > static_cast<std::size_t>(rules.lineLimit))
        fileFault(first, QStringLiteral("В файле «%1» больше %2 %3: в упражнении с записью ученика их может быть не больше %2.")
                             .arg(first)
                             .arg(rules.lineLimit)
                             .arg(format.items));
    if (rules.soundOnEveryLine) {
        const int soundColumn = format.name == FormatName::Vocabulary ? WordSoundColumn : PhraseSoundColumn;
        for (const Line &line : lines) {
            // Tests the name as written: a named sound whose file is missing was already told by
            // sound().
            if (!line.sound.isEmpty() || !goOn())
                continue;
            const QString owner = line.word.isEmpty() ? format.item : QStringLiteral("%1 «%2»").arg(format.item, line.word);
            faults.atLine(first, line.number, soundColumn, QStringLiteral("у %1 нет звука-образца").arg(owner));
        }
    }
    // With either side empty the rule would fail for want of text, not for want of a match.
    if (rules.vocabularyInText && !material.phrases.empty() && !material.words.empty()) {
        QStringList words;
        for (const WordCard &card : material.words)
            words << card.word;
        bool found = false;
        for (const Phrase &phrase : material.phrases)
            found = found || !markVocabulary(phrase.english, words).empty();
        if (!found)
            fileFault(material.phrasesFile, QStringLiteral("В тексте «%1» нет ни одного слова из словаря «%2».")
                                                .arg(material.phrasesFile, m_files.value(m_description.files.back().field)));
    }
}

} // namespace

common::Expected<LoadedMaterial> loadMaterial(const MaterialDescription &description, const QStringList &files)
{
    MaterialLoader loader(description, files, MaterialLoader::Faults::First, {});
    loader.load();
    return loader.faults.firstOr(std::move(loader.material));
}

MaterialFaults checkMaterial(const MaterialDescription &description, const QStringList &files,
                             const MaterialSource &source)
{
    MaterialLoader loader(description, files, MaterialLoader::Faults::Every, source);
    loader.load();
    // A plain return does not move a member of a local object, so the move is spelled out.
    return std::move(loader.faults);
}

// No source is given, so the texts come from the disk, not from an editor's unsaved copy.
QStringList materialFaults(const MaterialDescription &description, const QStringList &files)
{
    return checkMaterial(description, files).messages();
}
