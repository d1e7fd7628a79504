#pragma once

#include <QDir>
#include <QString>

#include <set>

// Names the editor gives the files it makes for an author.

// The words as a file's name: Latin letters and digits joined by "-", at most 40 ("Good
// morning!" is "good-morning"); "file" when they have none. Of several right orders
// ("A|B"), the first.
QString fileNameWords(const QString &words);

// "<base>.<suffix>", or "<base>-2.<suffix>" and on, that neither `folder` nor `taken`
// (case-folded names) has.
QString freeFileName(const QDir &folder, const QString &base, const QString &suffix, const std::set<QString> &taken);
