#pragma once

#include "Expected.h"
#include "MaterialFaults.h"
#include "WavFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// A text of the course, phrase by phrase: one phrase a line, in columns
//   English phrase <TAB> Russian translation [<TAB> sound file (.wav) [<TAB> sound of the translation (.wav)]]
// The translation's sound is what the exercises of simultaneous translation say to the pupil.
struct Phrase {
    int line = 0; // in the material file
    QString english;
    QString russian;
    QString sound; // as the file names it; empty when the phrase has none
    QString russianSound; // the same for the translation
    QString soundPath; // host paths, filled in once the sounds were found
    platform::WavInfo soundInfo;
    QString russianSoundPath;
};

// The phrases of a text's bytes; the sounds are only named, not looked for. The first form
// tells every fault and gives the phrases of the sound lines; the second fails with the first.
std::vector<Phrase> readPhraseText(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults);
common::Expected<std::vector<Phrase>> readPhraseText(QByteArrayView bytes, const QString &shownName);
