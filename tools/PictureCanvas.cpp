/*
 * Each call gets a fresh image and painter, so no pen, brush or rotation carries over from one
 * picture to the next.
 */
#include "PictureCanvas.h"

namespace pictureCanvas {

QImage canvas(const std::function<void(QPainter &)> &draw)
{
    QImage picture(PictureSide, PictureSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

QPen line(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace pictureCanvas
