/*
 * Reads lines of questions and options into a list of questions, going on after a fault so that
 * one pass reports as many as it can. One question is open at a time: "?" closes the previous one
 * and opens the next, "+" and "-" add to the open one, and the end of the lines closes the last.
 * Closing checks the question as a whole and keeps it only if none of its lines was at fault.
 */
#include "ChoiceQuestions.h"

#include "MaterialFormat.h"
#include "MaterialText.h"

#include <algorithm>
#include <optional>

namespace {

// What is wrong with a question once all its options are read; empty when nothing.
QString questionProblem(const ChoiceQuestion &question)
{
    const int minimum = materialFormat(FormatName::ChoiceQuestions).limits.optionsMinimum;
    // The number of options is checked first, so a question with too few is told about that alone,
    // even when none is right.
    if (question.options.size() < static_cast<std::size_t>(minimum))
        return QStringLiteral("у вопроса должно быть хотя бы %1 варианта ответа (строки «+» и «-» под ним)").arg(minimum);
    const bool anyRight = std::any_of(question.options.begin(), question.options.end(),
                                      [](const ChoiceOption &option) { return option.right; });
    if (!anyRight)
        return QStringLiteral("у вопроса нет ни одного верного варианта (строки со знаком «+»)");
    return {};
}

} // namespace

ChoiceExercise readChoiceQuestions(QByteArrayView bytes, const QString &shownName, OptionPictures pictures,
                                   MaterialFaults &faults)
{
    const MaterialFormat &format = materialFormat(FormatName::ChoiceQuestions);
    // The caller's list may already hold faults of other files; only those added from here on
    // count below.
    const std::size_t faultsBefore = faults.size();
    ChoiceExercise exercise;
    // A question is given once all its options were read and found sound.
    std::optional<ChoiceQuestion> open;
    bool openFaulty = false;
    // Safe to call with nothing open, as happens at the first "?" line. A question at fault is
    // dropped whole, not kept with some options missing.
    const auto finish = [&] {
        if (!open)
            return;
        if (const QString problem = questionProblem(*open); !problem.isEmpty()) {
            faults.atLine(shownName, open->line, problem);
            openFaulty = true;
        }
        if (!openFaulty)
            exercise.questions.push_back(std::move(*open));
        open.reset();
    };
    bool anyQuestion = false;
    for (const MaterialLine &line : readMaterialLines(bytes, shownName, format, faults)) {
        const auto problem = [&](int column, const QString &what) {
            faults.atLine(shownName, line.number, column, what);
            // A fault before the first question has no question to spoil, so the flag is left
            // alone then.
            openFaulty = openFaulty || open.has_value();
        };
        if (line.faulty) {
            // The unusable line could have been an option, so the open question can no longer be
            // taken as complete.
            openFaulty = openFaulty || open.has_value();
            continue;
        }
        const QString &mark = line.columns[0];
        if (mark == u"?") {
            // The previous question must be closed while open and openFaulty still describe it.
            // The flag is cleared only afterwards, and before the picture check, whose fault
            // belongs to the new question.
            finish();
            anyQuestion = true;
            open = ChoiceQuestion{line.number, line.columns[1], {}};
            openFaulty = false;
            if (line.columns.size() > 2)
                problem(2, QStringLiteral("у вопроса не бывает рисунка"));
            continue;
        }
        if (mark != u"+" && mark != u"-") {
            problem(0, QStringLiteral("строка начинается с «%1», а должна с «?» (вопрос), «+» (верный "
                                      "вариант) или «-» (неверный вариант)")
                           .arg(mark.left(20)));
            continue;
        }
        if (!open) {
            problem(0, QStringLiteral("вариант ответа стоит до первого вопроса (строки со знаком «?»)"));
            continue;
        }
        // The extra option is reported once. With a limit of 6, say, the seventh finds size 6 and
        // is reported, and the empty option added makes the size 7, so the eighth passes silently.
        // The fillers never get out, because the question is already marked faulty.
        if (open->options.size() >= static_cast<std::size_t>(format.limits.optionsLimit)) {
            if (open->options.size() == static_cast<std::size_t>(format.limits.optionsLimit))
                problem(-1, QStringLiteral("у вопроса больше %1 вариантов ответа").arg(format.limits.optionsLimit));
            open->options.push_back({});
            continue;
        }
        // A missing third column gives an empty picture name. picturePath stays empty here.
        ChoiceOption option{line.number, line.columns[1], mark == u"+", line.columns.value(2), {}};
        if (option.picture.isEmpty() && pictures == OptionPictures::Required)
            problem(2, QStringLiteral("у варианта нет рисунка (третий столбец)"));
        open->options.push_back(std::move(option));
    }
    // No "?" line follows the last question, so it is closed here.
    finish();
    // Told only when this reading found no other fault, since an earlier one may already explain
    // the lack of questions.
    if (!anyQuestion && faults.size() == faultsBefore)
        faults.add({shownName, 0, -1, QStringLiteral("В файле «%1» нет ни одного вопроса.").arg(shownName)});
    return exercise;
}

common::Expected<ChoiceExercise> readChoiceQuestions(QByteArrayView bytes, const QString &shownName,
                                                       OptionPictures pictures)
{
    MaterialFaults faults;
    // The argument is evaluated before firstOr runs, so the faults are collected by the time it
    // looks at them.
    return faults.firstOr(readChoiceQuestions(bytes, shownName, pictures, faults));
}
