/*
 * Runs one exercise for the module entry points: a set script supplies the result, otherwise a
 * modal DrillWindow does, and both sources then share the steps that fill the record.
 */
#include "DrillCore.h"

#include "Cp1251.h"
#include "DrillScript.h"
#include "DrillWindow.h"
#include "PupilRecording.h"
#include "WindowHandle.h"

std::int32_t runDrill(const DrillModule &module, WindowHandle owner, const TRecNode &node, const char *folder,
                      TRecReport *record)
{
    // Checked first, so that a call without a record neither uses up a script entry nor opens a
    // window.
    if (!record)
        return BackToTheMenu;
    DrillWindow::Result result;
    if (DrillScript::isSet()) {
        const auto scripted = DrillScript::next();
        if (!scripted)
            return BackToTheMenu;
        result = {scripted->kind, scripted->mark, scripted->continueCode};
    } else {
        DrillWindow window(module, node, platform::fromCp1251(folder ? folder : ""), platform::widgetOf(owner));
        window.exec();
        if (!window.result())
            return BackToTheMenu; // closed: the attempt leaves no result
        result = *window.result();
    }
    record->KindRes = result.kind;
    record->MarkRes = result.mark;
    // Runs after the outcome is stored; an exercise marked not done gets no recording.
    if (module.recordsThePupil && result.kind != KindResNotDone)
        writePupilRecording(*record);
    return result.continueCode;
}
