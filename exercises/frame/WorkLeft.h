#pragma once

#include <QString>

#include <array>

// The line that says what is left of an exercise's work: «Осталось записать 3 фразы.».
// `forms` are the noun after 1, after 2 to 4, and after 5 to 20, as Russian counts
// («фразу», «фразы», «фраз»); empty when nothing is left.
QString workLeftText(const QString &verb, int count, const std::array<QString, 3> &forms);
