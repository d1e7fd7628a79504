#include "MaterialSpeech.h"

#include "PhraseText.h"
#include "ScrambledSentences.h"
#include "Vocabulary.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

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
