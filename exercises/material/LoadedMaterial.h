#pragma once

#include "ChoiceQuestions.h"
#include "Expected.h"
#include "GapText.h"
#include "Instruction.h"
#include "MaterialDescription.h"
#include "MaterialSettings.h"
#include "PhraseText.h"
#include "ScrambledSentences.h"
#include "TranslationExercise.h"
#include "Vocabulary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// An exercise's material, read from its files as its description says: every file in its
// format, every sound and picture found, the settings of the first file, the rules across
// lines and files kept. A module takes the part its exercise shows; the rest stays empty.
struct LoadedMaterial {
    MaterialSettings settings;
    Instruction instruction;
    std::vector<Phrase> phrases;
    QString phrasesFile; // the course path of the text the phrases come from
    std::vector<WordCard> words;
    TranslationExercise translation;
    GapText gapText;
    SentenceExercise sentences;
    ChoiceExercise choice;
};

// `files` are the course paths of FileName1 to FileName6 as the module got them (an empty
// one where the exercise names none). Fails with the first fault: the message names the
// file and, where it has one, the line. A file that the author may leave out for the shell
// to name in another field must be named in one of them.
common::Expected<LoadedMaterial> loadMaterial(const MaterialDescription &description, const QStringList &files);

// Where the material's texts are read from, by their course paths: the disk, unless an
// editor holds a text not saved yet.
using MaterialSource = std::function<common::Expected<QByteArray>(const QString &coursePath)>;

// Every fault of the same material as its author wrote it, each as loadMaterial would give
// it, with the file, line and column where it stands: every fault of every file, and every
// sound and picture that is missing.
MaterialFaults checkMaterial(const MaterialDescription &description, const QStringList &files,
                             const MaterialSource &source = {});
// The messages of those faults.
QStringList materialFaults(const MaterialDescription &description, const QStringList &files);
