#pragma once

#include "DictationHearings.h"
#include "PagedExercise.h"
#include "PhraseText.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

class QLabel;
class QPushButton;
class AnswerField;

// A dictation: a phrase is heard, the pupil writes it in English. The phrase comes by
// itself when it is first shown; «Ещё раз» (or ↑ in the field) says it again as often as
// the exercise allows, the later replays slowly. The writing is checked as every typed
// answer is: look-alike letters, contractions, numbers and both spellings are right; a near
// miss is wrong and shows its letters; capitals and the final stop do not count.
class Dictation : public PagedExercise {
    Q_OBJECT

public:
    Dictation(const DrillContext &context, std::vector<Phrase> phrases, const MaterialSettings &settings);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    std::vector<CheckedItem> checkedItems() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hearAgain();
    void play(int phrase, DictationHearings::Speed speed);
    QString slowSound(int phrase);
    void answerEdited(const QString &text);
    void showReplays();

    std::vector<Phrase> m_phrases;
    std::vector<QString> m_answers;
    DictationHearings m_hearings;
    std::unique_ptr<QTemporaryDir> m_slowSounds; // made when first asked for
    std::map<int, QString> m_slowSoundOf;
    QPushButton *m_again = nullptr;
    QLabel *m_replaysLine = nullptr;
    AnswerField *m_answer = nullptr;
    QLabel *m_tooLong = nullptr;
};
