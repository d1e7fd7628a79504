#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// The pictures of the entries that one rebuild of a list creates, each read once however
// many entries show it: a list of two hundred exercises asks the picture cache, and so the
// disk, for a handful of files. Throws the picture layer's error, naming the file, for a
// picture that cannot be loaded.
class MenuPictures {
public:
    QImage load(const QString &coursePath);

private:
    QHash<QString, QImage> m_loaded;
};
