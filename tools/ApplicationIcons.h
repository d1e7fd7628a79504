#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The icons of the two programs in the desktop's menu, drawn at every size the icon
// theme asks for rather than scaled from one picture.
struct ApplicationIcon {
    QString name; // the icon's name in the theme: "mirvell-english", "mirvell-teacher"
    int size;
    QImage picture; // size by size, with a transparent surround
};

inline constexpr int ApplicationIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

std::vector<ApplicationIcon> applicationIcons();
