#pragma once

#include "Expected.h"
#include "MaterialFormat.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// The speech of a material file: for every sound its format's columns name, the words that
// sound says (an English phrase, word or sentence, or a Russian translation). The file is
// read as the exercise modules read it, so a file that they would refuse fails with the
// same message.

struct Utterance {
    int line = 0;
    QString words;
    QString sound; // as the file names it; empty when there is none to make
    bool russian = false;
};

// Whether files of the format name sounds that say their words.
bool isSpokenFormat(FormatName name);

// None for a format that names no such sounds.
common::Expected<std::vector<Utterance>> speechOf(FormatName format, QByteArrayView bytes, const QString &shownName);

// Where espeak-ng misreads a word ("close" the verb said as the adjective), a file
// pronunciation.txt beside the material says how to speak it: lines of
//   shown words<TAB>spoken form
// whose spoken form takes the place of the shown words wherever they stand in an English
// phrase; it may give phonemes between double square brackets, as espeak-ng reads them:
//   Close the window	[[kl'oUz]] the window
// The pupil still sees the shown words; only the sound follows the spoken form.
struct Pronunciation {
    QString shown;
    QString said;
};
using Pronunciations = std::vector<Pronunciation>; // the longest shown words first

// The pronunciations of the folder that holds the material file (host path); none when
// it has no pronunciation file. Fails naming the file and line of a malformed one.
common::Expected<Pronunciations> pronunciationsBeside(const QString &materialHostPath);

// The utterance's words as espeak-ng is to say them: the English with its pronunciations.
QString spokenWords(const Utterance &utterance, const Pronunciations &pronunciations);

// The espeak-ng voices: the English one may be chosen, the Russian is fixed.
struct SpeechVoices {
    QString english = QStringLiteral("en-gb");
    QString russian = QStringLiteral("ru");
};

// Whether espeak-ng (`speaker`) has the voice `voice`, by its language, name or file as
// `espeak-ng --voices` lists them: for an unknown voice it would speak in its default one.
bool speakerHasVoice(const QString &speaker, const QString &voice);

// Speaks `utterance` with the program `speaker` (espeak-ng) into the WAV file `target`,
// making its folder; fails, saying what could not be spoken where, when the program fails
// or leaves no file.
common::Outcome speakInto(const QString &speaker, const SpeechVoices &voices, const Utterance &utterance,
                          const QString &target);
