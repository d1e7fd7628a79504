/*
 * Serves bitmaps from two small lists, one keyed by exercise kind and one by course path; a miss
 * loads the picture and appends it for later requests.
 */
#include "MenuPictures.h"

#include "Bitmaps.h"
#include "CourseMarks.h"

#include <algorithm>

QImage MenuPictures::title(std::uint8_t kind)
{
    const auto found = std::find_if(m_titles.begin(), m_titles.end(), [kind](const auto &title) { return title.first == kind; });
    if (found != m_titles.end())
        return found->second;
    QImage picture = platform::loadBitmap(titlePictureFor(kind));
    // Reached only when the load did not throw: a failed picture leaves no entry, so the next
    // request tries again.
    m_titles.emplace_back(kind, picture);
    return picture;
}

QImage MenuPictures::load(const QString &coursePath)
{
    const auto found = std::find_if(m_others.begin(), m_others.end(),
                                    [&coursePath](const auto &other) { return other.first == coursePath; });
    if (found != m_others.end())
        return found->second;
    QImage picture = platform::loadBitmap(coursePath);
    m_others.emplace_back(coursePath, picture);
    return picture;
}
