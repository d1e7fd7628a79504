#include "DrillCore.h"

#include "Cp1251.h"
#include "DrillScript.h"
#include "ExerciseWindow.h"
#include "PupilRecording.h"
#include "ShortStringText.h"
#include "WindowHandle.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

namespace {

const ShortString &fileField(const TRecNode &node, int field)
{
    switch (field) {
    case 1: return node.FileName1;
    case 2: return node.FileName2;
    case 3: return node.FileName3;
    case 4: return node.FileName4;
    case 5: return node.FileName5;
    default: return node.FileName6;
    }
}

// The window of one exercise, from opening to its end; empty result when it ends
// without one (the material could not be read).
std::optional<DrillResult> showExercise(const DrillModule &module, WindowHandle owner, const TRecNode &node,
                                        const QString &folder, const TRecReport &record, std::int32_t &continueCode,
                                        std::optional<QString> &secondFile)
{
    ExerciseWindow window(common::textOf(node.Title), node.KindExec, platform::widgetOf(owner));
    const DrillContext context{node, folder, record, window.sound(), window.contentArea(), window.recorder()};
    const auto content = module.build(context);
    if (!content) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(module.name), qPrintable(content.error()));
        window.showMaterialProblem(content.error());
        window.exec();
        continueCode = BackToTheMenu;
        return std::nullopt;
    }
    window.setContent(content.value());
    window.exec();
    continueCode = window.continueCode();
    secondFile = content.value()->secondResultFile();
    return content.value()->result();
}

std::int32_t takeScriptedOutcome(const DrillModule &module, TRecReport &record)
{
    const auto scripted = DrillScript::next();
    if (!scripted)
        return BackToTheMenu;
    record.KindRes = scripted->kind;
    record.MarkRes = scripted->mark;
    if (module.recordsThePupil && scripted->kind != KindResNotDone)
        writeScriptedRecording(record);
    return scripted->continueCode;
}

} // namespace

DrillModule courseModule(ExerciseModule module,
                         std::function<common::Expected<ExerciseContent *>(const DrillContext &)> build)
{
    const std::string_view name = moduleName(module);
    const bool records = std::any_of(ExerciseKinds.begin(), ExerciseKinds.end(), [module](const ExerciseKind &row) {
        return row.module == module && row.recordsThePupil;
    });
    return DrillModule{QString::fromLatin1(name.data(), qsizetype(name.size())), std::move(build), records};
}

QString DrillContext::materialFile(int field) const
{
    return common::textOf(fileField(node, field));
}

std::int32_t runDrill(const DrillModule &module, WindowHandle owner, const TRecNode &node, const char *folder,
                      TRecReport *record)
{
    if (!record)
        return BackToTheMenu;
    try {
        if (DrillScript::isSet())
            return takeScriptedOutcome(module, *record);
        std::int32_t continueCode = BackToTheMenu;
        std::optional<QString> secondFile;
        const std::optional<DrillResult> result = showExercise(
            module, owner, node, common::fromCp1251(folder ? folder : ""), *record, continueCode, secondFile);
        if (!result)
            return continueCode;
        record->KindRes = result->kind;
        record->MarkRes = result->mark;
        if (secondFile)
            common::setText(record->FileRes2, *secondFile);
        return continueCode;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(module.name), error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unknown error ended the exercise\n", qPrintable(module.name));
    }
    return BackToTheMenu;
}
