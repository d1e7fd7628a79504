/*
 * Picks the "#!" lines out of a material text and turns them into values checked against the
 * settings an exercise accepts. The reader goes through the whole text, tells a fault for each
 * such line it cannot use and stores the rest; value() then falls back on the descriptions for
 * what was not stored. The form without a fault list runs the other one on a list of its own.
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

// `meant` is the setting the line named, or null when it named none that is accepted. With a
// single candidate the message shows exactly what to write, otherwise it gives an example of each.
// `accepted` is not empty here, because the reader returns early in that case.
QString expected(const QString &line, const std::vector<MaterialSetting> &accepted, const MaterialSetting *meant)
{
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

// A name that is neither set nor among the accepted settings gives 0.
int MaterialSettings::value(SettingName name) const
{
    if (const auto given = m_values.find(name); given != m_values.end())
        return given->second;
    const auto setting = std::find_if(m_accepted.begin(), m_accepted.end(),
                                      [name](const MaterialSetting &candidate) { return candidate.name == name; });
    return setting == m_accepted.end() ? 0 : setting->fallback;
}

MaterialSettings readMaterialSettings(QByteArrayView bytes, const QString &shownName,
                                      const std::vector<MaterialSetting> &accepted, MaterialFaults &faults)
{
    MaterialSettings settings(accepted);
    if (accepted.empty())
        return settings;
    // The number is optional here so that "#! pass" still names its setting and is answered with
    // that setting's example. Nine digits always fit an int.
    static const QRegularExpression form(QStringLiteral("^#!\\s*([A-Za-z]+)(?:\\s+(-?\\d{1,9}))?$"));
    std::map<SettingName, int> setOnLine;
    // A line that is not UTF-8 is told by the reader of the file's items.
    MaterialFaults decoding;
    for (const MaterialTextLine &line : decodeMaterialText(bytes, shownName, decoding)) {
        const QString text = line.text.trimmed();
        if (line.undecodable || !text.startsWith(QStringLiteral("#!")))
            continue;
        const auto match = form.match(text);
        const QString directive = match.captured(1);
        const auto setting = std::find_if(accepted.begin(), accepted.end(), [&](const MaterialSetting &candidate) {
            return candidate.directive.compare(directive, Qt::CaseInsensitive) == 0;
        });
        const MaterialSetting *meant = match.hasMatch() && setting != accepted.end() ? &*setting : nullptr;
        bool isNumber = false;
        const int value = match.captured(2).toInt(&isNumber);
        if (!meant || !isNumber || value < meant->minimum || value > meant->maximum) {
            faults.atLine(shownName, line.number, expected(text, accepted, meant));
            continue;
        }
        if (const auto earlier = setOnLine.find(meant->name); earlier != setOnLine.end()) {
            faults.atLine(shownName, line.number, QStringLiteral("%1 уже задан в строке %2").arg(meant->title).arg(earlier->second));
            continue;
        }
        setOnLine[meant->name] = line.number;
        settings.set(meant->name, value);
    }
    return settings;
}

common::Expected<MaterialSettings> readMaterialSettings(QByteArrayView bytes, const QString &shownName,
                                                         const std::vector<MaterialSetting> &accepted)
{
    MaterialFaults faults;
    // Alone, the settings' reader is the first to see a line that is not UTF-8.
    if (!accepted.empty())
        decodeMaterialText(bytes, shownName, faults);
    // Encoding faults are in the list by now, so they win over a bad setting even when that stands
    // on an earlier line.
    MaterialSettings settings = readMaterialSettings(bytes, shownName, accepted, faults);
    return faults.firstOr(std::move(settings));
}
