/*
 * Turns lines marked "?", "+" and "-" into questions with their options, or fails at the first
 * problem with a message for the author. The lines are walked once, and an option joins the
 * question read last. Whether a question has enough options, and a right one, is known only when
 * its options have ended, so questionProblem() is asked when the next "?" arrives and again after
 * the last line.
 */
#include "ChoiceQuestions.h"

#include "MaterialFile.h"
#include "MaterialText.h"
#include "MaterialFormat.h"

#include <algorithm>

namespace {

// What is wrong with a question once all its options are read; empty when nothing.
QString questionProblem(const ChoiceQuestion &question)
{
    // Only the minimum is tested here; the maximum is enforced while the options are being read.
    const int minimum = materialFormat(FormatName::ChoiceQuestions).limits.optionsMinimum;
    if (question.options.size() < static_cast<std::size_t>(minimum))
        return QStringLiteral("у вопроса должно быть хотя бы %1 варианта ответа (строки «+» и «-» под ним)").arg(minimum);
    const bool anyRight = std::any_of(question.options.begin(), question.options.end(),
                                      [](const ChoiceOption &option) { return option.right; });
    if (!anyRight)
        return QStringLiteral("у вопроса нет ни одного верного варианта (строки со знаком «+»)");
    return {};
}

} // namespace

common::Expected<ChoiceExercise> readChoiceQuestions(QByteArrayView bytes, const QString &shownName,
                                                       OptionPictures pictures)
{
    using Result = common::Expected<ChoiceExercise>;
    const MaterialFormat &format = materialFormat(FormatName::ChoiceQuestions);
    const auto lines = readMaterialLines(bytes, shownName, format.columnNames(), format.requiredColumns());
    if (!lines)
        return Result::failure(lines.error());
    ChoiceExercise exercise;
    const auto finished = [&]() -> QString {
        if (exercise.questions.empty())
            return {};
        const ChoiceQuestion &last = exercise.questions.back();
        const QString problem = questionProblem(last);
        return problem.isEmpty() ? problem : materialLineProblem(shownName, last.line, problem);
    };
    for (const MaterialLine &line : lines.value()) {
        const auto problem = [&](const QString &what) {
            return Result::failure(materialLineProblem(shownName, line.number, what));
        };
        const QString &mark = line.columns[0];
        if (mark == u"?") {
            if (line.columns.size() > 2)
                return problem(QStringLiteral("у вопроса не бывает рисунка"));
            // Must come before push_back(), or the new question, still without options, would be
            // judged instead.
            if (const QString earlier = finished(); !earlier.isEmpty())
                return Result::failure(earlier);
            exercise.questions.push_back({line.number, line.columns[1], {}});
            continue;
        }
        // The quoted mark is cut to 20 characters, because a line written without tabs may have
        // its whole text in the first column.
        if (mark != u"+" && mark != u"-")
            return problem(QStringLiteral("строка начинается с «%1», а должна с «?» (вопрос), «+» (верный "
                                          "вариант) или «-» (неверный вариант)")
                               .arg(mark.left(20)));
        if (exercise.questions.empty())
            return problem(QStringLiteral("вариант ответа стоит до первого вопроса (строки со знаком «?»)"));
        ChoiceQuestion &question = exercise.questions.back();
        // Tested before adding, so the limit itself is allowed: with a limit of 6 the seventh
        // option is refused.
        if (question.options.size() >= static_cast<std::size_t>(format.limits.optionsLimit))
            return problem(QStringLiteral("у вопроса больше %1 вариантов ответа").arg(format.limits.optionsLimit));
        // value(2) gives an empty string when the line has no third column.
        ChoiceOption option{line.number, line.columns[1], mark == u"+", line.columns.value(2), {}};
        if (option.picture.isEmpty() && pictures == OptionPictures::Required)
            return problem(QStringLiteral("у варианта нет рисунка (третий столбец)"));
        question.options.push_back(std::move(option));
    }
    // No "?" follows the last question, so it is judged here.
    if (const QString last = finished(); !last.isEmpty())
        return Result::failure(last);
    // An option without a question has already failed above, so this is reached only when there
    // were no lines to read.
    if (exercise.questions.empty())
        return Result::failure(QStringLiteral("В файле «%1» нет ни одного вопроса.").arg(shownName));
    return exercise;
}

