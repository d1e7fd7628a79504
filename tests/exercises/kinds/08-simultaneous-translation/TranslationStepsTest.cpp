// The steps of a simultaneous translation without its widgets: what comes after each event,
// phrase by phrase and in the whole text's manner, with a microphone and without one.

#include "TranslationManner.h"
#include "TranslationSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Action = TranslationSteps::Action;
using Step = TranslationSteps::Step;

// One move in a story: happen calls a method of the steps, and its answer is compared with
// expected. The step and the row are read after the call and compared with after and row.
struct Event {
    const char *what;
    std::function<Action(TranslationSteps &)> happen;
    Action expected;
    Step after;
    int row;
};

// The row is both the phrase passed in and the row expected afterwards. It is captured by value,
// along with prompt, because the event is kept and called after this function has returned.
Event shown(int row, bool prompt, Action expected, Step after)
{
    return {"shown", [=](TranslationSteps &s) { return s.phraseShown(row, prompt); }, expected, after, row};
}
Event soundsEnd(Action expected, Step after, int row)
{
    return {"sounds end", [](TranslationSteps &s) { return s.soundsEnded(); }, expected, after, row};
}
// The flag says whether a recording is running at the press: during an answer, true asks for it to
// be stopped, while false ends the answer at once, as happens without a microphone.
Event primary(bool recording, Action expected, Step after, int row)
{
    return {"primary", [=](TranslationSteps &s) { return s.primaryPressed(recording); }, expected, after, row};
}
Event saved(Action expected, Step after, int row)
{
    return {"take saved", [](TranslationSteps &s) { return s.takeSaved(); }, expected, after, row};
}
Event lost(Action expected, Step after, int row)
{
    return {"take lost", [](TranslationSteps &s) { return s.takeLost(); }, expected, after, row};
}

// A run of events on one TranslationSteps. Their order matters, as each event starts from the
// state the one before it left.
struct Story {
    const char *what;
    int phrases;
    bool wholeText;
    std::vector<Event> events;
    int notGoneThrough; // at the end
};

TEST(TranslationSteps, EachEventLeadsToTheNextStep)
{
    // On NextPhrase the row moves at once, but the step stays as it was until phraseShown is
    // called: in the first story the press gives Model with row 1, and showing row 1 then gives
    // Answer. A phrase counts as gone through once its answer has ended, so the story with two
    // phrases and one take saved at the limit leaves 1.
    const Story stories[] = {
        {"phrase by phrase, recorded",
         2,
         false,
         {shown(0, true, Action::SayPrompt, Step::Prompt), soundsEnd(Action::Listen, Step::Answer, 0),
          primary(true, Action::StopRecording, Step::Answer, 0), saved(Action::ShowModel, Step::Model, 0),
          primary(false, Action::NextPhrase, Step::Model, 1), shown(1, false, Action::Listen, Step::Answer),
          saved(Action::ShowModel, Step::Model, 1), primary(false, Action::ShowReview, Step::Review, 1),
          primary(false, Action::Nothing, Step::Review, 1)},
         0},
        {"the whole text goes on at once",
         2,
         true,
         {shown(0, true, Action::SayPrompt, Step::Prompt), primary(false, Action::Listen, Step::Answer, 0),
          primary(true, Action::StopRecording, Step::Answer, 0), saved(Action::NextPhrase, Step::Answer, 1),
          shown(1, true, Action::SayPrompt, Step::Prompt), soundsEnd(Action::Listen, Step::Answer, 1),
          primary(true, Action::StopRecording, Step::Answer, 1), saved(Action::ShowReview, Step::Review, 1)},
         0},
        {"without a microphone the answer ends at the button",
         1,
         false,
         {shown(0, false, Action::Listen, Step::Answer), primary(false, Action::ShowModel, Step::Model, 0)},
         0},
        {"a take lost before the pupil ended it changes nothing; after, the phrase goes on",
         1,
         false,
         {shown(0, false, Action::Listen, Step::Answer), lost(Action::Nothing, Step::Answer, 0),
          primary(true, Action::StopRecording, Step::Answer, 0), lost(Action::ShowModel, Step::Model, 0)},
         0},
        {"a take saved at the time limit ends the answer",
         2,
         false,
         {shown(0, false, Action::Listen, Step::Answer), saved(Action::ShowModel, Step::Model, 0)},
         1},
        {"the prompt said again by «Ещё раз» starts the phrase over",
         1,
         false,
         {shown(0, true, Action::SayPrompt, Step::Prompt), soundsEnd(Action::Listen, Step::Answer, 0),
          shown(0, true, Action::SayPrompt, Step::Prompt), soundsEnd(Action::Listen, Step::Answer, 0),
          soundsEnd(Action::Nothing, Step::Answer, 0)},
         1},
    };
    for (const Story &story : stories) {
        // Made anew for each story, so no state is carried over from the one before.
        TranslationSteps steps(story.phrases, story.wholeText);
        for (std::size_t i = 0; i < story.events.size(); ++i) {
            const Event &event = story.events[i];
            // The event has to happen before the step and the row are read. The index in the
            // message finds the failing move, since the same kind of event may come several times
            // in a story.
            EXPECT_EQ(event.happen(steps), event.expected) << story.what << ", event " << i << " (" << event.what << ")";
            EXPECT_EQ(steps.step(), event.after) << story.what << ", event " << i;
            EXPECT_EQ(steps.row(), event.row) << story.what << ", event " << i;
        }
        EXPECT_EQ(steps.phrasesNotGoneThrough(), story.notGoneThrough) << story.what;
    }
}

// Ties the kind numbers to their manners: 10 alone takes the whole text at once, and 12 alone
// hides the English.
TEST(TranslationSteps, EachKindHasItsManner)
{
    struct Row {
        std::uint8_t kind;
        bool wholeText;
        bool englishShown;
    };
    for (const Row row : {Row{8, false, true}, Row{10, true, true}, Row{12, false, false}}) {
        const TranslationManner manner = translationManner(row.kind);
        // The kind is turned into an int for the message, as a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(manner.wholeText, row.wholeText) << int(row.kind);
        EXPECT_EQ(manner.englishShown, row.englishShown) << int(row.kind);
        EXPECT_FALSE(manner.task.isEmpty());
    }
    // The pupil is told the task in other words than for kind 8 when the text runs on or stays
    // hidden; kinds 10 and 12 are not compared with each other.
    EXPECT_NE(translationManner(8).task, translationManner(10).task);
    EXPECT_NE(translationManner(8).task, translationManner(12).task);
}

} // namespace
