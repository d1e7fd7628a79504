#pragma once

#include <vector>

// The steps of a simultaneous translation, without its widgets. Each phrase goes: its
// Russian prompt is heard (Prompt), the pupil answers into the microphone (Answer), the
// model follows (Model; in the whole text's manner the next phrase comes instead), and after
// the last phrase the answers are reviewed beside their models (Review). Each event the
// exercise meets is given here; the answer is what the exercise is to do next.
class TranslationSteps {
public:
    enum class Step { Prompt, Answer, Model, Review };

    enum class Action {
        Nothing,
        SayPrompt,      // play the phrase's Russian prompt
        Listen,         // begin the answer: the recording starts where there is a microphone
        StopRecording,  // end the take being recorded; its end comes back as takeSaved or takeLost
        ShowModel,      // show and play the model of the phrase
        NextPhrase,     // show the phrase after this one (row() already names it)
        ShowReview,     // the answers beside their models
    };

    TranslationSteps(int phrases, bool wholeText);

    Step step() const { return m_step; }
    int row() const { return m_row; }
    // The phrases whose answer step the pupil ended, recorded or not.
    int phrasesNotGoneThrough() const;

    // The phrase `row` comes up (or comes again, by «Ещё раз»); `heardPrompt`: it has a
    // Russian sound to say first.
    Action phraseShown(int row, bool heardPrompt);
    // The sounds that were playing ended.
    Action soundsEnded();
    // The pupil pressed the step's button («Отвечать», «Готово», «Дальше»); `recording`:
    // a take is being recorded.
    Action primaryPressed(bool recording);
    // The take of the answer was put in place, or was not kept.
    Action takeSaved();
    Action takeLost();

private:
    Action beginAnswer();
    Action afterAnswer();
    Action next();

    int m_phrases;
    bool m_wholeText;
    Step m_step = Step::Prompt;
    int m_row = 0;
    bool m_promptSounding = false;
    bool m_answerGiven = false; // the pupil ended the answer; its take is being put in place
    std::vector<bool> m_goneThrough;
};
