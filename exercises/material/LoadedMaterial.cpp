/*
 * Loads the files a description asks for into one LoadedMaterial, looks up the sounds and pictures
 * they name, and then tests the rules that concern the material as a whole. load() takes the roles
 * in the order of the description, and read() hands the bytes to the reader of the role's format.
 * Failures are gathered in `faults`, and goOn() decides from that list whether to continue.
 * loadMaterial() stops at the first fault and returns the material, while materialFaults()
 * collects what it can and returns only the messages.
 */
#include "LoadedMaterial.h"

#include "MaterialFile.h"
#include "MaterialText.h"
#include "VocabularyMarks.h"

#include <optional>

namespace {

// Reads one exercise's material, either to its first fault (a module about to show it) or
// through every fault (the author's check).
class MaterialLoader {
public:
    // First makes goOn() false as soon as one fault is noted; Every keeps it true.
    enum class Faults { First, Every };

    MaterialLoader(const MaterialDescription &description, const QStringList &files, Faults wanted)
        : m_description(description), m_files(files), m_wanted(wanted)
    {
    }

    void load();

    LoadedMaterial material;
    QStringList faults;

private:
    bool goOn() const { return m_wanted == Faults::Every || faults.isEmpty(); }
    void fault(const QString &message) { faults << message; }
    template <typename Value>
    std::optional<Value> taken(common::Expected<Value> read);

    QString pathOf(const MaterialFileRole &role);
    void read(const MaterialFileRole &role, const QString &path, const QByteArray &bytes);
    void readPair(const QString &firstPath, const QByteArray &first, const QString &keyPath, const QByteArray &key);
    QString sound(const QString &file, int line, const QString &name, platform::WavInfo *info = nullptr);
    QString picture(const QString &file, int line, const QString &name);
    void keepRules();

    // Held by reference, so the description and the file list must outlive the loader; both
    // functions below use it only within their own call.
    const MaterialDescription &m_description;
    const QStringList &m_files;
    Faults m_wanted;
    // A file whose items are matched with the key file that follows it.
    QString m_keyedPath;
    // Unset until such a file has been read, which tells a file that failed to load from one that
    // is empty.
    std::optional<QByteArray> m_keyed;
};

// Unwraps what a reader returned. A failure is noted as a fault and becomes nullopt, so callers
// deal only with success and need not report anything themselves.
template <typename Value>
std::optional<Value> MaterialLoader::taken(common::Expected<Value> read)
{
    if (!read) {
        fault(read.error());
        return std::nullopt;
    }
    return std::move(read).value();
}

// Gives the path in the role's own field, or for an optional role left blank, the one in
// otherwiseField; a negative otherwiseField means there is no substitute. A field beyond the end
// of the list reads as empty.
QString MaterialLoader::pathOf(const MaterialFileRole &role)
{
    const QString path = m_files.value(role.field);
    if (!path.isEmpty() || !role.optional)
        return path;
    return role.otherwiseField >= 0 ? m_files.value(role.otherwiseField) : QString();
}

// Goes through the roles in order, which matters for a file matched with a key: it has to be read
// before its key. A file that fails leaves its part of the material empty, and the next role is
// tried only if goOn() allows it.
void MaterialLoader::load()
{
    for (const MaterialFileRole &role : m_description.files) {
        if (!goOn())
            return;
        const QString path = pathOf(role);
        // A missing required file is a fault in both modes. A missing optional one is a fault only
        // when it has an otherwiseField and the module is about to run; the author's check passes
        // over it.
        if (path.isEmpty()) {
            // A file the author may leave out for the shell to name must be there once the
            // module runs.
            const bool shellNamesIt = role.otherwiseField >= 0 && m_wanted == Faults::First;
            if (!role.optional || shellNamesIt)
                fault(QStringLiteral("Не указан файл %1 (поле \"files\", место %2).").arg(role.what).arg(role.field + 1));
            continue;
        }
        const auto bytes = taken(readMaterialFile(path));
        if (!bytes)
            continue;
        // The settings stand in the file of the first field, together with its exercise lines, so
        // the same bytes are read twice: here for the settings and below for the content.
        if (role.field == 0) {
            if (const auto settings = taken(readMaterialSettings(*bytes, path, m_description.settings)))
                material.settings = *settings;
            if (!goOn())
                return;
        }
        read(role, path, *bytes);
    }
    // When loading to the first fault, the rules are tested only on material that was read without
    // one.
    if (goOn())
        keepRules();
}

void MaterialLoader::read(const MaterialFileRole &role, const QString &path, const QByteArray &bytes)
{
    switch (role.format) {
    case FormatName::Instruction:
        if (auto instruction = taken(readInstruction(bytes, path)))
            material.instruction = std::move(*instruction);
        return;
    case FormatName::PhraseText:
        if (auto phrases = taken(readPhraseText(bytes, path))) {
            for (Phrase &phrase : *phrases) {
                phrase.soundPath = sound(path, phrase.line, phrase.sound, &phrase.soundInfo);
                phrase.russianSoundPath = sound(path, phrase.line, phrase.russianSound);
            }
            // Only the first phrase text is kept. A later one has still been read and its sounds
            // looked up, so its faults are reported.
            if (material.phrases.empty()) {
                material.phrases = std::move(*phrases);
                material.phrasesFile = path;
            }
        }
        return;
    case FormatName::Vocabulary:
        if (auto words = taken(readVocabulary(bytes, path))) {
            for (WordCard &card : *words) {
                card.soundPath = sound(path, card.line, card.sound, &card.soundInfo);
                card.picturePath = picture(path, card.line, card.picture);
            }
            material.words = std::move(*words);
        }
        return;
    case FormatName::TranslationSentences:
    case FormatName::GapText:
        // Nothing is parsed yet: the text and its key are read together once the key's turn comes.
        m_keyedPath = path;
        m_keyed = bytes;
        return;
    case FormatName::Key:
        // If the first file was not read there is nothing to match, and the key is left unread.
        if (m_keyed)
            readPair(m_keyedPath, *m_keyed, path, bytes);
        return;
    case FormatName::Sentences:
        if (auto sentences = taken(readScrambledSentences(bytes, path))) {
            for (ScrambledSentence &sentence : sentences->sentences)
                sentence.soundPath = sound(path, sentence.line, sentence.sound, &sentence.soundInfo);
            material.sentences = std::move(*sentences);
        }
        return;
    case FormatName::ChoiceQuestions: {
        const auto pictures = m_description.rules.picturesRequired ? OptionPictures::Required : OptionPictures::Allowed;
        if (auto choice = taken(readChoiceQuestions(bytes, path, pictures))) {
            for (ChoiceQuestion &question : choice->questions) {
                for (ChoiceOption &option : question.options)
                    option.picturePath = picture(path, option.line, option.picture);
            }
            material.choice = std::move(*choice);
        }
        return;
    }
    }
}

void MaterialLoader::readPair(const QString &firstPath, const QByteArray &first, const QString &keyPath,
                              const QByteArray &key)
{
    // The kind of pair is told by the description's first entry, so the file matched with the key
    // must stand first there.
    const FormatName keyed = m_description.files.front().format;
    if (keyed == FormatName::TranslationSentences) {
        if (auto translation = taken(readTranslationExercise(first, firstPath, key, keyPath)))
            material.translation = std::move(*translation);
    } else if (auto gapText = taken(readGapText(first, firstPath, key, keyPath))) {
        material.gapText = std::move(*gapText);
    }
}

// Finds a sound named on a line and returns its host path, filling `info` if one was passed. An
// empty name gives an empty path and no fault; a sound that is not found gives an empty path and a
// fault. Once loading is to stop, further names are not looked up.
QString MaterialLoader::sound(const QString &file, int line, const QString &name, platform::WavInfo *info)
{
    if (name.isEmpty() || !goOn())
        return {};
    auto found = taken(findMaterialSound(file, line, name));
    if (!found)
        return {};
    if (info)
        *info = found->info;
    return found->hostPath;
}

QString MaterialLoader::picture(const QString &file, int line, const QString &name)
{
    if (name.isEmpty() || !goOn())
        return {};
    // A picture that is not found is noted as a fault by taken(), and its path stays empty.
    return taken(findMaterialPicture(file, line, name)).value_or(QString());
}

// Tests the rules that need the whole material: the number of lines, a sound on each line, and
// vocabulary that occurs in the text. It uses only what was loaded, so in the author's check a
// file that failed adds no lines here.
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
    std::vector<Line> lines;
    for (const Phrase &phrase : material.phrases)
        lines.push_back({phrase.line, phrase.sound, {}});
    for (const WordCard &card : material.words)
        lines.push_back({card.line, card.sound, card.word});

