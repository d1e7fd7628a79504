/*
 * Opens a course folder and runs the editor's main window over it. The outline on the left says
 * which section or exercise is chosen, showChosen brings its form up on the right, and the forms
 * and this window share the one EditedCourse in m_course. Moves, insertions and deletions go
 * through mayReorder where they can shift existing entries, then alter the document, then redraw
 * the outline and the title. Saving writes the course, voices missing sounds with espeak-ng and
 * starts a check on a second thread, whose result returns through the event loop to the window's
 * own thread. Trying an exercise saves first, since a separate program is given the course folder,
 * not the unsaved edits.
 */
#include "CourseEditorWindow.h"

#include "CourseCheck.h"
#include "CourseOutline.h"
#include "ExerciseForm.h"
#include "KindChooser.h"
#include "NewCourse.h"
#include "RussianQt.h"
#include "SectionForm.h"
#include "SoundBench.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

// What showCheck stores on each fault in the list and goToFault reads back. The lines that only
// report progress or success carry none of it, so activating them reads an empty file and a place
// of 0, 0, and nothing happens.
constexpr int FaultFileRole = Qt::UserRole;
constexpr int FaultLineRole = Qt::UserRole + 1;
// Kept as a QPoint, x for the section and y for the exercise: 3 and 2 mean
// sections[2].exercises[1].
constexpr int FaultPlaceRole = Qt::UserRole + 2; // section and exercise, from 1; 0 where none

// The course is named by the process's working directory, the same one tryExercise passes on as
// the course.
QString windowTitleOf(bool modified)
{
    return QStringLiteral("MIRVELL English: редактор курса — %1%2")
        .arg(QDir::current().dirName(), modified ? QStringLiteral(" *") : QString());
}

// Asks a question with the answers in Russian; true for the first.
bool confirmed(QWidget *parent, const QString &title, const QString &question, const QString &yes)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.exec();
    // Escape or closing the box counts as the button with RejectRole, so either of them answers
    // false.
    return box.clickedButton() == accept;
}

} // namespace

CourseEditorWindow::CourseEditorWindow(EditedCourse course, QWidget *parent)
    : QMainWindow(parent), m_course(std::move(course))
{
    // Made before the exercise form, which is given a reference to it.
    m_sounds = new SoundBench(this);
    m_outline = new CourseOutline(this);
    m_pages = new QStackedWidget(this);
    m_emptyPage = new QLabel(QStringLiteral("Выберите раздел или упражнение слева, или добавьте новое: Ctrl+N."), this);
    m_emptyPage->setAlignment(Qt::AlignCenter);
    m_emptyPage->setWordWrap(true);
    m_sectionForm = new SectionForm(m_course, this);
    m_exerciseForm = new ExerciseForm(m_course, *m_sounds, this);
    auto *exerciseScroll = new QScrollArea(this);
    exerciseScroll->setWidget(m_exerciseForm);
    exerciseScroll->setWidgetResizable(true);
    // The order of these calls gives the page numbers. The exercise page is 2 and is compared by
    // number elsewhere, because the page is the scroll area and not m_exerciseForm itself.
    m_pages->addWidget(m_emptyPage);
    m_pages->addWidget(m_sectionForm);
    m_pages->addWidget(exerciseScroll);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_outline);
    splitter->addWidget(m_pages);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({280, 820});
    setCentralWidget(splitter);

    m_faults = new QListWidget(this);
    m_faults->setAccessibleName(QStringLiteral("ошибки курса"));
    auto *dock = new QDockWidget(QStringLiteral("Проверка курса"), this);
    // showEvent finds the dock by this name to set its first height.
    dock->setObjectName(QStringLiteral("faults"));
    dock->setWidget(m_faults);
    // Movable alone: the dock can be put at another edge but neither closed nor floated, so the
    // faults stay in view.
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    buildMenus();
    connect(m_outline, &CourseOutline::chosenChanged, this, &CourseEditorWindow::showChosen);
    connect(m_outline, &CourseOutline::sectionMoveAsked, this, &CourseEditorWindow::moveSection);
    connect(m_outline, &CourseOutline::exerciseMoveAsked, this, &CourseEditorWindow::moveExercise);
    connect(m_faults, &QListWidget::itemActivated, this, &CourseEditorWindow::goToFault);
    connect(m_sectionForm, &SectionForm::changed, this, &CourseEditorWindow::markModified);
    connect(m_exerciseForm, &ExerciseForm::changed, this, &CourseEditorWindow::markModified);
    // Draws the outline again with the same entry chosen, so that it shows the new title.
    // showChosen then leaves a form that already stands on that entry alone, and typing in the
    // title goes on undisturbed.
    const auto retitle = [this] { showCourse(m_outline->chosen()); };
    connect(m_sectionForm, &SectionForm::titleChanged, this, retitle);
    connect(m_exerciseForm, &ExerciseForm::titleChanged, this, retitle);
    connect(m_exerciseForm, &ExerciseForm::tryAsked, this, &CourseEditorWindow::tryExercise);
    connect(m_sounds, &SoundBench::said, this, &CourseEditorWindow::say);

    resize(1180, 820);
    showCourse(std::nullopt);
    markModified();
    // A text here is the reason the course file can't be edited. It replaces the usual hint on the
    // empty page, and showChosen keeps returning to that page whatever is chosen.
    if (!m_course.courseReadOnly().isEmpty()) {
        m_emptyPage->setText(QStringLiteral("Файл курса не открыт для правки: %1").arg(m_course.courseReadOnly()));
        m_pages->setCurrentWidget(m_emptyPage);
    }
    checkWholeCourse();
}

