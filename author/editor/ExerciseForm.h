#pragma once

#include "EditedCourse.h"

#include <QWidget>

#include <vector>

class CourseTextField;
class MaterialEditor;
class QComboBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class SoundBench;

// The exercise chosen in the course's tree: its title, its kind chosen by its name (with what
// the pupil does in it and its picture), its disk, the exercise it builds on, its settings
// (the pass mark, the dictation's replays) and its material as forms made from the material's
// description. Every field is checked as it is typed, with the course check's own messages.
class ExerciseForm : public QWidget {
    Q_OBJECT

public:
    ExerciseForm(EditedCourse &course, SoundBench &sounds, QWidget *parent = nullptr);

    // Shows exercise `exercise` of section `section` (both from 0).
    void showExercise(int section, int exercise);
    int section() const { return m_section; }
    int exercise() const { return m_exercise; }
    void focusTitle();
    void focusMaterial();

    // Checks the material as it stands and marks its faults.
    void recheck();
    // Puts the cursor where a fault of the course's check stands.
    bool reveal(const QString &coursePath, int line, int column);

signals:
    void changed();
    void titleChanged();
    void tryAsked();

private:
    ExerciseEntry &entry();
    void buildMaterial();
    void takeTitle();
    void takeKind();
    void takeDisk();
    void takeReference();
    void showKindAbout();

    EditedCourse &m_course;
    SoundBench &m_sounds;
    int m_section = -1;
    int m_exercise = -1;
    bool m_filling = false;

    CourseTextField *m_title = nullptr;
    QLabel *m_titleProblem = nullptr;
    QComboBox *m_kind = nullptr;
    QLabel *m_kindAbout = nullptr;
    QLabel *m_kindPicture = nullptr;
    QSpinBox *m_disk = nullptr;
    QLabel *m_folder = nullptr;
    QSpinBox *m_reference = nullptr;
    QLabel *m_referenceLabel = nullptr;
    QWidget *m_settings = nullptr;
    QFormLayout *m_settingsLayout = nullptr;
    QVBoxLayout *m_materialLayout = nullptr;
    QWidget *m_material = nullptr;
    QLabel *m_faults = nullptr;
    std::vector<MaterialEditor *> m_editors;
    QTimer *m_recheckSoon = nullptr;
};
