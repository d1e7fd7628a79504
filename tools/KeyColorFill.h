#pragma once

#include <QImage>
#include <QRgb>

// Turns the background around a shape into the key colour: every pixel of exactly the
// background colour that is reachable from the picture's edge. The shape's soft edge
// keeps its blend with the background, and background-coloured parts inside the shape
// stay as they are.
void fillOutsideWithKey(QImage &picture, QRgb background, QRgb key);
