/*
 * Fits a picture into the size an exercise shows, lays it on white and saves it as a BMP under a
 * free name. Failures come back as messages for the author.
 */
#include "PictureImport.h"

#include "FileNames.h"

#include <QDir>
#include <QPainter>

QImage pictureForCourse(const QImage &picture, QSize shown)
{
    // One side over the limit is enough to scale, and both sides shrink by one factor: 800 by 400
    // into 200 by 200 gives 200 by 100.
    QImage scaled = picture.width() > shown.width() || picture.height() > shown.height()
                        ? picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : picture;
    // This format has no alpha channel, so transparent parts have to be blended with white here.
    QImage flat(scaled.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, scaled);
    return flat;
}

common::Expected<QString> savePictureForCourse(const QImage &picture, QSize shown, const QString &folderHostPath,
                                               const QString &words)
{
    using Result = common::Expected<QString>;
    if (picture.isNull())
        return Result::failure(QStringLiteral("Это не рисунок: нужен файл PNG, JPEG или BMP."));
    const QDir folder(folderHostPath);
    if (!folder.mkpath(QStringLiteral(".")))
        return Result::failure(QStringLiteral("Не удалось создать папку «%1».").arg(folderHostPath));
    const QString name = freeFileName(folder, fileNameWords(words), QStringLiteral("bmp"), {});
    if (!pictureForCourse(picture, shown).save(folder.filePath(name), "BMP"))
        return Result::failure(QStringLiteral("Не удалось записать рисунок «%1».").arg(folder.filePath(name)));
    return name;
}
