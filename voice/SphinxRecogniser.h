#pragma once

#include "ModelDictionary.h"
#include "PhraseGrammar.h"
#include "Recogniser.h"
#include "SpeechModel.h"

#include <memory>

// Debian's pocketsphinx with its English model, searching a grammar of the exercise's
// phrases and a way out. Each call makes a decoder of its own (about 7 ms, made one at a
// time: the model's files are mapped, not read; its dictionary is read once and shared) and
// decodes on it, so calls on several threads meet only while their decoders are made.
class SphinxRecogniser : public Recogniser {
public:
    explicit SphinxRecogniser(SpeechModel model, WayOut wayOut = {});

    Hearing hear(const SpokenTake &take, const ExercisePhrases &phrases) const override;

private:
    SpeechModel m_model;
    WayOut m_wayOut;
    std::shared_ptr<const ModelDictionary> m_dictionary;
};

// The rate of the samples the model was trained on.
inline constexpr int ModelSampleRate = 16000;
