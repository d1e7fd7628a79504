#pragma once

#include "Expected.h"
#include "MaterialFaults.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// Questions with several options, one or more of them right. One line a question or an
// option, in columns
//   ?  <TAB> question
//   +  <TAB> right option [<TAB> picture]
//   -  <TAB> wrong option [<TAB> picture]
// each option under its question. A question has as many options as the format's limits
// allow, at least one of them right.

struct ChoiceOption {
    int line = 0;
    QString text;
    bool right = false;
    QString picture;     // as the file names it; empty when the option has none
    QString picturePath; // host path, filled in once the picture was found
};

struct ChoiceQuestion {
    int line = 0;
    QString text;
    std::vector<ChoiceOption> options;
};

struct ChoiceExercise {
    std::vector<ChoiceQuestion> questions;
};

// Whether every option must show a picture (choosing pictures) or may.
enum class OptionPictures { Allowed, Required };

// The first form tells every fault and gives the sound questions; the second fails with the
// first.
ChoiceExercise readChoiceQuestions(QByteArrayView bytes, const QString &shownName, OptionPictures pictures,
                                   MaterialFaults &faults);
common::Expected<ChoiceExercise> readChoiceQuestions(QByteArrayView bytes, const QString &shownName,
                                                       OptionPictures pictures);
