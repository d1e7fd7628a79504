/*
 * Prints the outcome of a classroom check as Russian text for people or indented JSON for tools.
 * Both forms go through the trials in the order they were made and take success from passed(), so
 * they agree on the verdict. They only read the check and try nothing themselves.
 */
#include "ClassroomReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString roleText(ClassroomRole role)
{
    return role == ClassroomRole::Teacher ? QStringLiteral("учителя") : QStringLiteral("ученика");
}

} // namespace

// The heading comes first even when the folder is no course, followed by the trials, since the
// failed one explains why. Only the closing line differs.
QString classroomReportText(const ClassroomCheck &check, const QString &folder)
{
    QString text = QStringLiteral("Папка класса «%1» (%2), учётная запись «%3», что нужно программам %4:\n")
                       .arg(folder, check.fileSystem, check.account, roleText(check.role));
    for (const ClassroomTrial &trial : check.trials) {
        if (trial.works()) {
            text += QStringLiteral("Работает: %1.\n").arg(trial.need);
            continue;
        }
        text += QStringLiteral("Не работает: %1: %2.\n").arg(trial.need, trial.problem);
        // A remedy gets its own indented line, so that the command can be copied whole.
        if (!trial.remedy.isEmpty())
            text += QStringLiteral("  Как исправить: %1\n").arg(trial.remedy);
    }
    if (!check.isCourse)
        return text + QStringLiteral("Папка «%1» — не курс.\n").arg(folder);
    // The number counts failed trials, not folders or files: a pupil's folder with three closed
    // files adds one.
    return text + (check.passed() ? QStringLiteral("Ошибок нет: этой папки программам курса хватает.\n")
                                  : QStringLiteral("Ошибок: %1.\n").arg(check.faults()));
}

QByteArray classroomReportJson(const ClassroomCheck &check, const QString &folder)
{
    // Passed trials are listed too, with problem and remedy present as empty strings, so a reader
    // finds the same four keys in each entry.
    QJsonArray trials;
    for (const ClassroomTrial &trial : check.trials)
        trials.append(QJsonObject{{QStringLiteral("need"), trial.need},
                                  {QStringLiteral("works"), trial.works()},
                                  {QStringLiteral("problem"), trial.problem},
                                  {QStringLiteral("remedy"), trial.remedy}});
    const QJsonObject report{
        {QStringLiteral("folder"), folder},
        {QStringLiteral("fileSystem"), check.fileSystem},
        {QStringLiteral("account"), check.account},
        {QStringLiteral("role"), check.role == ClassroomRole::Teacher ? QStringLiteral("teacher") : QStringLiteral("pupil")},
        {QStringLiteral("isCourse"), check.isCourse},
        {QStringLiteral("ok"), check.passed()},
        {QStringLiteral("pupilFolders"), check.pupilFolders},
        {QStringLiteral("trials"), trials},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
