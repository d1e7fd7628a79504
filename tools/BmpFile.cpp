#include "BmpFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <stdexcept>

void saveBmp24(const QImage &picture, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    // Without an alpha channel Qt writes three bytes a pixel, the form the course's
    // pictures are in.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    if (!opaque.save(path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());

    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read back " + path.toStdString());
    const QByteArray header = written.read(30);
    if (header.size() < 30 || qFromLittleEndian<quint16>(header.constData() + 28) != 24)
        throw std::runtime_error(path.toStdString() + " was not written with 24 bits a pixel");
}
