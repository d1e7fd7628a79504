#include "MenuPictures.h"

#include "Bitmaps.h"

QImage MenuPictures::load(const QString &coursePath)
{
    if (const auto found = m_loaded.constFind(coursePath); found != m_loaded.constEnd())
        return *found;
    return *m_loaded.insert(coursePath, platform::loadBitmap(coursePath));
}