CourseEditorWindow::~CourseEditorWindow()
{
    // The checking thread ends by posting a call to this window, so the window has to outlive it.
    // A call already posted but not yet delivered is dropped by Qt together with the window.
    if (m_checker.joinable())
        m_checker.join();
}

void CourseEditorWindow::buildMenus()
{
    // Adds a menu entry whose shortcut works wherever the focus is in the window. The slot may be
    // a member function or a lambda; entries that need an argument, such as the direction of a
    // move, use a lambda.
    const auto action = [this](QMenu *menu, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *made = menu->addAction(text);
        made->setShortcut(keys);
        made->setShortcutContext(Qt::WindowShortcut);
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    QMenu *courseMenu = menuBar()->addMenu(QStringLiteral("&Курс"));
    action(courseMenu, QStringLiteral("&Сохранить"), QKeySequence::Save, [this] { save(); });
    action(courseMenu, QStringLiteral("&Проверить весь курс"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           &CourseEditorWindow::checkWholeCourse);
    courseMenu->addSeparator();
    action(courseMenu, QStringLiteral("&Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);

    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("&Правка"));
    action(editMenu, QStringLiteral("Новый &раздел"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &CourseEditorWindow::addSection);
    action(editMenu, QStringLiteral("Новое &упражнение…"), QKeySequence::New, &CourseEditorWindow::addExercise);
    // F2 in a table edits its cell; in the tree, the chosen entry's title.
    QAction *renameAction = editMenu->addAction(QStringLiteral("Пере&именовать"));
    renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    renameAction->setShortcutContext(Qt::WidgetShortcut);
    // A WidgetShortcut works only while a widget holding the action has the focus. Without adding
    // the action to the outline as well as to the menu, F2 would do nothing in the tree.
    m_outline->addAction(renameAction);
    connect(renameAction, &QAction::triggered, this, &CourseEditorWindow::rename);
    action(editMenu, QStringLiteral("&Выше"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveChosen(-1); });
    action(editMenu, QStringLiteral("&Ниже"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] { moveChosen(1); });
    QAction *remove = editMenu->addAction(QStringLiteral("&Удалить…"));
    remove->setShortcut(QKeySequence::Delete);
    // Delete in a table or a text deletes there; in the tree, the chosen entry.
    remove->setShortcutContext(Qt::WidgetShortcut);
    m_outline->addAction(remove);
    connect(remove, &QAction::triggered, this, &CourseEditorWindow::removeChosen);

    QMenu *exerciseMenu = menuBar()->addMenu(QStringLiteral("&Упражнение"));
    action(exerciseMenu, QStringLiteral("&Попробовать"), QKeySequence(Qt::Key_F5), &CourseEditorWindow::tryExercise);
    action(exerciseMenu, QStringLiteral("К &материалу"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] {
        if (m_pages->currentIndex() == 2)
            m_exerciseForm->focusMaterial();
    });
    action(exerciseMenu, QStringLiteral("К &списку или к форме"), QKeySequence(Qt::Key_F6), [this] {
        // F6 goes both ways: from the outline to the widget that follows the current page in the
        // tab order, and from anywhere else back to the outline.
        if (m_outline->hasFocus())
            m_pages->currentWidget()->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        else
            m_outline->setFocus(Qt::OtherFocusReason);
    });
}

// Called after the course's entries or titles change: the outline is drawn again from the
// document, then the page on the right is brought into line with what is chosen.
void CourseEditorWindow::showCourse(std::optional<CourseDocument::Place> current)
{
    m_outline->showCourse(m_course.course(), current);
    showChosen();
}

void CourseEditorWindow::showChosen()
{
    const auto chosen = m_outline->chosen();
    if (!chosen || !m_course.courseReadOnly().isEmpty()) {
        m_pages->setCurrentWidget(m_emptyPage);
        return;
    }
    // An exercise of -1 in a Place stands for the section itself.
    if (chosen->exercise < 0) {
        if (m_sectionForm->section() != chosen->section || m_pages->currentWidget() != m_sectionForm)
            m_sectionForm->showSection(chosen->section);
        m_pages->setCurrentWidget(m_sectionForm);
        return;
    }
    if (m_exerciseForm->section() != chosen->section || m_exerciseForm->exercise() != chosen->exercise
        || m_pages->currentIndex() != 2)
        m_exerciseForm->showExercise(chosen->section, chosen->exercise);
    m_pages->setCurrentIndex(2);
}

void CourseEditorWindow::markModified()
{
    setWindowTitle(windowTitleOf(m_course.isModified()));
}

// Pupils' results are kept by the places of the exercises: once, before the first change of
// the order, the author is told what it does to them.
bool CourseEditorWindow::mayReorder()
{
    if (m_reorderAllowed || !m_course.pupilsHaveResults())
        return true;
    // A yes holds for as long as the window lives. A no isn't remembered, so the next change of
    // order asks again.
    m_reorderAllowed = confirmed(this, QStringLiteral("У учеников есть результаты"),
                                 QStringLiteral("Результаты учеников хранятся по номерам разделов и упражнений. Если "
                                                "переставить, вставить или удалить упражнение, их результаты окажутся у "
                                                "других упражнений. Всё равно изменить порядок?"),
                                 QStringLiteral("Изменить порядок"));
    return m_reorderAllowed;
}

void CourseEditorWindow::addSection()
{
    const auto chosen = m_outline->chosen();
    // The new section goes after the chosen one, or to the end when nothing is chosen. With three
    // sections and the first chosen, at is 1 and two sections shift, so mayReorder is asked; with
    // the last chosen, at is 3, nothing shifts, and the section is added without a question under
    // the number 4.
    const int at = chosen ? chosen->section + 1 : static_cast<int>(m_course.course().sections.size());
    if (at < static_cast<int>(m_course.course().sections.size()) && !mayReorder())
        return;
    m_course.course().insertSection(at, {QStringLiteral("Раздел %1").arg(at + 1), {}});
    // The document was changed directly and not through EditedCourse, which is therefore told of
    // it before markModified reads isModified.
    m_course.courseChanged();
    showCourse(CourseDocument::Place{at, -1});
    m_sectionForm->focusTitle();
    markModified();
}

void CourseEditorWindow::addExercise()
{
    // An exercise needs a section to stand in, so an empty course gets its first one here.
    if (m_course.course().sections.empty())
        addSection();
    // Read only now, since addSection above may just have chosen the section it made.
    const auto chosen = m_outline->chosen();
    const int section = chosen ? chosen->section : 0;
    auto &exercises = m_course.course().sections.at(static_cast<std::size_t>(section)).exercises;
    KindChooser chooser(exercises, this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    // After the chosen exercise, or at the end when a section is chosen. With four exercises and
    // the second chosen, at is 2; the new one is first added as number 4, counting from 0, and
    // then moved from 4 to 2.
    const int at = chosen && chosen->exercise >= 0 ? chosen->exercise + 1 : static_cast<int>(exercises.size());
    // Asked after the dialog is accepted but before an exercise is added, so a refusal leaves the
    // exercises as they were. Adding at the end shifts no numbers and needs no question.
    if (at < static_cast<int>(exercises.size()) && !mayReorder())
        return;
    m_course.addExercise(section, chooser.kind(), chooser.variant(), chooser.title(), chooser.sharing());
    const int added = static_cast<int>(exercises.size()) - 1;
    if (at != added)
        m_course.course().moveExercise({section, added}, {section, at});
    showCourse(CourseDocument::Place{section, at});
    markModified();
}

// The title is edited in the entry's form, so renaming only moves the focus to the field there.
void CourseEditorWindow::rename()
{
    const auto chosen = m_outline->chosen();
    if (!chosen)
        return;
    if (chosen->exercise < 0) {
        m_sectionForm->focusTitle();
        return;
    }
    m_exerciseForm->focusTitle();
}

// Moves the chosen entry up by one for -1 and down by one for 1. A section already at the end of
// the course in that direction stays where it is.
void CourseEditorWindow::moveChosen(int by)
{
    const auto chosen = m_outline->chosen();
    if (!chosen)
        return;
    auto &sections = m_course.course().sections;
    if (chosen->exercise < 0) {
        const int to = chosen->section + by;
        if (to >= 0 && to < static_cast<int>(sections.size()))
            moveSection(chosen->section, to);
        return;
    }
    // An exercise at the edge of its section goes on into the next section over.
    const int count = static_cast<int>(sections.at(static_cast<std::size_t>(chosen->section)).exercises.size());
    CourseDocument::Place to{chosen->section, chosen->exercise + by};
    if (to.exercise < 0) {
        if (chosen->section == 0)
            return;
        // The place one past the last exercise, so the entry joins the end of the section above.
        // Going down it becomes exercise 0 of the section below: from a section of three, exercise
        // 2 moves to 3, which is no longer inside, and lands at the start of the next.
        to = {chosen->section - 1, static_cast<int>(sections.at(static_cast<std::size_t>(chosen->section - 1)).exercises.size())};
    } else if (to.exercise >= count) {
        if (chosen->section + 1 >= static_cast<int>(sections.size()))
            return;
        to = {chosen->section + 1, 0};
    }
    moveExercise(*chosen, to);
}

// Reached both from the menu and from the outline's own request. The index to is where the section
// stands after the move, as the same number is then chosen in the outline.
void CourseEditorWindow::moveSection(int from, int to)
{
    if (!mayReorder())
        return;
    m_course.course().moveSection(from, to);
    m_course.courseChanged();
    showCourse(CourseDocument::Place{to, -1});
    markModified();
}

// The place to may lie in another section. Like moveSection, it changes nothing until mayReorder
// agrees.
void CourseEditorWindow::moveExercise(CourseDocument::Place from, CourseDocument::Place to)
{
    if (!mayReorder())
        return;
    m_course.course().moveExercise(from, to);
    m_course.courseChanged();
    showCourse(to);
    markModified();
}

void CourseEditorWindow::removeChosen()
{
    const auto chosen = m_outline->chosen();
    if (!chosen)
        return;
    auto &sections = m_course.course().sections;
    const SectionEntry &section = sections.at(static_cast<std::size_t>(chosen->section));
    // Composed before anything is removed, while the titles and the number of exercises can still
    // be read from the entry.
    const QString question =
        chosen->exercise < 0
            ? QStringLiteral("Удалить раздел «%1» со всеми его упражнениями (%2)? Файлы материала останутся на диске.")
                  .arg(section.title)
                  .arg(section.exercises.size())
            : QStringLiteral("Удалить упражнение «%1»? Файлы его материала останутся на диске.")
                  .arg(section.exercises.at(static_cast<std::size_t>(chosen->exercise)).title);
    // The question about pupils' results comes second, and only if the deletion itself was
    // confirmed.
    if (!confirmed(this, QStringLiteral("Удаление"), question, QStringLiteral("Удалить")) || !mayReorder())
        return;
    if (chosen->exercise < 0) {
        m_course.course().removeSection(chosen->section);
        // The section before the removed one is chosen: removing index 3 chooses 2, while removing
        // index 0 stays at 0.
        showCourse(CourseDocument::Place{std::max(chosen->section - 1, 0), -1});
    } else {
        m_course.course().removeExercise(*chosen);
        const int left = static_cast<int>(sections.at(static_cast<std::size_t>(chosen->section)).exercises.size());
        // The exercise that moves up into the gap is chosen, or the new last one. Of three,
        // removing index 0 keeps 0 and removing index 2 gives 1. Removing the only one gives -1,
        // which is the section itself.
        showCourse(CourseDocument::Place{chosen->section, std::min(chosen->exercise, left - 1)});
    }
    m_course.courseChanged();
    markModified();
}

// Returns true only when nothing is left unsaved; closeEvent and tryExercise go on only then.
bool CourseEditorWindow::save()
{
    bool overwrite = false;
    // Files that something else changed since they were opened are written over only with the
    // author's consent. Without it the rest is still saved and the course stays modified.
    if (const QStringList elsewhere = m_course.changedOnDisk(); !elsewhere.isEmpty()) {
        overwrite = confirmed(this, QStringLiteral("Файлы изменены"),
                              QStringLiteral("После открытия в редакторе эти файлы изменились на диске:\n%1\n\n"
                                             "Записать поверх них то, что в редакторе? Иначе они останутся как есть, "
                                             "а остальное будет сохранено.")
                                  .arg(elsewhere.join(u'\n')),
                              QStringLiteral("Записать поверх"));
    }
    const auto saved = m_course.save(overwrite);
    if (!saved) {
        QMessageBox::critical(this, QStringLiteral("Курс не сохранён"), saved.error());
        markModified();
        return false;
    }
    // Voiced before checkWholeCourse below, which reads the course's files from the start and so
    // meets the new sounds already on disk.
    speakMissingSounds();
    markModified();
    showChosen();
    m_exerciseForm->recheck();
    checkWholeCourse();
    say(m_course.isModified() ? QStringLiteral("Сохранено, кроме файлов, изменённых на диске.") : QStringLiteral("Курс сохранён."));
    // Also false when the author chose to leave the files changed on disk as they are, since their
    // edits still exist only in the editor.
    return !m_course.isModified();
}

// Voices each missing sound into its target file, one after another, while the author waits.
// Without espeak-ng on the PATH it only says so in the status bar, and the save goes on.
void CourseEditorWindow::speakMissingSounds()
{
    const auto sounds = m_course.missingSounds();
    if (sounds.empty())
        return;
    const QString speaker = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (speaker.isEmpty()) {
        say(QStringLiteral("Не найдена программа espeak-ng, звуки (%1) не озвучены: установите её "
                           "(sudo apt install espeak-ng) или запишите свой голос.")
                .arg(sounds.size()));
        return;
    }
    QProgressDialog progress(QStringLiteral("Озвучиваются звуки…"), QStringLiteral("Прервать"), 0,
                             static_cast<int>(sounds.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QStringList failed;
    for (std::size_t i = 0; i < sounds.size() && !progress.wasCanceled(); ++i) {
        // For a window-modal dialog setValue also handles waiting events. That is how a press of
        // the cancel button is noticed between two sounds.
        progress.setValue(static_cast<int>(i));
        if (const auto spoken = speakInto(speaker, {}, sounds[i].utterance, sounds[i].target); !spoken)
            failed << spoken.error();
    }
    // Reaching the maximum closes the dialog, also after a cancelled run. Sounds that failed
    // didn't stop the loop; their errors are shown together in one box below.
    progress.setValue(static_cast<int>(sounds.size()));
    if (!failed.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Не все звуки озвучены"), failed.join(u'\n'));
}

void CourseEditorWindow::checkWholeCourse()
{
    // A check that runs is waited for: the course's files are read again from the start.
    if (m_checker.joinable())
        m_checker.join();
    // Joining the earlier thread doesn't withdraw a result it has already posted. The number does:
    // if check 1 is still waiting in the event queue when check 2 starts, it finds m_lastCheck at
    // 2 and is not shown.
    const int number = ++m_lastCheck;
    // Counted down when the result is delivered, not when the thread ends, and also for a result
    // that is dropped. Both changes happen on the window's thread, so the counter needs no lock.
    ++m_checksRunning;
    // Only an empty list gets this line. Otherwise the earlier faults stay readable until the new
    // ones replace them.
    if (m_faults->count() == 0)
        new QListWidgetItem(QStringLiteral("Курс проверяется…"), m_faults);
    m_checker = std::jthread([this, number] {
        CourseCheck check = checkCourse();
        // Called from the checking thread, so Qt queues the function for the window's thread. The
        // list may be touched only there, and the check is moved into the function because the
        // thread's own copy ends with it.
        QMetaObject::invokeMethod(this, [this, number, check = std::move(check)] {
            --m_checksRunning;
            if (number == m_lastCheck)
                showCheck(check);
        });
    });
}

void CourseEditorWindow::showCheck(const CourseCheck &check)
{
    m_faults->clear();
    for (const CourseFault &fault : check.faults) {
        // A fault of a shared material file says which exercise it was found in, as the check does.
        const QString place = fault.inMaterial && fault.section > 0
                                  ? QStringLiteral(" [раздел %1, упражнение %2]").arg(fault.section).arg(fault.exercise)
                                  : QString();
        auto *item = new QListWidgetItem(fault.what + place, m_faults);
        item->setData(FaultFileRole, fault.file);
        item->setData(FaultLineRole, fault.line);
        item->setData(FaultPlaceRole, QPoint(fault.section, fault.exercise));
    }
    if (check.faults.empty())
        new QListWidgetItem(QStringLiteral("Курс проверен: ошибок нет (разделов %1, упражнений %2).")
                                .arg(check.sections)
                                .arg(check.exercises),
                            m_faults);
    // Sent once the list is filled, so whoever listens can read the finished result.
    emit courseChecked();
}

// Goes from a fault to where it can be mended. A fault of the course file leads to the entry in
// the outline; one of a material file leads to the exercise that uses the file, opened at the
// fault's line.
void CourseEditorWindow::goToFault(QListWidgetItem *item)
{
    const QString file = item->data(FaultFileRole).toString();
    const int line = item->data(FaultLineRole).toInt();
    const QPoint place = item->data(FaultPlaceRole).toPoint();
    // A fault of the exercise's place in the course (its field of the course file): the
    // exercise, or the section.
    if (place.x() > 0 && (file.compare(QStringLiteral("InitDB.inr"), Qt::CaseInsensitive) == 0 || file.isEmpty())) {
        // Places count from 1 in the faults and from 0 in the outline. A fault of a section alone
        // has exercise 0, which becomes -1, the mark of a section.
        m_outline->choose({place.x() - 1, place.y() - 1});
        m_outline->setFocus();
        return;
    }
    if (file.isEmpty())
        return;
    // Paths are compared without regard to case or the kind of slash, so Texts/One.txt and
    // texts\ONE.TXT are the same file.
    const auto same = [](QString path) { return path.replace(u'/', u'\\').toCaseFolded(); };
    auto &sections = m_course.course().sections;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t e = 0; e < sections[s].exercises.size(); ++e) {
            // Each of an exercise's six fields may name a material file; a field that gives no
            // path is passed over.
            for (int field = 0; field < 6; ++field) {
                const auto path = m_course.materialPath(sections[s].exercises[e], field);
                if (!path || same(path.value()) != same(file))
                    continue;
                // Of the exercises that share the file, the one the fault was found in.
                if (place.x() > 0 && (place.x() != static_cast<int>(s) + 1 || place.y() != static_cast<int>(e) + 1))
                    continue;
                m_outline->choose({static_cast<int>(s), static_cast<int>(e)});
                // The exercise is chosen first, as reveal looks for the file in the form that
                // shows it. The fault knows its line but no column, hence -1.
                m_exerciseForm->reveal(path.value(), line, -1);
                return;
            }
        }
    }
    // No exercise matched both the file and the place, so the place alone is shown, if the fault
    // has one.
    if (place.x() > 0)
        m_outline->choose({place.x() - 1, place.y() - 1});
}

void CourseEditorWindow::tryExercise()
{
    const auto chosen = m_outline->chosen();
    if (!chosen || chosen->exercise < 0) {
        say(QStringLiteral("Выберите упражнение, которое хотите попробовать."));
        return;
    }
    // The pupil's program reads the course from its folder, so unsaved edits would be absent from
    // the trial. A save that fails or is only partial stops here.
    if (m_course.isModified() && !save())
        return;
    // A program lying beside the editor comes before one found on the PATH, so an editor run from
    // its own folder starts the program next to it.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("mirvell-english"));
    const QString launcher = QFileInfo(beside).isExecutable() ? beside : QStandardPaths::findExecutable(QStringLiteral("mirvell-english"));
    if (launcher.isEmpty()) {
        say(QStringLiteral("Не найдена программа mirvell-english: попробовать упражнение нельзя."));
        return;
    }
    // Runs alongside the editor, which stays usable. The process object belongs to the window, so
    // a trial still open when the window is destroyed is ended with it; otherwise it is deleted
    // once it finishes.
    auto *trial = new QProcess(this);
    trial->setProcessChannelMode(QProcess::SeparateChannels);
    connect(trial, &QProcess::finished, this, [this, trial](int status) {
        const QString said = QString::fromUtf8(trial->readAllStandardError()).trimmed();
        if (status != 0 && !said.isEmpty())
            say(said);
        trial->deleteLater();
    });
    // The place is given counting from 1: section 0 and exercise 2 are passed as 1.3.
    trial->start(launcher, {QStringLiteral("--try"), QStringLiteral("%1.%2").arg(chosen->section + 1).arg(chosen->exercise + 1),
                            QStringLiteral("--course"), QDir::currentPath()});
    say(QStringLiteral("Упражнение открыто так, как его видит ученик; ничего из сделанного в нём не сохранится."));
}

void CourseEditorWindow::say(const QString &text)
{
    statusBar()->showMessage(text, 15000);
}

void CourseEditorWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The list of faults takes a few lines of the window; the forms take the rest.
    if (auto *dock = findChild<QDockWidget *>(QStringLiteral("faults")); dock && !m_shownOnce)
        resizeDocks({dock}, {130}, Qt::Vertical);
    // Only the first showing sets the height, so later ones keep the one the author has dragged
    // the list to.
    m_shownOnce = true;
}

void CourseEditorWindow::closeEvent(QCloseEvent *event)
{
    if (!m_course.isModified()) {
        event->accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Изменения не сохранены"),
                    QStringLiteral("В курсе есть несохранённые изменения. Сохранить их?"), QMessageBox::NoButton, this);
    QPushButton *saveButton = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.exec();
    // Closes only if the author discards the changes or the save leaves nothing unsaved. Cancel,
    // Escape, a failed save and files left unwritten all keep the window open.
    if (box.clickedButton() == discard || (box.clickedButton() == saveButton && save()))
        event->accept();
    else
        event->ignore();
}

namespace {

// The course folder the author chooses; empty when none was.
QString chosenCourseFolder(const QString &sampleCourse)
{
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Папка курса"),
                                                             lastUsedFolder(QStringLiteral("courses"), QDir::homePath()));
    // Remembered even if the folder turns out below to be unsuitable, so the next dialog opens
    // near it.
    if (!folder.isEmpty())
        rememberUsedFolder(QStringLiteral("courses"), folder);
    // Two cases end here: the dialog was cancelled, and the empty path says so, or the folder
    // already holds a course.
    if (folder.isEmpty() || QFileInfo::exists(QDir(folder).filePath(QStringLiteral("InitDB.inr"))))
        return folder;
    // A new course is laid out only in an empty folder, so it can't mix with files that are
    // already there.
    if (!QDir(folder).isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("MIRVELL English: редактор курса"),
                              QStringLiteral("В папке «%1» нет курса (файла InitDB.inr). Выберите папку курса "
                                             "или пустую папку для нового курса.")
                                  .arg(folder));
        return {};
    }
    if (!confirmed(nullptr, QStringLiteral("Новый курс"),
                   QStringLiteral("Папка «%1» пуста. Создать в ней новый курс?").arg(folder), QStringLiteral("Создать")))
        return {};
    if (const auto laidOut = layOutNewCourse(folder, sampleCourse); !laidOut) {
        QMessageBox::critical(nullptr, QStringLiteral("MIRVELL English: редактор курса"), laidOut.error());
        return {};
    }
    return folder;
}

} // namespace

// Takes the folder it is given, else the working directory if a course lies in it, else asks.
// Choosing no folder is an ordinary end and returns 0; a course that can't be opened returns 1.
int runCourseEditor(const QString &folder, const QString &sampleCourse)
{
    QString courseFolder = folder;
    if (courseFolder.isEmpty()) {
        courseFolder = QFileInfo::exists(QStringLiteral("InitDB.inr")) ? QDir::currentPath() : chosenCourseFolder(sampleCourse);
        if (courseFolder.isEmpty())
            return 0;
    }
    auto course = EditedCourse::open(courseFolder);
    if (!course) {
        QMessageBox::critical(nullptr, QStringLiteral("MIRVELL English: редактор курса"), course.error());
        return 1;
    }
    // The window takes the course over and lives on this stack until the event loop ends. Its
    // destructor then waits for a check still running, so the program may take a moment to leave.
    CourseEditorWindow window(std::move(course).value());
    window.show();
    return QApplication::exec();
}
