#pragma once

#include <QString>

// The name of a new pupil's folder under Pupils, made from the pupil's key: Russian letters
// written in Latin ones, words joined by '_', nothing a file system or a shared network
// folder could stumble over ("Иванов Петя" gives "Ivanov_Petya"). Never empty, at most 48
// characters; "Pupil" when the key holds nothing usable.
QString pupilFolderName(const QString &key);
