/*
 * Turns the class's results into semicolon-separated text in memory and can write that text to a
 * file. classResultsCsv walks pupils, then sections, then exercises, and hands each finished row
 * of cell texts to csvRow, which quotes through csvField; spreadsheetCsv takes the same path for
 * rows made elsewhere. Rows are joined by position alone, so each row built here must fill the
 * header's twelve columns in order, with empty strings where it has nothing to say.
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
const QString SectionRowTitle = QStringLiteral("Раздел целиком");

// Blanks at either end also call for quotes, besides the separator, quotes and line breaks. A
// quote inside is doubled, so a;"b" becomes "a;""b""".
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

// A day count that gives no valid date leaves the cell empty.
QString dateText(double dayCount)
{
    const QDate date = dateOfDayCount(dayCount);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString stateText(const PupilResults &pupil)
{
    QString word = progressStateWord(pupil.state);
    if (word.isEmpty())
        word = QStringLiteral("не читается");
    return word.left(1).toUpper() + word.mid(1);
}

// Line breaks in the remedy become spaces, so that the advice reads on in one line after the
// problem.
QString problemText(const PupilResults &pupil)
{
    QString remedy = pupil.remedy;
    remedy.replace(u'\n', u' ');
    return remedy.isEmpty() ? pupil.problem : pupil.problem + u' ' + remedy;
}

} // namespace

QByteArray classResultsCsv(const ClassResults &results, const AttemptLogReader &attempts)
{
    QByteArray csv = ByteOrderMark;
    csv += csvRow({QStringLiteral("Ключ ученика"), QStringLiteral("Имя"), QStringLiteral("Раздел"),
                   QStringLiteral("Название раздела"), QStringLiteral("Упражнение"), QStringLiteral("Название упражнения"),
                   QStringLiteral("Результат"), QStringLiteral("Оценка"), QStringLiteral("Дата"), QStringLiteral("Попыток"),
                   QStringLiteral("Последняя попытка"), QStringLiteral("Примечание")});
    for (const PupilResults &pupil : results.pupils) {
        if (!pupil.readable()) {
            // No exercise can be listed here, so one row stands for the pupil: the state goes in
            // the result column and the reason in the note.
            csv += csvRow({pupil.key, pupil.name, {}, {}, {}, {}, stateText(pupil), {}, {}, {}, {}, problemText(pupil)});
            continue;
        }
        // Calling an empty std::function would throw, hence the test. The log is read once per
        // readable pupil, before the loops over the exercises.
        const AttemptSummaries tries = attempts ? attempts(platform::hostPath(pupil.folder)) : AttemptSummaries();
        for (const ClassSection &section : results.sections) {
            for (const ClassExercise &exercise : section.exercises) {
                const NodeResult &result = pupil.result(section.number, exercise.number);
                const bool done = result.kind != KindResNotDone;
                const auto tried = tries.find({section.number, exercise.number});
                // Attempts do not depend on the result: an exercise not yet done can still show
                // its tries, while its date stays empty. An entry with zero attempts counts as no
                // entry.
                const bool hasTries = tried != tries.end() && tried->second.attempts > 0;
                csv += csvRow({pupil.key, pupil.name, QString::number(section.number), section.title,
                               QString::number(exercise.number), exercise.title, reportResultText(result.kind, result.mark),
                               schoolMarkText(result.kind, result.mark), done ? dateText(result.date) : QString(),
                               hasTries ? QString::number(tried->second.attempts) : QString(),
                               hasTries ? tried->second.last.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString(),
                               pupil.note});
            }
            // The section as a whole, after its exercises: completed with its mark, without
            // one when nothing in it was graded, or how far the pupil got.
            const SectionState state = pupil.sectionState(section);
            csv += csvRow({pupil.key, pupil.name, QString::number(section.number), section.title, {}, SectionRowTitle,
                           reportSectionText(state), state.percentage ? QString::number(state.schoolMark()) : QString(),
                           state.completed && state.lastDay.isValid() ? state.lastDay.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                           {}, {}, pupil.note});
        }
    }
    return csv;
}

common::Outcome exportClassResults(const QString &file, const AttemptLogReader &attempts)
{
    // The table is complete in memory before the file is touched.
    const QByteArray csv = classResultsCsv(readClassResults(), attempts);
    if (auto written = writeWholeFile(file, csv); !written)
        return common::Outcome::failure(QStringLiteral("Не удалось записать таблицу результатов: %1").arg(written.error()));
    return common::Outcome(std::monostate{});
}

QByteArray spreadsheetCsv(const std::vector<QStringList> &rows)
{
    QByteArray csv = ByteOrderMark;
    for (const QStringList &row : rows)
        csv += csvRow(row);
    return csv;
}
