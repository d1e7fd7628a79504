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

protected:
    void showEvent(QShowEvent *event) override;
    // Enter answers OK; Escape does nothing, as a stray key must not give up a run or
    // replace a better mark. Cancel takes the pointer or the window's close command.
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class PromptDialogParts; // the tests' view of the components

    void btOkClick(TBtnImgTransD1QX *sender);
    void btCancelClick(TBtnImgTransD1QX *sender);

    // Components, in the order the dialog declares them.
    QLabel *LabelText = nullptr;
    QLabel *Image1 = nullptr;
    TBtnImgTransD1QX *btOk = nullptr;
    TBtnImgTransD1QX *btCancel = nullptr;
};
