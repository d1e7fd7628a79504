#include "Prompts.h"

#include "BackendSlot.h"
#include "Dlg_OkCancel.h"

#include <cassert>

std::function<int(PromptForm, const QString &)> &promptBackend()
{
    return platform::backendSlot<struct PromptService, int(PromptForm, const QString &)>();
}

int showPrompt(PromptForm form, const QString &text)
{
    if (const auto &backend = promptBackend())
        return backend(form, text);
    TDlgOkCancel *dialog = promptDialog();
    assert(dialog && "the program creates its prompt dialog at start");
    return dialog ? dialog->ask(form, text) : PromptCancel;
}

int ShowDlgOkCancel(const QString &text)
{
    return showPrompt(PromptForm::OkCancel, text);
}

int ShowDlgOk(const QString &text)
{
    return showPrompt(PromptForm::OkOnly, text);
}
