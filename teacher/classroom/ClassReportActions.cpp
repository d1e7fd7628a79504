/*
 * Carries out the class journal's save buttons: each action hands saveAs a lambda that writes its
 * report. saveAs does the shared part, from the file dialog through the writing to a message box
 * with the outcome. The register marks need a period and the pupil report a pupil, so those two
 * ask for it before the file dialog opens. Cancelling a dialog ends the action silently, with no
 * report written.
 */
#include "ClassReportActions.h"

#include "AnswerLogSummaries.h"
#include "ClassExport.h"
#include "ClassOverview.h"
#include "MessageBox.h"
#include "PupilReportPdf.h"
#include "RegisterMarks.h"
#include "ResultPeriodDialog.h"
#include "RussianQt.h"
#include "WindowHandle.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QStandardPaths>

#include <functional>

namespace {

// The text in written has one place, %1, for the file. write is called before this returns, so the
// callers' lambdas may capture their locals by reference.
void saveAs(QWidget *parent, const QString &title, const QString &suggested, const QString &filter,
            const std::function<common::Outcome(const QString &)> &write, const QString &written)
{
    // The class's reports go where the last one went, into the documents before the first.
    const QString folder =
        lastUsedFolder(QStringLiteral("class-reports"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString file = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(suggested), filter);
    if (file.isEmpty())
        return;
    // Remembered before the writing, so the choice of folder is kept even when the write fails.
    rememberUsedFolder(QStringLiteral("class-reports"), file);
    const common::Outcome outcome = write(file);
    platform::showMessageBox({platform::handleOf(parent), outcome ? written.arg(QDir::toNativeSeparators(file)) : outcome.error(),
                              QStringLiteral("MIRVELL English"),
                              outcome ? platform::MessageBoxIconInformation : platform::MessageBoxIconError});
}

QString today()
{
    // Year first, so that the dated files of one report sort by day in a folder.
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

void say(QWidget *parent, const QString &text)
{
    platform::showMessageBox(
        {platform::handleOf(parent), text, QStringLiteral("MIRVELL English"), platform::MessageBoxIconInformation});
}

// The journal's name of the pupil chosen, or empty when the teacher cancelled.
QString choosePupil(QWidget *parent, const ClassResults &results)
{
    // One row per pupil in the order of results.pupils, which lets the row's index serve as the
    // pupil's index below. The name in brackets appears only when it differs from the key.
    QStringList shown;
    for (const PupilResults &pupil : results.pupils)
        shown << (pupil.name.isEmpty() || pupil.name == pupil.key ? pupil.key : QStringLiteral("%1 (%2)").arg(pupil.key, pupil.name));
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Отчёт об ученике"));
    dialog.setLabelText(QStringLiteral("Ученик:"));
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(shown);
    dialog.setTextValue(shown.value(0));
    dialog.setOkButtonText(QStringLiteral("Выбрать"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const qsizetype chosen = shown.indexOf(dialog.textValue());
    return chosen < 0 ? QString() : results.pupils[static_cast<std::size_t>(chosen)].key;
}

} // namespace

void saveClassResultsAs(QWidget *parent)
{
    saveAs(parent, QStringLiteral("Таблица результатов класса"), QStringLiteral("Результаты %1.csv").arg(today()),
           QStringLiteral("Таблица CSV (*.csv)"), [](const QString &file) { return exportClassResults(file, answerLogSummaries); },
           QStringLiteral("Таблица результатов записана: %1"));
}

void saveClassOverviewAs(QWidget *parent)
{
    saveAs(parent, QStringLiteral("Обзор класса"), QStringLiteral("Обзор класса %1.pdf").arg(today()),
           QStringLiteral("Документ PDF (*.pdf)"), [](const QString &file) { return exportClassOverview(file); },
           QStringLiteral("Обзор класса записан: %1"));
}

void saveRegisterMarksAs(QWidget *parent)
{
    ResultPeriodDialog periodDialog(QDate::currentDate(), parent);
    if (periodDialog.exec() != QDialog::Accepted)
        return;
    const ResultPeriod period = periodDialog.period();
    saveAs(parent, QStringLiteral("Оценки для журнала"), QStringLiteral("Оценки %1.csv").arg(today()),
           QStringLiteral("Таблица CSV (*.csv)"), [&](const QString &file) { return exportRegisterMarks(file, period); },
           QStringLiteral("Оценки для журнала записаны: %1"));
}

void savePupilReportAs(QWidget *parent)
{
    const ClassResults results = readClassResults();
    if (results.pupils.empty()) {
        say(parent, QStringLiteral("В списке учеников никого нет."));
        return;
    }
    const QString key = choosePupil(parent, results);
    if (key.isEmpty())
        return;
    // Both places are filled in one call, so a percent sign in the key is not taken for a place:
    // with chained calls a key holding %2 would receive the date.
    saveAs(parent, QStringLiteral("Отчёт об ученике"), QStringLiteral("Отчёт %1 %2.pdf").arg(key, today()),
           QStringLiteral("Документ PDF (*.pdf)"),
           [&](const QString &file) {
               // The report is built only once a file is chosen. An error in building it becomes a
               // failed outcome, so saveAs shows it in the same message box as a failed write.
               const auto report = pupilReportFor(results, key, gradedAttemptsOf, courseNameForReports(), QDate::currentDate());
               return report ? writePupilReportPdf(file, report.value()) : common::Outcome::failure(report.error());
           },
           QStringLiteral("Отчёт об ученике записан: %1"));
}
