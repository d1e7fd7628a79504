/*
 * Renders a finished CourseCheck as text for people or as JSON for tools. Both forms read nothing
 * but the check and the folder name, and keep the faults in the order they were found.
 */
#include "CheckReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString checkReportText(const CourseCheck &check, const QString &folder)
{
    QString text;
    for (const CourseFault &fault : check.faults)
        text += fault.what + u'\n';
    // A folder that is no course ends here, after its faults, because checkCourse leaves the
    // counts at 0 in that case.
    if (!check.isCourse)
        return text + QStringLiteral("Папка «%1» — не курс.\n").arg(folder);
    text += QStringLiteral("Курс «%1»: разделов %2, упражнений %3, файлов материала %4. ")
                .arg(folder)
                .arg(check.sections)
                .arg(check.exercises)
                .arg(check.materialFiles);
    return text + (check.faults.empty() ? QStringLiteral("Ошибок нет.\n")
                                        : QStringLiteral("Ошибок: %1.\n").arg(check.faults.size()));
}

QByteArray checkReportJson(const CourseCheck &check, const QString &folder)
{
    QJsonArray faults;
    for (const CourseFault &fault : check.faults)
        faults.append(QJsonObject{{QStringLiteral("file"), fault.file},
                                  {QStringLiteral("line"), fault.line},
                                  {QStringLiteral("message"), fault.what}});
    // "ok" needs isCourse as well as an empty fault list, the same condition under which the
    // tool's check command exits with 0. The counts stay in the document even when the folder is
    // no course.
    const QJsonObject report{
        {QStringLiteral("folder"), folder},
        {QStringLiteral("isCourse"), check.isCourse},
        {QStringLiteral("ok"), check.isCourse && check.faults.empty()},
        {QStringLiteral("sections"), check.sections},
        {QStringLiteral("exercises"), check.exercises},
        {QStringLiteral("materialFiles"), check.materialFiles},
        {QStringLiteral("faults"), faults},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
