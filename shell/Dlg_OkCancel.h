#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class TBtnImgTransD1QX;

// The shell's own small prompt: a text with OK and Cancel, or OK alone. One instance
// serves every prompt; it is hidden between them.
class TDlgOkCancel : public QDialog {
    Q_OBJECT

public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;

    explicit TDlgOkCancel(QWidget *parent = nullptr);

    QLabel *LabelText = nullptr;
    QLabel *Image1 = nullptr;
    TBtnImgTransD1QX *btOk = nullptr;
    TBtnImgTransD1QX *btCancel = nullptr;

    void btOkClick(TBtnImgTransD1QX *sender);
    void btCancelClick(TBtnImgTransD1QX *sender);

    // Closing by the window's own close command answers Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    // Enter answers OK; Escape does nothing, as a stray key must not give up a run or
    // replace a better mark. Cancel takes the pointer or the window's close command.
    void keyPressEvent(QKeyEvent *event) override;
};

// The one prompt dialog of the program, created at start.
extern TDlgOkCancel *DlgOkCancel;

// Ask a question: 1 for OK, 2 for Cancel.
int ShowDlgOkCancel(const QString &text);
// Give a notice: 1 for OK (2 only when closed by the system).
int ShowDlgOk(const QString &text);

// Tests install a function that answers the prompts instead of the dialog.
enum class PromptForm { OkCancel, OkOnly };
std::function<int(PromptForm form, const QString &text)> &promptBackend();
