#pragma once

#include "PhraseText.h"
#include "SoundSequence.h"

#include <QWidget>

#include <set>
#include <vector>

class PhraseDelegate;
class PupilRecording;
class QListWidget;
class QPushButton;

// The phrases of a text beside the pupil's takes of them: each phrase's English (or, with
// the English hidden, its Russian) with its translation, and whether the pupil has a take
// of it; buttons to hear the pupil's take of the current phrase, its model, or both one
// after the other, and a button for the whole recording, in the manner given.
class TakesReview : public QWidget {
    Q_OBJECT

public:
    enum class Whole {
        Takes,       // the pupil's takes in the text's order
        Alternating, // each take followed by its model, through the text
    };
    struct Manner {
        Whole whole = Whole::Takes;
        bool englishShown = true;
        bool translationShown = true;
    };

    TakesReview(const std::vector<Phrase> &phrases, const PupilRecording &recording, SoundSequence &sequence,
                Manner manner, QWidget *parent);

    // Reads the takes again from the recording (after a new take).
    void refresh();
    // How many of the recording's takes (a recording without phrase marks: the whole) are
    // still to be heard to their end; -1 when there is no recording to hear.
    int takesNotHeard() const;
    QListWidget *list() const { return m_list; }

signals:
    void takeHeard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void playTake();
    void playModel();
    void compare();
    void playWhole();
    void setSounding(int row);
    void play(std::vector<SoundSequence::Step> steps, bool whole);
    void updateButtons();
    void onStepPlayed(const SoundSequence::Step &step);
    QString phraseText(int row) const;
    QString noteText(int row) const;

    const std::vector<Phrase> &m_phrases;
    const PupilRecording &m_recording;
    SoundSequence &m_sequence;
    Manner m_manner;
    QListWidget *m_list = nullptr;
    PhraseDelegate *m_delegate = nullptr;
    QPushButton *m_take = nullptr;
    QPushButton *m_model = nullptr;
    QPushButton *m_compare = nullptr;
    QPushButton *m_whole = nullptr;
    int m_soundingRow = -1;
    bool m_playingWhole = false;
    std::set<int> m_heard; // the phrases whose take was heard to its end; 0 for a whole recording
};
