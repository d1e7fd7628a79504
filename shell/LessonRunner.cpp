// The lesson runner: runs the exercise a pupil clicked, and the following ones of its
// section while the exercise module asks for them.

#include "F_MainMirvellEng.h"

#include "BtnImgItList.h"
#include "CourseRecords.h"
#include "Dlg_OkCancel.h"
#include "ExerciseCall.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "Pause.h"
#include "SectionTotal.h"

#include <chrono>
#include <string>

namespace {

constexpr std::int32_t ContinueWithNextExercise = 3;
constexpr std::int32_t EndOfSection = 2;
constexpr std::chrono::milliseconds PauseAfterExercise{200};

} // namespace

void TFormMain::ExecuteLesson(std::int32_t section, std::int32_t exercise)
{
    std::int32_t continueCode = ContinueWithNextExercise;
    std::int32_t n = exercise;
    while (true) {
        TRecNode node = common::nodeOf(section, n);
        TRecReport current = common::progressOf(section, n);

        if (CurrentUser.OrderStrict == 1) {
            if (section > 1 && common::progressOf(section - 1, 0).KindRes != KindResPercentPassed) {
                ShowDlgOk(QStringLiteral("Этот раздел станет доступным \rтолько после выполнения \rпредыдущего."));
                return;
            }
            if (n > 1) {
                const std::uint8_t previous = common::progressOf(section, n - 1).KindRes;
                if (previous == KindResNotDone || previous == KindResInstructionOnly) {
                    ShowDlgOk(QStringLiteral("Это упражнение станет доступным \rтолько после выполнения \rпредыдущего."));
                    return;
                }
            }
        }

        std::string diskRoot = MediaprobeData(handle(), node.NumDisk);
        while (diskRoot.empty()) {
            if (ShowDlgOkCancel(QStringLiteral("Вставьте MIRVELL English диск ") + QString::number(node.NumDisk))
                != TDlgOkCancel::ResultOk)
                return;
            diskRoot = MediaprobeData(handle(), node.NumDisk);
        }

        if (hasExerciseModule(node.KindExec)) {
            const ExerciseCall call{handle(), section, n, diskRoot, &CurrentUser, [this] { repaint(); }};
            if (const auto code = callExerciseModule(call, node, current))
                continueCode = *code;
        } else {
            platform::showMessageBox({0,
                                      QStringLiteral("Неизвестный тип упражнений. Раздел %1 урок %2").arg(section).arg(n),
                                      QStringLiteral("Error Lesson"), platform::MessageBoxIconError});
        }

        const auto askToKeep = [] {
            return ShowDlgOkCancel(QStringLiteral("Ранее Вы получили за это упражнение\rболее высокую оценку.\r"
                                                  "Оставить прежнюю оценку?"))
                   != TDlgOkCancel::ResultCancel;
        };
        if (storesNewResult(common::progressOf(section, n), current, askToKeep))
            SetRepExec(section, n, current);

        platform::pause(PauseAfterExercise);

        if (n >= 1 && static_cast<std::size_t>(n) <= ItemsSec.size()) {
            TBtnImgItListQX *entry = ItemsSec[static_cast<std::size_t>(n - 1)];
            ChangeItemSec(entry, common::progressOf(section, n));
            entry->takeFocus();
        }

        const std::int32_t count = GetCount(section, 1);
        SectionTally tally;
        for (std::int32_t i = 1; i <= count; ++i)
            tally.add(common::progressOf(section, i));
        if (const auto mark = tally.mark()) {
            TRecReport sectionRecord = common::progressOf(section, 0);
            sectionRecord.MarkRes = *mark;
            sectionRecord.KindRes = KindResPercentPassed;
            SetRepExec(section, 0, sectionRecord);
            if (section >= 1 && static_cast<std::size_t>(section) <= ItemsMain.size())
                ChangeItemSec(ItemsMain[static_cast<std::size_t>(section - 1)], sectionRecord);
            return;
        }
        if (n < count)
            ++n;
        else
            continueCode = EndOfSection;
        if (continueCode != ContinueWithNextExercise)
            return;
    }
}
