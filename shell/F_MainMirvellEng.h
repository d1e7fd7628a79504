#pragma once

#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QScrollArea;
class TBtnImgItListQX;
class TBtnImgTransD1QX;

// The course shell's main window: the pupil's name, the section list on the left, the
// open section's exercises on the right, the info line and the user and exit buttons,
// laid out on an 800x600 background in the middle of the screen.
class TFormMain : public QWidget {
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // Components, in the order the window declares them.
    TBtnImgTransD1QX *BtnImgExit = nullptr;
    QScrollArea *ScrollBoxLeft = nullptr;
    QScrollArea *ScrollBoxRight = nullptr;
    QLabel *LabelNameUser = nullptr;
    QLabel *LabelMain = nullptr;
    QLabel *LabelRes = nullptr;
    TBtnImgTransD1QX *BtnImgUser = nullptr;
    QLabel *Image1 = nullptr;

    // Start-up, shutdown and the pupil switch.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void BtnImgExitClick(TBtnImgTransD1QX *sender);
    void BtnImgUserClick(TBtnImgTransD1QX *sender);

    // The course menu.
    void CreateListExecute();
    TBtnImgItListQX *CreateItemMain(std::int32_t section, TRecNode node);
    TBtnImgItListQX *CreateItemSec(std::int32_t section, std::int32_t exercise, TRecNode node);
    void ChangeItemSec(TBtnImgItListQX *entry, TRecReport report);
    void ItemMainClick(TBtnImgItListQX *entry);
    void ItemSecClick(TBtnImgItListQX *entry);
    void ItListMouseEnter(TBtnImgItListQX *entry);
    void ItListMainMouseEnter(TBtnImgItListQX *entry);
    void ItListEnter(TBtnImgItListQX *entry);
    void ItListMainEnter(TBtnImgItListQX *entry);

    // The lesson runner.
    void ExecuteLesson(std::int32_t section, std::int32_t exercise);

    // The current pupil: all zero until one is chosen.
    TRecUser CurrentUser{};
    // Section entries (section s at s - 1) and the open section's exercise entries.
    std::vector<TBtnImgItListQX *> ItemsMain;
    std::vector<TBtnImgItListQX *> ItemsSec;

    // Whether the program was asked to end (start-up or switch failures, the exit button),
    // and the status it ends with: not 0 after a failure.
    bool isEnding() const { return m_ending; }
    int exitCode() const { return m_exitCode; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    enum class Ending { AsAsked, AfterFailure };
    void endProgram(Ending ending);
    void showStandardError(const QString &text, const QString &caption);
    std::uintptr_t handle();
    QWidget *listSurface(QScrollArea *scrollBox) const;
    static QRect entryBounds(std::int32_t position);
    void startList(QScrollArea *scrollBox, std::int32_t count);
    void freeEntries(std::vector<TBtnImgItListQX *> &entries);
    bool readScreenSettings(unsigned char &firstByte);
    void reportStartUpProbe();
    bool takePupil(const TRecUser &chosen);

    QWidget *m_stage = nullptr; // the 800x600 layout, centred in the window
    bool m_shown = false;
    bool m_ending = false;
    int m_exitCode = 0;
    bool m_destroyed = false;
};
