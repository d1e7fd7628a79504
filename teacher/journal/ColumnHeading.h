#pragma once

#include <QString>

#include <functional>

// A column's heading in the journal that fits `width`: the number and the whole title
// («3. Перевод предложений») when they fit; else as many of the title's first words as fit,
// with «…»; else as many of its first letters; the number always, even when nothing else
// fits. `measure` gives a text's width, in the units of `width`.
QString fittedHeading(int number, const QString &title, int width, const std::function<int(const QString &)> &measure);
