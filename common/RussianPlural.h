#pragma once

#include <QString>

// The form a Russian noun takes after a number: 1, 21, 101 слово; 2–4, 22–24 слова; 5–20,
// 25–30, 11–14 слов.
QString russianPlural(qint64 count, const QString &one, const QString &few, const QString &many);
