#pragma once

#include <QString>
#include <QStringList>

// A phrase as the words the recogniser listens for: lower case, punctuation dropped, a
// typographic apostrophe made plain and kept inside a word ("that's", "o'clock").
QStringList phraseWords(const QString &phrase);
