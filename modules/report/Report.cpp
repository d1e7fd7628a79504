// The progress report: the current pupil's results, kept in a file in the pupil's folder.

#include "CoursePath.h"
#include "ModuleFunctions.h"
#include "ProgressStore.h"

#include <cstdio>

namespace {

ProgressStore &store()
{
    static ProgressStore current;
    return current;
}

// An empty folder names no pupil: it must never mean the current directory.
QString folderPath(const char *folder)
{
    if (!folder || *folder == '\0')
        return {};
    return platform::hostPathFromCp1251(folder);
}

} // namespace

extern "C" std::int32_t ReadReport(const char *folder)
{
    const auto result = store().read(folderPath(folder));
    for (const QString &notice : store().notices())
        std::fprintf(stderr, "Report: %s\n", qPrintable(notice));
    if (result != ProgressStore::ReadResult::Loaded)
        std::fprintf(stderr, "%s\n", qPrintable(store().error()));
    return static_cast<std::int32_t>(result);
}

// Raises ProgressSaveError (a std::runtime_error) when the report cannot be saved; its
// text, also written to standard error, says where the session's results were kept.
extern "C" void SaveReport(const char *folder)
{
    try {
        store().save(folderPath(folder));
    } catch (const ProgressSaveError &error) {
        std::fprintf(stderr, "Report: %s\n", error.what());
        throw;
    }
}

extern "C" void GetRepExec(TRecReport *record, std::int32_t section, std::int32_t item)
{
    if (record)
        *record = store().record({section, item});
}

extern "C" void SetRepExec(std::int32_t section, std::int32_t item, TRecReport record)
{
    if (!store().isLoaded())
        std::fprintf(stderr, "Report: no report is loaded; the result of (%d, %d) is not kept\n", section, item);
    else if (!isCourseNode({section, item}))
        std::fprintf(stderr, "Report: (%d, %d) names no node of the course; the result is not kept\n", section, item);
    else if (!store().setRecord({section, item}, record))
        std::fprintf(stderr, "Report: the report already holds %zu records, the most a course can fill; the result of (%d, %d) is not kept\n",
                     MaxProgressRecords, section, item);
}
