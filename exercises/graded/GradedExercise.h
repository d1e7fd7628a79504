#pragma once

#include "CheckedItem.h"
#include "DrillCore.h"
#include "Grading.h"

#include <vector>

class QLabel;
class QStackedWidget;

// What the graded modules share. The pupil answers in the module's question area;
// "Проверить" checks every answer at once, shows the mark and which answers were wrong,
// with the right ones, and from then on the answers stay as they were checked. The mark
// is the share of right items, passed from the material's threshold up.
//
// "Проверить" with items still unanswered asks once whether to check them all the same.
// "Далее" with answers given but not checked checks them first and shows the mark; the
// next "Далее" goes on. An exercise left otherwise without "Проверить" is marked by the
// answers given so far, an unanswered item counting as wrong; one left without a single answer counts as only
// the instruction viewed where the pupil had no result yet, and leaves an earlier result
// as it was.
class GradedExercise : public ExerciseContent {
    Q_OBJECT

public:
    GradedExercise(const DrillContext &context, int passThreshold);

    bool checksAnswers() const override { return true; }
    void check() override;
    bool showBeforeLeaving() override;
    std::optional<DrillResult> result() const override;
    std::vector<AttemptItem> attemptItems() const override;

    bool isChecked() const { return m_checked; }

protected:
    // Where the module lays out its questions.
    QWidget *questionArea() const { return m_questionArea; }
    platform::SoundPlayer &sound() const { return m_sound; }

    // Every item, as answered so far, checked against its key.
    virtual std::vector<CheckedItem> checkedItems() const = 0;
    virtual bool anyAnswerGiven() const = 0;
    // By default, whether every checked item has an answer.
    virtual bool allAnswersGiven() const;
    // Shows the checked answers; by default, the list of results in place of the questions.
    virtual void showChecked(const std::vector<CheckedItem> &items);
    // To be called whenever an answer changes: "Проверить" waits for the first answer.
    void answersChanged();

    void showEvent(QShowEvent *event) override;

private:
    void checkAnswers();
    void showVerdict(Score score, Grade grade);

    platform::SoundPlayer &m_sound;
    int m_passThreshold;
    bool m_hadNoResult; // the record held nothing but "only the instruction" or less
    bool m_checked = false;
    bool m_askedAboutEmpty = false;
    Grade m_checkedGrade;
    QLabel *m_verdict = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_questionArea = nullptr;
};
