/*
 * Holds the table that says which files a material has, in which formats, with which settings and
 * rules, and looks rows up by material or by exercise kind and variant. descriptions() builds the
 * table once through describeMaterials; the lookups hand out pointers and references into it,
 * which stay valid while the program runs and must not be freed. exerciseMaterialDescription first
 * turns the kind and variant into a Material, then searches the same table.
 */
#include "MaterialDescription.h"

#include "Grading.h"
#include "RecordingTakes.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Makes a required file with no fallback: `optional` and `otherwiseField` keep their defaults.
// `what` must be UTF-8 and in the genitive, since messages put it after «файл».
MaterialFileRole file(int field, FormatName format, const char *what)
{
    return MaterialFileRole{.field = field, .format = format, .what = QString::fromUtf8(what)};
}

// Copied into each row below that has settings, so a change here reaches them together.
const MaterialSetting PassThreshold{.name = SettingName::PassThreshold,
                                    .directive = QStringLiteral("pass"),
                                    .title = QStringLiteral("порог зачёта"),
                                    .meaning = QStringLiteral("с какого процента верных ответов упражнение зачтено"),
                                    .minimum = 0,
                                    .maximum = 100,
                                    .fallback = DefaultPassThreshold};

std::vector<MaterialDescription> describeMaterials()
{
    const MaterialFileRole text = file(0, FormatName::PhraseText, "текста");
    const MaterialFileRole vocabulary = file(0, FormatName::Vocabulary, "словаря");
    const MaterialFileRole sentences = file(0, FormatName::Sentences, "предложений");
    const MaterialFileRole questions = file(0, FormatName::ChoiceQuestions, "вопросов");
    // A pupil's recording keeps one take a line: the model of each is the line's sound.
    const MaterialRules recorded{.soundOnEveryLine = true, .lineLimit = RecordedPhraseLimit};

    // A copy, so that the plain `text` role used by other rows stays required.
    MaterialFileRole ownTextOrEarlier = text;
    ownTextOrEarlier.optional = true;
    ownTextOrEarlier.otherwiseField = 4; // the text the recording follows, from the earlier exercise

    // Order inside `files` matters to MaterialLoader: the main file comes first, and a keyed text
    // before its key. SpokenText spells out its rules because it adds translationSpoken to those
    // in `recorded`. With Dictation's fallbacks of 3 replays and slow from 2, a phrase may be
    // heard again three times, the second and third time slowly.
    return {
        {.name = Material::Instruction, .files = {file(0, FormatName::Instruction, "инструкции")}},
        {.name = Material::Text, .files = {text}},
        {.name = Material::SpokenText,
         .files = {text},
         .rules = {.soundOnEveryLine = true, .lineLimit = RecordedPhraseLimit, .translationSpoken = true}},
        {.name = Material::OwnRecordingText, .files = {text}},
        {.name = Material::OwnRecordingTextOrEarlier, .files = {ownTextOrEarlier}},
        {.name = Material::Vocabulary, .files = {vocabulary}},
        {.name = Material::SpokenWords, .files = {vocabulary}, .rules = recorded},
        {.name = Material::GradedVocabulary, .files = {vocabulary}, .settings = {PassThreshold}},
        {.name = Material::Translation,
         .files = {file(0, FormatName::TranslationSentences, "предложений"), file(1, FormatName::Key, "ключа")},
         .settings = {PassThreshold}},
        {.name = Material::GapText,
         .files = {file(0, FormatName::GapText, "текста с пропусками"), file(1, FormatName::Key, "ответов")},
         .settings = {PassThreshold}},
        {.name = Material::Sentences, .files = {sentences}, .settings = {PassThreshold}},
        {.name = Material::Choice, .files = {questions}, .settings = {PassThreshold}},
        {.name = Material::PictureChoice,
         .files = {questions},
         .settings = {PassThreshold},
         .rules = {.picturesRequired = true}},
        {.name = Material::TextAndVocabulary,
         .files = {text, file(1, FormatName::Vocabulary, "словаря")},
         .rules = {.vocabularyInText = true}},
        {.name = Material::Dictation,
         .files = {text},
         .settings = {PassThreshold,
                      {.name = SettingName::Replays,
                       .directive = QStringLiteral("replays"),
                       .title = QStringLiteral("предел повторов"),
                       .meaning = QStringLiteral("сколько раз ученик может прослушать фразу снова"),
                       .minimum = 0,
                       .maximum = 10,
                       .fallback = 3},
                      {.name = SettingName::SlowFrom,
                       .directive = QStringLiteral("slow"),
                       .title = QStringLiteral("медленный повтор"),
                       .meaning = QStringLiteral("с какого повтора фраза звучит медленно (0 — никогда)"),
                       .minimum = 0,
                       .maximum = 10,
                       .fallback = 2}},
         .rules = {.soundOnEveryLine = true}},
    };
}

const std::vector<MaterialDescription> &descriptions()
{
    static const std::vector<MaterialDescription> described = describeMaterials();
    return described;
}

} // namespace

// Null means that the material does not have this setting: in the table, Replays is found only in
// Dictation. The pointer leads into this description's own vector, so it must not outlive the
// description.
const MaterialSetting *MaterialDescription::setting(SettingName wanted) const
{
    const auto found = std::find_if(settings.begin(), settings.end(),
                                     [wanted](const MaterialSetting &setting) { return setting.name == wanted; });
    return found == settings.end() ? nullptr : &*found;
}

const MaterialDescription *findMaterialDescription(Material material)
{
    const auto &described = descriptions();
    const auto found = std::find_if(described.begin(), described.end(),
                                    [material](const MaterialDescription &description) {
                                        return description.name == material;
                                    });
    return found == described.end() ? nullptr : &*found;
}

// For a material known to have a row: Q_ASSERT checks this only where assertions are compiled in,
// so use findMaterialDescription when the row may be lacking.
const MaterialDescription &materialDescription(Material material)
{
    const MaterialDescription *description = findMaterialDescription(material);
    Q_ASSERT(description);
    return *description;
}

const MaterialDescription *exerciseMaterialDescription(std::uint8_t kind, std::string_view variant)
{
    const auto material = exerciseMaterial(kind, variant);
    // Null has two causes: the kind and variant give no material, or that material has no row.
    return material ? findMaterialDescription(*material) : nullptr;
}
