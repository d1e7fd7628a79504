#pragma once

#include "Expected.h"
#include "SpokenTake.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// One take of the recogniser's corpus and the answer expected for it.
struct CorpusTake {
    QString file;     // in the corpus folder; empty for silence and noise, which are made here
    QString set;      // whose phrases it is heard against
    int expected = -1; // the phrase it says; -1: none of them, "not recognised"
    QString kind;     // phrase, word, pair, near, russian, silence, noise
    int noise = 0;    // white noise mixed in: 0 none, 1 low, 2 high, 3 loud
    QString voice;
    QString text;     // the words said; for silence and noise the seconds
};

// The corpus that the build makes (tests/voice/MakeVoiceCorpusMain.cpp), read from its folder.
class VoiceCorpus {
public:
    static common::Expected<VoiceCorpus> read(const QString &folder);

    const std::vector<CorpusTake> &takes() const { return m_takes; }
    QStringList phrases(const QString &set) const { return m_sets.value(set); }
    // The take named by its file's name, e.g. "classroom-06-en-gb-175.wav"; none for a name not in the corpus.
    const CorpusTake *find(const QString &file) const;

    // The take as a recorder would hand it over: the speech with a little room before and
    // after, and its noise, the same on every run.
    SpokenTake take(const CorpusTake &take) const;

private:
    QString m_folder;
    std::vector<CorpusTake> m_takes;
    QHash<QString, QStringList> m_sets;
};
