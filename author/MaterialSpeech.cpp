/*
 * Extracts from material files the words their sounds are to say, and has espeak-ng speak them
 * into WAV files. speechOf turns the bytes of a file into utterances, and pronunciationsBeside
 * reads the replacements that spokenWords puts into the English ones. speakInto says the words of
 * the utterance exactly as it gets them, so a caller that wants the replacements must apply
 * spokenWords first. Failures travel back as texts for the user, not as exceptions.
 */
#include "MaterialSpeech.h"

#include "MaterialFormat.h"
#include "MaterialText.h"
#include "PhraseText.h"
#include "ScrambledSentences.h"
#include "Vocabulary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace {

using Speech = common::Expected<std::vector<Utterance>>;

// One minute for a single run of espeak-ng, whether it lists its voices or speaks one utterance.
constexpr int SpeakingTimeLimitMs = 60000;

} // namespace

namespace {

// A file that the modules would refuse is refused here too, with their message.
QString refusal(FormatName name, QByteArrayView bytes, const QString &shownName)
{
    // The readers are run for their verdict alone: what they parse is thrown away, and an empty
    // string means that the file was accepted.
    switch (name) {
    case FormatName::PhraseText:
        if (const auto phrases = readPhraseText(bytes, shownName); !phrases)
            return phrases.error();
        return {};
    case FormatName::Vocabulary:
        if (const auto cards = readVocabulary(bytes, shownName); !cards)
            return cards.error();
        return {};
    case FormatName::Sentences:
        if (const auto sentences = readScrambledSentences(bytes, shownName); !sentences)
            return sentences.error();
        return {};
    case FormatName::Instruction:
    case FormatName::TranslationSentences:
    case FormatName::Key:
    case FormatName::GapText:
    case FormatName::ChoiceQuestions:
        return {}; // no sounds to make
    }
    return {};
}

} // namespace

bool isSpokenFormat(FormatName name)
{
    const MaterialFormat &format = materialFormat(name);
    // In a column, says is the index of the column whose words its sound speaks, and a negative
    // value means that it names no such sound. One column with an index is enough.
    return format.shape == LineShape::Columns
        && std::any_of(format.columns.begin(), format.columns.end(),
                       [](const MaterialColumn &column) { return column.says >= 0; });
}

Speech speechOf(FormatName name, QByteArrayView bytes, const QString &shownName)
{
    if (!isSpokenFormat(name))
        return std::vector<Utterance>{};
    // The module's own reader goes first, so that its message wins over those of the general line
    // reader below.
    if (const QString refused = refusal(name, bytes, shownName); !refused.isEmpty())
        return Speech::failure(refused);
    const MaterialFormat &format = materialFormat(name);
    MaterialFaults faults;
    const std::vector<MaterialLine> lines = readMaterialLines(bytes, shownName, format, faults);
    // The line reader may collect several faults; the first one stands for the file.
    if (!faults.empty())
        return Speech::failure(faults.all().front().message);
    std::vector<Utterance> speech;
    for (const MaterialLine &line : lines) {
        for (std::size_t i = 0; i < format.columns.size(); ++i) {
            const int says = format.columns[i].says;
            if (says < 0)
                continue;
            // Two columns are at work: column i names the sound, and column says holds the words.
            // If column 2 has says = 0, the words come from column 0 and the sound's name from
            // column 2.
            const MaterialColumn &spoken = format.columns[static_cast<std::size_t>(says)];
            QString words = line.columns.value(says);
            // Of several right orders, the first is the sentence as it is shown and said.
            if (spoken.orders)
                words = words.section(u'|', 0, 0).simplified();
            // The language is taken from the column with the words, not from the one that names
            // the sound.
            speech.push_back({line.number, words, line.columns.value(static_cast<qsizetype>(i)),
                              spoken.holds == ColumnHolds::Russian});
        }
    }
    return speech;
}

