/*
 * Makes the recogniser from the installed model and runs its hearing on a pool thread.
 */
#include "Recogniser.h"

#include "SphinxRecogniser.h"

#include <QtConcurrent/QtConcurrentRun>

std::shared_ptr<const Recogniser> installedRecogniser()
{
    const std::optional<SpeechModel> model = SpeechModel::installed();
    if (!model)
        return nullptr;
    return std::make_shared<SphinxRecogniser>(*model);
}

QFuture<Hearing> hearInBackground(std::shared_ptr<const Recogniser> recogniser, SpokenTake take, ExercisePhrases phrases)
{
    // The task owns all it uses, so the caller's objects may go first. `recogniser` must not be
    // null, which installedRecogniser() can return.
    return QtConcurrent::run([recogniser = std::move(recogniser), take = std::move(take), phrases = std::move(phrases)] {
        return recogniser->hear(take, phrases);
    });
}
