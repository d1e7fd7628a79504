/*
 * Decides what a simultaneous translation does next: each event may move the step on, and the
 * returned Action is for the caller to carry out. After NextPhrase the row has moved but the step
 * has not, so the caller must call phraseShown, which sets Prompt again.
 */
#include "TranslationSteps.h"

#include <algorithm>
#include <utility>

TranslationSteps::TranslationSteps(int phrases, bool wholeText)
    : m_phrases(phrases), m_wholeText(wholeText), m_goneThrough(static_cast<std::size_t>(phrases), false)
{
}

int TranslationSteps::phrasesNotGoneThrough() const
{
    return static_cast<int>(std::count(m_goneThrough.begin(), m_goneThrough.end(), false));
}

TranslationSteps::Action TranslationSteps::phraseShown(int row, bool heardPrompt)
{
    m_row = row;
    m_step = Step::Prompt;
    m_answerGiven = false;
    m_promptSounding = heardPrompt;
    return heardPrompt ? Action::SayPrompt : beginAnswer();
}

TranslationSteps::Action TranslationSteps::soundsEnded()
{
    // The flag is read and cleared at once, so one prompt starts one answer; sounds ending in
    // later steps change nothing.
    if (m_step == Step::Prompt && std::exchange(m_promptSounding, false))
        return beginAnswer();
    return Action::Nothing;
}

TranslationSteps::Action TranslationSteps::primaryPressed(bool recording)
{
    switch (m_step) {
    case Step::Prompt: return beginAnswer();
    case Step::Answer:
        m_answerGiven = true;
        // The take's end leads on, once it is in place or lost.
        return recording ? Action::StopRecording : afterAnswer();
    case Step::Model: return next();
    case Step::Review: return Action::Nothing;
    }
    return Action::Nothing;
}

TranslationSteps::Action TranslationSteps::takeSaved()
{
    // The answer ended, by the pupil or at the time limit.
    return m_step == Step::Answer ? afterAnswer() : Action::Nothing;
}

TranslationSteps::Action TranslationSteps::takeLost()
{
    // A take lost before the pupil ended the answer leaves the step at Answer.
    return m_step == Step::Answer && m_answerGiven ? afterAnswer() : Action::Nothing;
}

TranslationSteps::Action TranslationSteps::beginAnswer()
{
    m_promptSounding = false;
    m_step = Step::Answer;
    return Action::Listen;
}

TranslationSteps::Action TranslationSteps::afterAnswer()
{
    m_answerGiven = false;
    // Going through a phrase again sets the same mark, so it counts once.
    m_goneThrough[static_cast<std::size_t>(m_row)] = true;
    if (!m_wholeText) {
        m_step = Step::Model;
        return Action::ShowModel;
    }
    return next();
}

TranslationSteps::Action TranslationSteps::next()
{
    // With 3 phrases, rows 0 and 1 lead on and row 2 leads to the review.
    if (m_row + 1 < m_phrases) {
        ++m_row;
        return Action::NextPhrase;
    }
    m_step = Step::Review;
    return Action::ShowReview;
}
