/*
 * Reads the "#!" lines of a material text into setting values and words the errors for lines that
 * do not fit. Reading stops at the first faulty line, and a result is given only if all such lines
 * are good. The result also carries the accepted settings, so value() can answer for a setting
 * that the text leaves out.
 */
#include "MaterialSettings.h"

#include "MaterialText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString example(const MaterialSetting &setting)
{
    return QStringLiteral("«#! %1 %2» (%3, число от %4 до %5)")
        .arg(setting.directive)
        .arg(setting.fallback)
        .arg(setting.title)
        .arg(setting.minimum)
        .arg(setting.maximum);
}

QString expected(const QString &line, const std::vector<MaterialSetting> &accepted, const MaterialSetting *meant)
{
    // With a single accepted setting there is no doubt which one is meant, so it is explained even
    // when its name was not recognised. Otherwise the author gets an example of each accepted
    // setting.
    if (meant || accepted.size() == 1) {
        const MaterialSetting &setting = meant ? *meant : accepted.front();
        return QStringLiteral("вместо «%1» ожидается %2, например «#! %3 %4» (число от %5 до %6)")
            .arg(line.left(60), setting.title, setting.directive)
            .arg(setting.fallback)
            .arg(setting.minimum)
            .arg(setting.maximum);
    }
    QStringList examples;
    for (const MaterialSetting &setting : accepted)
        examples << example(setting);
    return QStringLiteral("вместо «%1» ожидается одна из настроек: %2").arg(line.left(60), examples.join(QStringLiteral(", ")));
}

} // namespace

// A value from the text comes first, then the setting's fallback. A setting that this exercise
// does not accept gives 0.
int MaterialSettings::value(SettingName name) const
{
    if (const auto given = m_values.find(name); given != m_values.end())
        return given->second;
    const auto setting = std::find_if(m_accepted.begin(), m_accepted.end(),
                                      [name](const MaterialSetting &candidate) { return candidate.name == name; });
    return setting == m_accepted.end() ? 0 : setting->fallback;
}

common::Expected<MaterialSettings> readMaterialSettings(QByteArrayView bytes, const QString &shownName,
                                                         const std::vector<MaterialSetting> &accepted)
{
    using Result = common::Expected<MaterialSettings>;
    MaterialSettings settings(accepted);
    // Without accepted settings the text is not even decoded, so "#!" lines in it are not checked
    // here.
    if (accepted.empty())
        return settings;
    const auto lines = decodeMaterialText(bytes, shownName);
    if (!lines)
        return Result::failure(lines.error());
    // The number is optional so that "#! pass" alone still matches and gets the message about
    // pass. Nine digits at most keep the value within an int.
    static const QRegularExpression form(QStringLiteral("^#!\\s*([A-Za-z]+)(?:\\s+(-?\\d{1,9}))?$"));
    std::map<SettingName, int> setOnLine;
    for (const MaterialTextLine &line : lines.value()) {
        const QString text = line.text.trimmed();
        if (!text.startsWith(QStringLiteral("#!")))
            continue;
        const auto problem = [&](const QString &what) {
            return Result::failure(materialLineProblem(shownName, line.number, what));
        };
        const auto match = form.match(text);
        const QString directive = match.captured(1);
        const auto setting = std::find_if(accepted.begin(), accepted.end(), [&](const MaterialSetting &candidate) {
            return candidate.directive.compare(directive, Qt::CaseInsensitive) == 0;
        });
        // Stays null for an unknown directive or a line of another form, such as "#! pass ten";
        // the message then cannot name one setting out of several.
        const MaterialSetting *meant = match.hasMatch() && setting != accepted.end() ? &*setting : nullptr;
        bool isNumber = false;
        const int value = match.captured(2).toInt(&isNumber);
        // Both ends of the range are allowed: for pass, 0 and 100 are accepted and 101 is refused.
        if (!meant || !isNumber || value < meant->minimum || value > meant->maximum)
            return problem(expected(text, accepted, meant));
        if (const auto earlier = setOnLine.find(meant->name); earlier != setOnLine.end())
            return problem(QStringLiteral("%1 уже задан в строке %2").arg(meant->title).arg(earlier->second));
        setOnLine[meant->name] = line.number;
        settings.set(meant->name, value);
    }
    return settings;
}
