#pragma once

#include <QImage>
#include <QString>

// A picture of one of the shell's own windows (background, button). A window that
// misses one still opens, plainly drawn; standard error names the file.
QImage loadWindowPicture(const QString &coursePath);
