/*
 * Turns the class's results into one CSV text held in memory, then writes it out in a single step.
 * The rows come from a walk over pupils, then sections, then exercises, and each goes as a list of
 * fields through csvRow, which escapes and encodes it. The optional attempt reader is asked once
 * per readable pupil, and its answers are matched to exercises by section and exercise number.
 */
#include "ClassExport.h"

#include "CoursePath.h"
#include "DayDate.h"
#include "ResultTexts.h"
#include "WholeFile.h"

#include <QStringList>

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char16_t Separator = u';';

// A field with white space at either end is quoted too, which marks the space as part of the
// value. Inner quotes are doubled before the outer pair is added: a;"b" becomes "a;""b""".
QString csvField(const QString &text)
{
    const bool quoted = text.contains(Separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
        || text != text.trimmed();
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QByteArray csvRow(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(Separator).toUtf8() + "\r\n";
}

// A day count that gives no valid date yields an empty field.
QString dateText(double dayCount)
{
    const QDate date = dateOfDayCount(dayCount);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

QByteArray classResultsCsv(const ClassResults &results, const AttemptLogReader &attempts)
{
    QByteArray csv = ByteOrderMark;
    // The rows below must keep these eleven columns in this order; csvRow does not check the
    // count.
    csv += csvRow({QStringLiteral("Ключ ученика"), QStringLiteral("Имя"), QStringLiteral("Раздел"),
                   QStringLiteral("Название раздела"), QStringLiteral("Упражнение"), QStringLiteral("Название упражнения"),
                   QStringLiteral("Результат"), QStringLiteral("Оценка"), QStringLiteral("Дата"), QStringLiteral("Попыток"),
                   QStringLiteral("Последняя попытка")});
    for (const PupilResults &pupil : results.pupils) {
        if (!pupil.readable()) {
            // The problem text takes the result column, and the empty fields keep the row at
            // eleven.
            csv += csvRow({pupil.key, pupil.name, {}, {}, {}, {}, pupil.problem, {}, {}, {}, {}});
            continue;
        }
        // An empty std::function throws when called, so it is tested first; without a reader no
        // exercise finds a summary.
        const AttemptSummaries tries = attempts ? attempts(platform::hostPath(pupil.folder)) : AttemptSummaries();
        for (const ClassSection &section : results.sections) {
            for (const ClassExercise &exercise : section.exercises) {
                const NodeResult &result = pupil.result(section.number, exercise.number);
                // The date is written only for a done result, while attempts are shown even for an
                // exercise not done.
                const bool done = result.kind != KindResNotDone;
                const auto tried = tries.find({section.number, exercise.number});
                const bool hasTries = tried != tries.end() && tried->second.attempts > 0;
                csv += csvRow({pupil.key, pupil.name, QString::number(section.number), section.title,
                               QString::number(exercise.number), exercise.title, gridResultText(result.kind, result.mark),
                               schoolMarkText(result.kind, result.mark), done ? dateText(result.date) : QString(),
                               hasTries ? QString::number(tried->second.attempts) : QString(),
                               hasTries ? tried->second.last.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString()});
            }
        }
    }
    return csv;
}

common::Outcome exportClassResults(const QString &file, const AttemptLogReader &attempts)
{
    const QByteArray csv = classResultsCsv(readClassResults(), attempts);
    if (auto written = writeWholeFile(file, csv); !written)
        return common::Outcome::failure(QStringLiteral("Не удалось записать таблицу результатов: %1").arg(written.error()));
    return common::Outcome(std::monostate{});
}