    // A limit of 0 means no limit; exactly as many lines as the limit is allowed.
    if (rules.lineLimit > 0 && lines.size() > static_cast<std::size_t>(rules.lineLimit))
        fault(QStringLiteral("В файле «%1» больше %2 %3: в упражнении с записью ученика их может быть не больше %2.")
                  .arg(first)
                  .arg(rules.lineLimit)
                  .arg(format.items));
    if (rules.soundOnEveryLine) {
        for (const Line &line : lines) {
            // goOn() is asked for each line, so the author's check names every line without a
            // sound, and loading to run names only the first.
            if (!line.sound.isEmpty() || !goOn())
                continue;
            const QString owner = line.word.isEmpty() ? format.item : QStringLiteral("%1 «%2»").arg(format.item, line.word);
            fault(materialLineProblem(first, line.number, QStringLiteral("у %1 нет звука-образца").arg(owner)));
        }
    }
    // Skipped when either list is empty: a file that failed has its own fault already, and "no
    // word found" would only follow from it.
    if (rules.vocabularyInText && !material.phrases.empty() && !material.words.empty()) {
        QStringList words;
        for (const WordCard &card : material.words)
            words << card.word;
        // One marked word in one phrase is enough; after that the remaining phrases are not
        // searched.
        bool found = false;
        for (const Phrase &phrase : material.phrases)
            found = found || !markVocabulary(phrase.english, words).empty();
        if (!found)
            fault(QStringLiteral("В тексте «%1» нет ни одного слова из словаря «%2».")
                      .arg(material.phrasesFile, m_files.value(m_description.files.back().field)));
    }
}

} // namespace

// On failure only the first message is returned, and the partly filled material is dropped with
// the loader.
common::Expected<LoadedMaterial> loadMaterial(const MaterialDescription &description, const QStringList &files)
{
    MaterialLoader loader(description, files, MaterialLoader::Faults::First);
    loader.load();
    if (!loader.faults.isEmpty())
        return common::Expected<LoadedMaterial>::failure(loader.faults.front());
    return std::move(loader.material);
}

// An empty list means that no fault was found; the material itself is thrown away.
QStringList materialFaults(const MaterialDescription &description, const QStringList &files)
{
    MaterialLoader loader(description, files, MaterialLoader::Faults::Every);
    loader.load();
    return loader.faults;
}
