#include "Prompts.h"

#include "BackendSlot.h"
#include "Dlg_OkCancel.h"

#include <cassert>
#include <cstdio>

namespace {

// For automation: with MIRVELL_STARTUP_PROBE set, a prompt says on standard output what it
// asks as it is shown ("prompt", then its lines, tab-separated), since the dialog's text
// is nowhere for a test driving the program from outside to read.
void reportPromptProbe(const QString &text)
{
    if (!qEnvironmentVariableIsSet("MIRVELL_STARTUP_PROBE"))
        return;
    const QString line = QStringLiteral("prompt\t") + text.split(u'\r').join(u'\t') + u'\n';
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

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
    reportPromptProbe(text);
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
