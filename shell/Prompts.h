#pragma once

#include <QString>

#include <functional>

class TDlgOkCancel;

// The shell's prompts: a question with OK and Cancel, or a notice with OK alone, shown in
// the program's one prompt dialog. Like the platform's services, the prompts go to a
// replaceable back end when a test installs one.

enum class PromptForm { OkCancel, OkOnly };

// The answers: what the button that closed the prompt means.
inline constexpr int PromptOk = 1;
inline constexpr int PromptCancel = 2; // also the window's own close command

// Ask a question: PromptOk or PromptCancel.
int ShowDlgOkCancel(const QString &text);
// Give a notice: PromptOk (PromptCancel only when closed by the window's close command).
int ShowDlgOk(const QString &text);

// Both go through here.
int showPrompt(PromptForm form, const QString &text);

// Tests install a function that answers the prompts instead of the dialog.
std::function<int(PromptForm form, const QString &text)> &promptBackend();

// The dialog that shows the prompts while no back end is installed: the one the program
// created at its start, which makes itself known here as long as it lives.
TDlgOkCancel *promptDialog();
