#pragma once

#include <QWidget>

class PupilRecording;
class QLabel;
class QPushButton;
class RecordingBar;

namespace platform {
class SoundRecorder;
}

// The page of one phrase of a simultaneous translation: where the pupil is, the Russian
// phrase, the English model once it comes, a line that says what to do now, the buttons
// («Ещё раз», «Моя запись», «Образец» and the step's own) and the recording bar.
class TranslationPanel : public QWidget {
    Q_OBJECT

public:
    TranslationPanel(PupilRecording &recording, platform::SoundRecorder &recorder, QWidget *parent);

    void showPlace(int row, int count);
    void showPhrase(const QString &russian);
    void showEnglish(const QString &english);
    void showStepLine(const QString &text);
    // The step's button: «Отвечать», «Готово», «Дальше» or «Итоги».
    void showPrimary(const QString &text);
    void enableReplays(bool take, bool model);

    QPushButton *primary() const { return m_primary; }
    QPushButton *repeat() const { return m_repeat; }
    QPushButton *take() const { return m_take; }
    QPushButton *model() const { return m_model; }
    RecordingBar *bar() const { return m_bar; }

private:
    QLabel *m_progress = nullptr;
    QLabel *m_russian = nullptr;
    QLabel *m_english = nullptr;
    QLabel *m_stepLine = nullptr;
    QPushButton *m_repeat = nullptr;
    QPushButton *m_take = nullptr;
    QPushButton *m_model = nullptr;
    QPushButton *m_primary = nullptr;
    RecordingBar *m_bar = nullptr;
};
