#pragma once

#include "PromptDialogLayout.h"
#include "Prompts.h"

#include <QDialog>

class QLabel;
class TBtnImgTransD1QX;

// The shell's own small prompt: a text with OK and Cancel, or OK alone. One instance,
// created at the program's start, serves every prompt (Prompts.h); it is hidden between
// them.
class TDlgOkCancel : public QDialog {
    Q_OBJECT

public:
    static constexpr int ResultOk = PromptOk;
    static constexpr int ResultCancel = PromptCancel;

    explicit TDlgOkCancel(QWidget *parent = nullptr);
    ~TDlgOkCancel() override;

    // Takes the form and the text, both set anew for every prompt, and shows the prompt
    // modally; returns the answer.
    int ask(PromptForm form, const QString &text);

    // Closing by the window's own close command answers Cancel.
    void reject() override;

    // The button Enter presses: OK when the prompt opens, so Enter alone answers OK.
    bool isCancelChosen() const { return m_cancelChosen; }

protected:
    void showEvent(QShowEvent *event) override;
    // ← and → (and Tab, Shift+Tab) choose between OK and Cancel, the chosen button showing
    // its hover picture; Enter presses the chosen one. Alt+F4 is the window's close command
    // even where no window manager gives it, and answers Cancel. Escape does nothing, as a
    // stray key must not give up a run or replace a better mark.
    void keyPressEvent(QKeyEvent *event) override;
    // The buttons take no focus: Tab moves the choice instead.
    bool focusNextPrevChild(bool next) override;

private:
    friend class PromptDialogParts; // the tests' view of the components

    void btOkClick(TBtnImgTransD1QX *sender);
    void btCancelClick(TBtnImgTransD1QX *sender);
    void chooseCancel(bool cancel);

    // Components, in the order the dialog declares them.
    QLabel *LabelText = nullptr;
    QLabel *Image1 = nullptr;
    TBtnImgTransD1QX *btOk = nullptr;
    TBtnImgTransD1QX *btCancel = nullptr;
    bool m_cancelChosen = false;
};
