#pragma once

#include <QString>

#include <optional>

// Where the recogniser's English model lies: the acoustic model's folder and the model's
// pronouncing dictionary (Debian's pocketsphinx-en-us). The variable MIRVELL_SPEECH_MODEL
// names another folder laid out the same way (en-us/ and cmudict-en-us.dict in it).
struct SpeechModel {
    QString acousticModel;
    QString dictionary;

    // None when the model is not installed: the course then goes on without hearing.
    static std::optional<SpeechModel> installed();
};
