#pragma once

#include "Expected.h"
#include "MaterialFaults.h"
#include "MaterialDescription.h"

#include <QByteArrayView>
#include <QString>

#include <map>

// The settings of an exercise, given in its first material file by lines such as
//   #! pass 80
// (a name and a whole number), which other readers take for comments. A setting the file
// does not give keeps its description's fallback. A line starting with "#!" that sets
// nothing the exercise has, a value out of its range, or a setting given twice is refused.
class MaterialSettings {
public:
    explicit MaterialSettings(std::vector<MaterialSetting> accepted = {}) : m_accepted(std::move(accepted)) {}

    int value(SettingName name) const;
    void set(SettingName name, int value) { m_values[name] = value; }

private:
    std::vector<MaterialSetting> m_accepted;
    std::map<SettingName, int> m_values;
};

// The first form tells every fault (a refused line sets nothing); the second fails with the
// first.
MaterialSettings readMaterialSettings(QByteArrayView bytes, const QString &shownName,
                                      const std::vector<MaterialSetting> &accepted, MaterialFaults &faults);
common::Expected<MaterialSettings> readMaterialSettings(QByteArrayView bytes, const QString &shownName,
                                                         const std::vector<MaterialSetting> &accepted);
