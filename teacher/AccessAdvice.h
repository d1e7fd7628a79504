#pragma once

#include <QString>

// What gives the account this program runs under access to a pupil's folder that it may
// not read, in Russian, with the command for an administrator to type: which folder on
// the way shuts it out, whose it is and whether its group is one the account is in, and so
// whether it is to be opened to its owner or its group (chmod), given to a group of the
// teacher's (chgrp) or the teacher added to its group (usermod). `blocked` is what could
// not be read: the pupil's folder or a file in it.
QString accessAdvice(const QString &pupilFolder, const QString &blocked);

// A path quoted for the shell, as the advice writes it.
QString shellQuoted(const QString &path);
