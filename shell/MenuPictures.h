#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// The pictures of the entries that one rebuild of a list creates, each read once however
// many entries show it: a list of two hundred exercises asks the picture cache, and so the
// disk, for a handful of files. Throws the picture layer's error, naming the file, for a
// picture that cannot be loaded.
class MenuPictures {
public:
    // The title picture of an exercise kind (titlePictureFor), 0 for the sections'.
    QImage title(std::uint8_t kind);
    // Any other picture, by its course path.
    QImage load(const QString &coursePath);

private:
    // A list shows a few dozen pictures at most: a plain look-up beats hashing them.
    std::vector<std::pair<std::uint8_t, QImage>> m_titles;
    std::vector<std::pair<QString, QImage>> m_others;
};
