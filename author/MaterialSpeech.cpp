#include "MaterialSpeech.h"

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

constexpr int SpeakingTimeLimitMs = 60000;

} // namespace

std::optional<SpeechFormat> speechFormatNamed(const QString &name)
{
    if (name == u"text")
        return SpeechFormat::Text;
    if (name == u"words")
        return SpeechFormat::Words;
    if (name == u"sentences")
        return SpeechFormat::Sentences;
    return std::nullopt;
}

Speech speechOf(SpeechFormat format, QByteArrayView bytes, const QString &shownName)
{
    std::vector<Utterance> speech;
    switch (format) {
    case SpeechFormat::Text: {
        const auto phrases = readPhraseText(bytes, shownName);
        if (!phrases)
            return Speech::failure(phrases.error());
        for (const Phrase &phrase : phrases.value()) {
            speech.push_back({phrase.line, phrase.english, phrase.sound, false});
            speech.push_back({phrase.line, phrase.russian, phrase.russianSound, true});
        }
        break;
    }
    case SpeechFormat::Words: {
        const auto cards = readVocabulary(bytes, shownName);
        if (!cards)
            return Speech::failure(cards.error());
        for (const WordCard &card : cards.value())
            speech.push_back({card.line, card.word, card.sound, false});
        break;
    }
    case SpeechFormat::Sentences: {
        const auto exercise = readScrambledSentences(bytes, shownName);
        if (!exercise)
            return Speech::failure(exercise.error());
        for (const ScrambledSentence &sentence : exercise.value().sentences)
            speech.push_back({sentence.line, sentence.sentence(), sentence.sound, false});
        break;
    }
    }
    return speech;
}

common::Expected<Pronunciations> pronunciationsBeside(const QString &materialHostPath)
{
    using Result = common::Expected<Pronunciations>;
    QFile file(QFileInfo(materialHostPath).dir().filePath(QStringLiteral("pronunciation.txt")));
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
        const QStringList columns = text.split(u'\t', Qt::SkipEmptyParts);
        if (columns.size() != 2)
            return Result::failure(materialLineProblem(file.fileName(), line.number,
                                                       QStringLiteral("нужны два столбца: слова и как их произносить")));
        pronunciations.push_back({columns[0].trimmed(), columns[1].trimmed()});
    }
    std::stable_sort(pronunciations.begin(), pronunciations.end(),
                     [](const Pronunciation &a, const Pronunciation &b) { return a.shown.size() > b.shown.size(); });
    return pronunciations;
}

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
    if (!espeak.waitForFinished(SpeakingTimeLimitMs) || espeak.exitCode() != 0)
        return false;
    // Columns: priority, language, age and gender, name, file, other languages.
    const QStringList lines = QString::fromUtf8(espeak.readAllStandardOutput()).split(u'\n').mid(1);
    for (const QString &line : lines) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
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
    QDir().mkpath(QFileInfo(target).path());
    QProcess espeak;
    const QString &voice = utterance.russian ? voices.russian : voices.english;
    espeak.start(speaker, {QStringLiteral("-v"), voice, QStringLiteral("-w"), target, utterance.words});
    if (!espeak.waitForFinished(SpeakingTimeLimitMs) || espeak.exitStatus() != QProcess::NormalExit
        || espeak.exitCode() != 0 || !QFileInfo(target).isFile()) {
        const QString why = espeak.error() == QProcess::FailedToStart
            ? QStringLiteral("программа «%1» не запускается").arg(speaker)
            : QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed();
        return common::Outcome::failure(
            QStringLiteral("Не удалось озвучить «%1» в «%2»: %3").arg(utterance.words, target, why));
    }
    return common::Outcome(std::monostate{});
}
