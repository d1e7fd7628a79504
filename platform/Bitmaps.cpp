#include "Bitmaps.h"

#include "CoursePath.h"
#include "FileStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPair>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <optional>


namespace platform {

namespace {

struct CachedBitmap {
    qint64 modified = 0;
    qint64 size = 0;
    QImage picture;
};

QHash<QString, QString> &resolvedPaths()
{
    static QHash<QString, QString> paths;
    return paths;
}

QHash<QString, CachedBitmap> &cache()
{
    static QHash<QString, CachedBitmap> bitmaps;
    return bitmaps;
}

// Pictures with a key colour left out, by the picture they were made from and the key.
QHash<QPair<qint64, QRgb>, QImage> &keyedCache()
{
    static QHash<QPair<qint64, QRgb>, QImage> pictures;
    return pictures;
}

} // namespace

QImage loadBitmap(QStringView coursePath)
{
    const QString name = coursePath.toString();
    // Where a course path led from this folder before: a hit needs no path matching,
    // only a look at the file.
    const QString resolvedKey = QDir::currentPath() + u'|' + name;
    QString path = resolvedPaths().value(resolvedKey);
    std::optional<FileStatus> status = path.isEmpty() ? std::nullopt : fileStatus(path);
    if (!status) {
        const QString found = hostPath(coursePath);
        path = found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
        status = path.isEmpty() ? std::nullopt : fileStatus(path);
    }
    if (!status) {
        resolvedPaths().remove(resolvedKey);
        throw BitmapError(name, QStringLiteral("файл не найден"));
    }
    resolvedPaths().insert(resolvedKey, path);

    // A file changed on disk since it was decoded is read again.
    const auto cached = cache().constFind(path);
    if (cached != cache().constEnd() && cached->modified == status->modified && cached->size == status->size)
        return cached->picture;

    // The course's pictures are BMP files whatever their names say; a file of another
    // kind under a .bmp name is as wrong for the course as a damaged one.
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    // Without this, Qt loads every image format plugin to ask whether it reads "bmp".
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
        throw BitmapError(name, QStringLiteral("файл не является рисунком BMP"));
    }

    cache().insert(path, CachedBitmap{status->modified, status->size, picture});
    return picture;
}

QPixmap pixmapForScreen(const QImage &picture, const QWidget *widget)
{
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    if (picture.isNull() || ratio == 1.0)
        return QPixmap::fromImage(picture);
    QPixmap sharp = QPixmap::fromImage(
        picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    sharp.setDevicePixelRatio(ratio);
    return sharp;
}

QImage loadWindowPicture(QStringView coursePath)
{
    try {
        return loadBitmap(coursePath);
    } catch (const BitmapError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return {};
    }
}

void clearBitmapCache()
{
    cache().clear();
    resolvedPaths().clear();
    keyedCache().clear();
}

int bitmapCacheSize()
{
    return static_cast<int>(cache().size());
}

QImage keyedPicture(const QImage &picture, QRgb key)
{
    if (picture.isNull())
        return {};
    const QPair<qint64, QRgb> id{picture.cacheKey(), key & RGB_MASK};
    if (const auto found = keyedCache().constFind(id); found != keyedCache().constEnd())
        return *found;
    // Pictures handed in by their owners come and go; a bound keeps the cache from growing
    // with them.
    if (keyedCache().size() >= 256)
        keyedCache().clear();
    return keyedCache().insert(id, common::withKeyColorLeftOut(picture, key)).value();
}

} // namespace platform
