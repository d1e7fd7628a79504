#pragma once

#include "ChoiceQuestions.h"
#include "PagedExercise.h"

class QAbstractButton;
class QGridLayout;
class QLabel;

// Multiple selection: a question at a time with its options in a shuffled order; the
// pupil marks every option they think right, and a question counts as right when
// exactly its right options are marked. Kind 18 shows the options as words, kind 19 as
// pictures with their captions.
// The options are one group for the keys: one Tab stop (the option last moved to), the
// arrows move inside it, Space ticks and unticks, Enter and the option's number only tick.
class MultipleChoice : public PagedExercise {
    Q_OBJECT

public:
    MultipleChoice(const DrillContext &context, ChoiceExercise exercise, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    std::vector<CheckedItem> checkedItems() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Marks {
        std::vector<int> dealt;   // the options in the order shown, as indices into the question's options
        std::vector<bool> marked; // by index into the question's options
    };
    QAbstractButton *makeOption();
    void showOption(QAbstractButton *button, int number, const ChoiceOption &option);
    void optionToggled(int shownPosition, bool marked);
    void tickShown(int shownPosition);
    void giveKeysTo(int shownPosition, Qt::FocusReason reason);
    void makeTabStop(int shownPosition);
    bool isShown(int shownPosition) const;

    ChoiceExercise m_exercise;
    bool m_pictures;
    std::vector<Marks> m_marks;
    QLabel *m_question = nullptr;
    QWidget *m_options = nullptr;
    QGridLayout *m_grid = nullptr;
    std::vector<QAbstractButton *> m_buttons; // as many as a question may have options; the question's options in the order shown
};
