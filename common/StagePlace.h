#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

// Where the course's 800x600 stage lies in a larger area: centred, half a pixel to the
// top left where the spare room is odd, never past the area's top left. The main window
// places its stage so, and an exercise window over it covers exactly the same pixels.
inline QPoint stagePlace(const QRect &area, const QSize &stage)
{
    return area.topLeft()
           + QPoint(std::max(0, (area.width() - stage.width()) / 2), std::max(0, (area.height() - stage.height()) / 2));
}
