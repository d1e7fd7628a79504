#pragma once

#include "ExerciseShuffle.h"
#include "PagedExercise.h"
#include "ScrambledSentences.h"

class QLabel;
class QPushButton;
class WordTiles;

// Assembling lines from their words: the words of each line lie shuffled below, and the
// pupil takes them one by one, in order, into the line above; a word taken by mistake
// goes back with a click on it. Kind 16 assembles the lines of a dialogue, kind 17
// questions to the answers shown, kind 21 the sentences of a story.
class WordAssembly : public PagedExercise {
    Q_OBJECT

public:
    WordAssembly(const DrillContext &context, SentenceExercise exercise, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    bool anyAnswerGiven() const override;
    std::vector<CheckedItem> checkedItems() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Line {
        std::vector<int> dealt; // the words in the order they lie below, as indices into the right order
        std::vector<int> taken; // positions in `dealt`, in the order the pupil took them
    };
    QString hintOf(const ScrambledSentence &sentence) const;
    QStringList takenWords(std::size_t line) const;
    void take(int poolTile);
    void giveBack(int lineTile);
    void clearLine();
    void showLine();
    void focusTheWords();

    SentenceExercise m_exercise;
    std::uint8_t m_kind;
    std::vector<Line> m_lines;
    QLabel *m_hint = nullptr;
    WordTiles *m_line = nullptr;
    WordTiles *m_pool = nullptr;
    QPushButton *m_clear = nullptr;
};
