/*
 * Asks the teacher for a file name, writes one of the two class reports there and tells in a
 * message box how it went. Both public functions hand their texts and a writing function to one
 * shared helper, which runs the dialog, the write and the message in that order.
 */
#include "ClassReportActions.h"

#include "AnswerLogSummaries.h"
#include "ClassExport.h"
#include "ClassOverview.h"
#include "MessageBox.h"
#include "WindowHandle.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <functional>

namespace {

void saveAs(QWidget *parent, const QString &title, const QString &suggested, const QString &filter,
            const std::function<common::Outcome(const QString &)> &write, const QString &written)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(suggested), filter);
    // The dialog returns an empty name when it is cancelled: nothing is written and no message
    // appears.
    if (file.isEmpty())
        return;
    const common::Outcome outcome = write(file);
    platform::showMessageBox({platform::handleOf(parent), outcome ? written.arg(QDir::toNativeSeparators(file)) : outcome.error(),
                              QStringLiteral("MIRVELL English"),
                              outcome ? platform::MessageBoxIconInformation : platform::MessageBoxIconError});
}

QString today()
{
    // Digits and dashes only, so the text can stand inside a file name, and with the year first
    // the reports of several days sort by date.
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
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