common::Expected<Pronunciations> pronunciationsBeside(const QString &materialHostPath)
{
    using Result = common::Expected<Pronunciations>;
    QFile file(QFileInfo(materialHostPath).dir().filePath(QStringLiteral("pronunciation.txt")));
    // Having no pronunciation file is normal and gives an empty list, but one that exists and
    // cannot be opened is a failure.
    if (!file.exists())
        return Pronunciations{};
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    const auto lines = decodeMaterialText(file.readAll(), file.fileName());
    if (!lines)
        return Result::failure(lines.error());
    Pronunciations pronunciations;
    for (const MaterialTextLine &line : lines.value()) {
        const QString text = line.text.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        // Empty parts are dropped, so several tabs in a row may line the columns up. What remains
        // must be exactly two columns, or the whole file is refused with the number of the line.
        const QStringList columns = text.split(u'\t', Qt::SkipEmptyParts);
        if (columns.size() != 2)
            return Result::failure(materialLineProblem(file.fileName(), line.number,
                                                       QStringLiteral("нужны два столбца: слова и как их произносить")));
        pronunciations.push_back({columns[0].trimmed(), columns[1].trimmed()});
    }
    // Longer entries must be replaced first: if "close" went before "close the window", the longer
    // text would no longer be found in the phrase. The stable sort keeps entries of equal length
    // in the file's order.
    std::stable_sort(pronunciations.begin(), pronunciations.end(),
                     [](const Pronunciation &a, const Pronunciation &b) { return a.shown.size() > b.shown.size(); });
    return pronunciations;
}

// Counts on the list being sorted as pronunciationsBeside returns it. The replacement is
// case-sensitive, so "Close" and "close" need an entry each.
QString spokenWords(const Utterance &utterance, const Pronunciations &pronunciations)
{
    QString words = utterance.words;
    if (utterance.russian)
        return words;
    for (const Pronunciation &pronunciation : pronunciations)
        words.replace(pronunciation.shown, pronunciation.said);
    return words;
}

bool speakerHasVoice(const QString &speaker, const QString &voice)
{
    QProcess espeak;
    espeak.start(speaker, {QStringLiteral("--voices")});
    // The wait also fails when the program could not be started, so a missing speaker ends here as
    // having no voice. The mid(1) below drops the line of headings.
    if (!espeak.waitForFinished(SpeakingTimeLimitMs) || espeak.exitCode() != 0)
        return false;
    // Columns: priority, language, age and gender, name, file, other languages.
    const QStringList lines = QString::fromUtf8(espeak.readAllStandardOutput()).split(u'\n').mid(1);
    for (const QString &line : lines) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        // These are the language, name and file columns, counted from 0. value() keeps short
        // lines, such as the empty one after the last line break, from being indexed past their
        // end.
        for (const int column : {1, 3, 4}) {
            if (columns.value(column).compare(voice, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

common::Outcome speakInto(const QString &speaker, const SpeechVoices &voices, const Utterance &utterance,
                          const QString &target)
{
    // The result is not looked at here: without the folder espeak-ng cannot leave the file, and
    // the test for the target below reports that.
    QDir().mkpath(QFileInfo(target).path());
    QProcess espeak;
    const QString &voice = utterance.russian ? voices.russian : voices.english;
    // The words go on standard input: as an argument, a text that begins with "-" would be
    // read as an option.
    espeak.start(speaker, {QStringLiteral("-v"), voice, QStringLiteral("-w"), target, QStringLiteral("--stdin")});
    espeak.write(utterance.words.toUtf8());
    // espeak-ng reads its input to the end, so without this it would go on waiting for more text
    // until the time limit.
    espeak.closeWriteChannel();
    // The exit code alone is not relied on: the target must also exist as a file. After a timeout,
    // the destructor of QProcess kills the program that is still running.
    if (!espeak.waitForFinished(SpeakingTimeLimitMs) || espeak.exitStatus() != QProcess::NormalExit
        || espeak.exitCode() != 0 || !QFileInfo(target).isFile()) {
        // A program that never started has written no error output, so its message has to be made
        // here.
        const QString why = espeak.error() == QProcess::FailedToStart
            ? QStringLiteral("программа «%1» не запускается").arg(speaker)
            : QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed();
        return common::Outcome::failure(
            QStringLiteral("Не удалось озвучить «%1» в «%2»: %3").arg(utterance.words, target, why));
    }
    return common::Outcome(std::monostate{});
}
