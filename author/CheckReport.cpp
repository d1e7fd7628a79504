/*
 * Turns the result of a course check into something to print: Russian text for people or indented
 * JSON for tools. Both forms keep the findings in the order the check left them, and neither
 * counts warnings against the course, so no errors and three warnings still end as a success. The
 * functions only read the check and share no state.
 */
#include "CheckReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A place that counts from 1, or null where there is none.
QJsonValue placeValue(int number)
{
    return number > 0 ? QJsonValue(number) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString checkReportLine(const CourseFault &fault)
{
    // Only a fault marked inMaterial gets its place added. A bad reference also carries a section
    // and an exercise, but its message already opens with the place. Section 2, exercise 5 adds «
    // [раздел 2, упражнение 5]».
    if (!fault.inMaterial || fault.section <= 0)
        return fault.what;
    return fault.what + QStringLiteral(" [раздел %1, упражнение %2]").arg(fault.section).arg(fault.exercise);
}

QString checkReportText(const CourseCheck &check, const QString &folder)
{
    QString text;
    for (const CourseFault &fault : check.faults)
        text += checkReportLine(fault) + u'\n';
    for (const CourseFault &warning : check.warnings)
        text += QStringLiteral("Предупреждение: ") + checkReportLine(warning) + u'\n';
    // checkCourse returns before it counts anything when the folder is no course, so the summary
    // with the numbers would mean nothing here.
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
    const auto findings = [](const std::vector<CourseFault> &found) {
        QJsonArray array;
        for (const CourseFault &fault : found)
            array.append(QJsonObject{{QStringLiteral("file"), fault.file},
                                     {QStringLiteral("line"), placeValue(fault.line)},
                                     {QStringLiteral("section"), placeValue(fault.section)},
                                     {QStringLiteral("exercise"), placeValue(fault.exercise)},
                                     {QStringLiteral("message"), fault.what}});
        return array;
    };
    // QJsonObject keeps its keys sorted, so the order written here is not the order printed.
    const QJsonObject report{
        {QStringLiteral("folder"), folder},
        {QStringLiteral("isCourse"), check.isCourse},
        {QStringLiteral("ok"), check.isCourse && check.faults.empty()},
        {QStringLiteral("sections"), check.sections},
        {QStringLiteral("exercises"), check.exercises},
        {QStringLiteral("materialFiles"), check.materialFiles},
        {QStringLiteral("faults"), findings(check.faults)},
        {QStringLiteral("warnings"), findings(check.warnings)},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
