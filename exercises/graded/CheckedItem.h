#pragma once

#include "AnswerDifference.h"

#include <QString>
#include <QStringList>

#include <vector>

class AnswerKey;

// One item of a graded exercise as the pupil answered it, checked against its key.
struct CheckedItem {
    CheckedItem(QString question_, QString answer_, QString rightAnswer_, bool right_, QString soundPath_ = {})
        : question(std::move(question_)), answer(std::move(answer_)), rightAnswer(std::move(rightAnswer_)),
          right(right_), soundPath(std::move(soundPath_))
    {
    }

    QString question;    // what was asked, as the list of results shows it
    QString answer;      // what the pupil gave; empty when nothing
    QString rightAnswer; // as the key shows it: for a wrong typed answer, the right one closest to it
    bool right = false;
    QString soundPath;   // the right answer heard again from the results; may be empty
    // For the answer log: every answer the key accepts, the shown one first; empty when it
    // accepts the right answer alone.
    QStringList accepted = {};
    QStringList compactKey = {}; // the key as the material writes it, when shorter than `accepted`
    std::vector<TextSpan> marked; // in `answer`: the letters or words that differ from `rightAnswer`
    QString note;        // a word to the pupil about this answer; may be empty
    bool nearMiss = false; // wrong by one letter of one word, which `marked` shows
};

// A typed answer checked against its key, with what the list of results tells about it.
CheckedItem checkedTypedAnswer(const QString &question, const QString &typed, const AnswerKey &key,
                               const QString &soundPath = {});

// The pupil's answer as rich text, its marked stretches standing out.
QString markedAnswerHtml(const CheckedItem &item);

// Said in the field when an answer is typed in Russian letters for an English key.
inline const QString EnglishLayoutRequest = QStringLiteral("Включите английскую раскладку");
