#pragma once

#include "BtnImgItList.h"
#include "ExercisePlace.h"
#include "LessonRunner.h"
#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MenuPictures;
class QLabel;
class QScrollArea;
class TBtnImgTransD1QX;
class ThrowawayPupil;

// The course shell's main window: the pupil's name, the section list on the left, the
// open section's exercises on the right, the info line and the user and exit buttons,
// laid out on an 800x600 background in the middle of the screen. It runs the start-up,
// the pupil switch and the shutdown (F_MainMirvellEng.cpp), the course menu
// (F_MainMirvellEng_CourseMenu.cpp) and, instead of the menu, a course author's try of one
// exercise (F_MainMirvellEng_Trial.cpp), and the keys that do the picture buttons' work
// (F_MainMirvellEng_Keys.cpp); the rules of a lesson are the LessonRunner's.
class TFormMain : public QWidget, private LessonView {
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
    // The window of a try (ExerciseTrial.h): its start-up runs the exercise at `trial` as a
    // throwaway pupil and ends the program when the exercise returns.
    explicit TFormMain(const ExercisePlace &trial, QWidget *parent = nullptr);
    ~TFormMain() override;

    // The course menu: the section list with the first section open, its entries and
    // their marks.
    void CreateListExecute();
    TBtnImgItListQX *CreateItemMain(std::int32_t section, TRecNode node);
    TBtnImgItListQX *CreateItemSec(std::int32_t section, std::int32_t exercise, TRecNode node);
    void ChangeItemSec(TBtnImgItListQX *entry, TRecReport report);

    // Runs an exercise of the open section with the lesson runner and shows its results.
    void ExecuteLesson(std::int32_t section, std::int32_t exercise);

    // Whether the program was asked to end (start-up or switch failures, the exit button,
    // the end of a try), and the status it ends with: not 0 after a failure, and for a try
    // whose exercise could not run.
    bool isEnding() const { return m_ending; }
    int exitCode() const { return m_exitCode; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // In the menu, Escape and Alt+F4 ask whether to leave the course and then do what the
    // exit button does; F2 and Alt+П do what the pupil button does.
    void keyPressEvent(QKeyEvent *event) override;
    // The window system's close command asks as Alt+F4 does: under a window manager, Alt+F4
    // arrives as that command.
    void closeEvent(QCloseEvent *event) override;

private:
    friend class FormMainParts; // the tests' view of the components and handlers

    // Start-up, shutdown and the pupil switch.
    void FormCreate();
    void FormShow();
    void FormShowForTrial();
    bool takeDisplayMode();
    void FormDestroy();
    void BtnImgExitClick(TBtnImgTransD1QX *sender);
    void BtnImgUserClick(TBtnImgTransD1QX *sender);

    // The picture buttons' work by keys (F_MainMirvellEng_Keys.cpp).
    bool showsTheMenu() const;
    void askToLeave();
    void showMenuKeys();

    // The course menu's handlers.
    void ItemMainClick(TBtnImgItListQX *entry);
    void ItemSecClick(TBtnImgItListQX *entry);
    void ItListMouseEnter(TBtnImgItListQX *entry);
    void ItListMainMouseEnter(TBtnImgItListQX *entry);
    void ItListEnter(TBtnImgItListQX *entry);
    void ItListMainEnter(TBtnImgItListQX *entry);

    // What a section entry and an exercise entry are made of; one way makes both.
    struct EntryPlan {
        QScrollArea *list;
        std::int32_t group;  // the section of an exercise, 0 for a section
        std::int32_t number; // the section, or the exercise within its section
        QString name;
        QString title;
        std::uint8_t titleKind; // names the title picture
        bool titleTransparent;
        std::int32_t recordSection, recordItem; // the record that marks it
        TBtnImgItListQX::Event onClick, onEnter, onMouseEnter;
    };
    EntryPlan sectionEntry(std::int32_t section, const TRecNode &node);
    EntryPlan exerciseEntry(std::int32_t section, std::int32_t exercise, const TRecNode &node);
    TBtnImgItListQX *createEntry(const EntryPlan &plan, MenuPictures &pictures);
    void showPlanOn(TBtnImgItListQX &entry, const EntryPlan &plan, MenuPictures &pictures);
    TBtnImgItListQX::Contents contentsOf(const EntryPlan &plan, MenuPictures &pictures);
    static bool applyMark(TBtnImgItListQX::Contents &contents, const TRecReport &report, bool sectionRecord,
                          MenuPictures &pictures);
    void startList(QScrollArea *scrollBox, std::int32_t count);
    void freeEntries(std::vector<TBtnImgItListQX *> &entries);
    void takeFocusFrom(const std::vector<TBtnImgItListQX *> &entries);
    void freeExerciseEntriesFrom(std::size_t first);
    static QWidget *makeListSurface();
    void openSection(std::int32_t section);

    LessonOutcome runLesson(std::int32_t section, std::int32_t exercise, LessonExtent extent);
    // The lesson runner's view: the exercise's entry after each turn.
    void showExerciseResult(std::int32_t exercise, const TRecReport &stored) override;

    void buildLayout();
    enum class Ending { AsAsked, AfterFailure };
    void endProgram(Ending ending);
    void showStandardError(const QString &text, const QString &caption);
    std::uintptr_t handle();
    std::optional<unsigned char> readScreenSettings();
    void reportStartUpProbe();
    void reportTrialProbe();
    void refuseTrial(const QString &reason);
    bool takePupil(const TRecUser &chosen);

    // Components, in the order the window declares them.
    TBtnImgTransD1QX *BtnImgExit = nullptr;
    QScrollArea *ScrollBoxLeft = nullptr;
    QScrollArea *ScrollBoxRight = nullptr;
    QLabel *LabelNameUser = nullptr;
    QLabel *LabelMain = nullptr;
    QLabel *LabelRes = nullptr;
    TBtnImgTransD1QX *BtnImgUser = nullptr;
    QLabel *Image1 = nullptr;

    // The current pupil: all zero until one is chosen.
    TRecUser CurrentUser{};
    // Section entries (section s at s - 1) and the open section's exercise entries.
    std::vector<TBtnImgItListQX *> ItemsMain;
    std::vector<TBtnImgItListQX *> ItemsSec;

    QWidget *m_stage = nullptr; // the 800x600 layout, centred in the window
    bool m_shown = false;
    bool m_menuUp = false; // from the start-up's menu on; a try of one exercise has none
    bool m_ending = false;
    int m_exitCode = 0;
    bool m_destroyed = false;
    std::int32_t m_lastShownExercise = 0; // the entry a run gave the focus last; 0 when none
    std::optional<ExercisePlace> m_trial; // the exercise a try runs; none for a pupil's course
    std::unique_ptr<ThrowawayPupil> m_throwawayPupil; // the pupil of a try, from its start-up on
};
