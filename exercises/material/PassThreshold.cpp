/*
 * Finds the pass threshold by going through all the lines of a material file. It takes them from
 * decodeMaterialText, because readMaterialLines would drop lines starting with '#' and the setting
 * with them. Reading goes on after a threshold is found, so that a later bad or second setting is
 * still refused.
 */
#include "PassThreshold.h"

#include "Grading.h"
#include "MaterialText.h"

#include <QRegularExpression>

common::Expected<int> readPassThreshold(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<int>;
    const auto lines = decodeMaterialText(bytes, shownName);
    if (!lines)
        return Result::failure(lines.error());
    // Up to three digits keep the number small enough for toInt but let 999 through, so the range
    // is checked separately.
    static const QRegularExpression setting(QStringLiteral("^#!\\s*pass\\s+(\\d{1,3})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    int threshold = DefaultPassThreshold;
    // Line numbers start at 1, so 0 can stand for "not set yet".
    int setOnLine = 0;
    for (const MaterialTextLine &line : lines.value()) {
        const QString text = line.text.trimmed();
        if (!text.startsWith(QStringLiteral("#!")))
            continue;
        const auto problem = [&](const QString &what) {
            return Result::failure(materialLineProblem(shownName, line.number, what));
        };
        const auto match = setting.match(text);
        // A line that does not match becomes -1 and so shares the refusal of a number out of
        // range: "#! pass high" gives -1, "#! pass 101" gives 101.
        const int value = match.hasMatch() ? match.captured(1).toInt() : -1;
        if (value < 0 || value > 100)
            return problem(QStringLiteral("вместо «%1» ожидается порог зачёта, например «#! pass 70» "
                                          "(число от 0 до 100)")
                               .arg(text.left(60)));
        // The line is compared, not the value, so repeating the same threshold is refused too.
        if (setOnLine != 0)
            return problem(QStringLiteral("порог зачёта уже задан в строке %1").arg(setOnLine));
        threshold = value;
        setOnLine = line.number;
    }
    return threshold;
}
