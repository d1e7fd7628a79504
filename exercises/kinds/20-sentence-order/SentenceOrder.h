#pragma once

#include "PagedExercise.h"
#include "ScrambledSentences.h"

class QLabel;
class WordTiles;

// Laying out a sentence: its words stand in a row in a wrong order, and the pupil drags
// them into place with the mouse, or moves them with the keys.
class SentenceOrder : public PagedExercise {
    Q_OBJECT

public:
    SentenceOrder(const DrillContext &context, SentenceExercise exercise, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    std::vector<CheckedItem> checkedItems() const override;

private:
    void tileMoved(int from, int to);

    SentenceExercise m_exercise;
    std::vector<QStringList> m_orders; // the words of each sentence as they stand now
    std::vector<bool> m_moved;         // whether the pupil moved a word of the sentence
    QLabel *m_hint = nullptr;
    WordTiles *m_words = nullptr;
};
