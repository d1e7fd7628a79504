#pragma once

#include <QString>

// How the class's list tells the pupils' names apart. A name is typed as it comes to
// hand: letter case, «ё» written as «е» and the spaces around and between the words do
// not make another pupil («иванова  маша» is «Иванова Маша»), so the list is given no two
// keys that differ only so.

// The name as it is written into the list: no spaces around it, one between its words.
// Other characters stay as they are, for the list's own rules to judge.
QString tidiedPupilName(const QString &typed);

// The form in which names of one pupil are equal: tidied, case-folded, «ё» as «е».
QString comparablePupilName(const QString &name);

inline bool samePupilName(const QString &a, const QString &b)
{
    return comparablePupilName(a) == comparablePupilName(b);
}
