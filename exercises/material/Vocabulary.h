#pragma once

#include "Expected.h"
#include "MaterialFaults.h"
#include "WavFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// A unit's vocabulary: one word (or set phrase) a line, in columns
//   word <TAB> transcription <TAB> Russian meaning [<TAB> sound (.wav) [<TAB> picture]]
// A word appears once; the transcription is written without brackets.
struct WordCard {
    int line = 0; // in the material file
    QString word;
    QString transcription;
    QString meaning;
    QString sound;   // as the file names it; empty when the word has none
    QString picture; // as the file names it; empty when the word has none
    QString soundPath;   // host paths, filled in once the files were found
    platform::WavInfo soundInfo;
    QString picturePath;
};

// The cards of a vocabulary's bytes; the sounds and pictures are only named. The first form
// tells every fault and gives the cards of the sound lines; the second fails with the first.
std::vector<WordCard> readVocabulary(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults);
common::Expected<std::vector<WordCard>> readVocabulary(QByteArrayView bytes, const QString &shownName);
