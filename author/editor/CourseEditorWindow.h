#pragma once

#include "CourseCheck.h"
#include "EditedCourse.h"

#include <QMainWindow>

#include <optional>
#include <thread>

class CourseOutline;
class ExerciseForm;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class SectionForm;
class SoundBench;

// The course editor: the course's sections and exercises as a tree on the left, the one
// chosen on the right as a form, the faults of the course's check below. Saving writes the
// course's own files, makes the sounds still missing with espeak-ng and checks the whole
// course; «Попробовать» (F5) opens the chosen exercise as a pupil sees it.
class CourseEditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit CourseEditorWindow(EditedCourse course, QWidget *parent = nullptr);
    ~CourseEditorWindow() override;

    EditedCourse &course() { return m_course; }
    CourseOutline *outline() const { return m_outline; }
    ExerciseForm *exerciseForm() const { return m_exerciseForm; }
    SectionForm *sectionForm() const { return m_sectionForm; }
    QListWidget *faultList() const { return m_faults; }

    // Saves, makes the missing sounds and checks the course; false when something could not
    // be written (the author was told).
    bool save();
    // Whether the check of the whole course is still running.
    bool isChecking() const { return m_checksRunning > 0; }

signals:
    void courseChecked();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void showChosen();
    void showCourse(std::optional<CourseDocument::Place> current);
    void markModified();
    bool mayReorder();
    void addSection();
    void addExercise();
    void rename();
    void moveChosen(int by);
    void moveSection(int from, int to);
    void moveExercise(CourseDocument::Place from, CourseDocument::Place to);
    void removeChosen();
    void speakMissingSounds();
    void checkWholeCourse();
    void showCheck(const CourseCheck &check);
    void goToFault(QListWidgetItem *item);
    void tryExercise();
    void say(const QString &text);

    EditedCourse m_course;
    SoundBench *m_sounds = nullptr;
    CourseOutline *m_outline = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_emptyPage = nullptr;
    SectionForm *m_sectionForm = nullptr;
    ExerciseForm *m_exerciseForm = nullptr;
    QListWidget *m_faults = nullptr;
    bool m_reorderAllowed = false;
    bool m_shownOnce = false;
    // The whole course is checked on a thread of its own: a large course's check would hold
    // the window. Only the latest check's findings are shown.
    int m_checksRunning = 0;
    int m_lastCheck = 0;
    std::jthread m_checker;
};

// `mirvell-course edit [FOLDER]`: the editor on the course in `folder`. Without one, the
// current folder if it holds a course, else the author chooses a folder; an empty one gets
// a new course, laid out from `sampleCourse`.
int runCourseEditor(const QString &folder, const QString &sampleCourse);
