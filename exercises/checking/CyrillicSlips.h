#pragma once

#include <QString>
#include <QStringView>

// The slips of a pupil who forgot to switch the keyboard from Russian to English.

// Cyrillic letters that look like Latin ones (а е о р с у х к м т н в and their capitals)
// read as those Latin letters, when the answer holds Latin letters as well: «gо» with a
// Russian «о» is "go". An answer without Latin letters is returned as it is.
QString withLatinLookAlikes(QStringView typed);

// Whether the letters of `text` are all Cyrillic (and there is at least one).
bool isWhollyCyrillic(QStringView text);

// Whether `text` holds a Latin letter.
bool hasLatinLetter(QStringView text);

// What the keys pressed for `typed` on the Russian layout give on the English one:
// «ышыеук» is "sister". Other characters stay as they are.
QString asTypedOnEnglishLayout(QStringView typed);
