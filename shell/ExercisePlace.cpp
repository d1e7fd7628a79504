/*
 * Converts an exercise's place to and from its dotted text, refusing unusable text with a message
 * that quotes it.
 */
#include "ExercisePlace.h"

#include <QRegularExpression>

QString ExercisePlace::text() const
{
    return QString::number(section) + u'.' + QString::number(exercise);
}

common::Expected<ExercisePlace> readExercisePlace(const QString &text)
{
    const auto failure = [&] {
        return common::Expected<ExercisePlace>::failure(
            QStringLiteral("Упражнение «%1» указано неверно: нужны номер раздела и номер упражнения в нём "
                           "через точку, например 2.3.")
                .arg(text));
    };
    // Nine digits at most keep each part within 32 bits: 999999999 is below 2147483647.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})\\.([0-9]{1,9})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return failure();
    const ExercisePlace place{match.captured(1).toInt(), match.captured(2).toInt()};
    // The pattern lets zero through, so 0.3 is refused here.
    if (place.section < 1 || place.exercise < 1)
        return failure();
    return place;
}
