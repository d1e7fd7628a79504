#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <memory>

class ExerciseContent;
class ExerciseKeys;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace platform {
class AudioServer;
class SoundPlayer;
class SoundRecorder;
}

// The window every exercise runs in, modal over the course menu: 800x600 and centred,
// drawn in the course's artwork. The exercise's title and its kind's picture on top, the
// one-line task, the module's content, a line of its own for sound trouble, and the
// bottom bar: "Инструкция" (the module's help, also F1), "Проверить" where the module
// checks answers, "Далее" (on to the next exercise) and "В меню". Closing the window any
// other way, Escape included, is "В меню".
class ExerciseWindow : public QDialog {
    Q_OBJECT

public:
    ExerciseWindow(const QString &title, std::uint8_t kind, QWidget *owner);
    ~ExerciseWindow() override;

    // Where a module builds its content; the content is a child of it.
    QWidget *contentArea() const { return m_contentArea; }
    platform::SoundPlayer &sound() { return *m_player; }
    platform::SoundRecorder &recorder() { return *m_recorder; }

    // Shows the module's content, its task, and the buttons it needs.
    void setContent(ExerciseContent *content);
    // Shows why the exercise cannot be done, with "В меню" as the only way on.
    void showMaterialProblem(const QString &message);

    // How the exercise ended: ContinueWithNextExercise or BackToTheMenu.
    std::int32_t continueCode() const { return m_continueCode; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildFrame(const QString &title);
    void addButtons(bool withCheck, bool withNext);
    void toggleHelp();
    void showSoundProblem(const QString &reason);
    void showWorkLeft();
    void finish(std::int32_t continueCode);

    QPixmap m_background;
    QImage m_kindPicture;
    QLabel *m_title = nullptr;
    QLabel *m_task = nullptr;
    QLabel *m_soundLine = nullptr;
    QLabel *m_workLeftLine = nullptr; // in the sound line's place while the sound works
    QStackedWidget *m_pages = nullptr;
    QWidget *m_contentArea = nullptr;
    QLabel *m_helpPage = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_menu = nullptr;
    ExerciseContent *m_content = nullptr;
    ExerciseKeys *m_keys = nullptr;
    std::unique_ptr<platform::AudioServer> m_server;
    std::unique_ptr<platform::SoundPlayer> m_player;
    std::unique_ptr<platform::SoundRecorder> m_recorder;
    std::int32_t m_continueCode = 0;
    bool m_painted = false;
};
