/*
 * Turns course paths into files of the host and checks them before use: a material text is read
 * into memory, while a sound or picture is only inspected and given back as an absolute path. A
 * name written in a material file first goes through materialSibling, which places it in that
 * file's folder, and only then becomes a host path. Failures are returned as messages for the
 * author, and those about a sound or picture carry the line that names it. Nothing is remembered
 * between calls, so each one looks at the disk anew.
 */
#include "MaterialFile.h"

#include "CoursePath.h"
#include "MaterialText.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdio>

namespace {

// "Звук «a.wav» не найден" becomes "звук «a.wav» не найден", to follow a line's name.
QString asClause(QString message)
{
    if (!message.isEmpty())
        message[0] = message[0].toLower();
    if (message.endsWith(u'.'))
        message.chop(1);
    return message;
}

// A leading separator or a colon in second place, as in "D:\a.wav", marks a full path; the size
// test keeps name[1] within a short name.
bool isFullCoursePath(const QString &name)
{
    return name.startsWith(u'\\') || name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':');
}

// Kept for playing and showing later: absolute, so it does not depend on the folder the
// program is in by then.
QString absoluteHostPath(const QString &coursePath)
{
    const QString path = platform::hostPath(coursePath);
    // An empty path stays empty, so that a caller can still tell that there is no host file.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

common::Expected<QByteArray> readMaterialFile(const QString &coursePath)
{
    using Result = common::Expected<QByteArray>;
    const QString path = platform::hostPath(coursePath);
    const QFileInfo about(path);
    if (coursePath.isEmpty())
        return Result::failure(QStringLiteral("В описании упражнения не указан файл с материалом."));
    if (path.isEmpty() || !about.exists())
        return Result::failure(QStringLiteral("Файл «%1» не найден.").arg(coursePath));
    if (!about.isFile())
        return Result::failure(QStringLiteral("«%1» — это папка, а не файл.").arg(coursePath));
    // A file of exactly the limit is accepted. The size is rounded up for the message: 1048577
    // bytes are told as 1025 KB against 1024 KB allowed, where rounding down would give the same
    // number twice.
    if (about.size() > MaterialTextLimit)
        return Result::failure(QStringLiteral("Файл «%1» слишком велик: %2 КБ, допускается не больше %3 КБ.")
                                   .arg(coursePath)
                                   .arg((about.size() + 1023) / 1024)
                                   .arg(MaterialTextLimit / 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The host path and the system's reason go to stderr only; the author's message keeps to
        // the course path.
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return Result::failure(QStringLiteral("Файл «%1» не удаётся прочитать.").arg(coursePath));
    }
    // Read no further than the limit, whatever the file has grown to since.
    return file.read(MaterialTextLimit + 1).left(MaterialTextLimit);
}

QString materialSibling(const QString &materialCoursePath, const QString &name)
{
    if (isFullCoursePath(name))
        return name;
    // Either separator may come last, so the later one ends the folder; it is kept by left(slash +
    // 1). With "D:\U1\text.txt", the name "a.wav" becomes "D:\U1\a.wav". A material path without a
    // separator leaves the name as it is.
    const qsizetype slash = std::max(materialCoursePath.lastIndexOf(u'\\'), materialCoursePath.lastIndexOf(u'/'));
    return slash < 0 ? name : materialCoursePath.left(slash + 1) + name;
}

common::Expected<MaterialSound> findMaterialSound(const QString &materialCoursePath, int line, const QString &name)
{
    using Result = common::Expected<MaterialSound>;
    const QString path = absoluteHostPath(materialSibling(materialCoursePath, name));
    auto info = platform::inspectWavFile(path, name);
    // The WAV check words its error as a sentence of its own, so it is reshaped to follow the
    // line's name.
    if (!info)
        return Result::failure(materialLineProblem(materialCoursePath, line, asClause(info.error())));
    return MaterialSound{path, info.value()};
}

common::Expected<QString> findMaterialPicture(const QString &materialCoursePath, int line, const QString &name)
{
    using Result = common::Expected<QString>;
    const QString path = absoluteHostPath(materialSibling(materialCoursePath, name));
    const auto problem = [&](const QString &what) {
        return Result::failure(materialLineProblem(materialCoursePath, line, what.arg(name)));
    };
    const QFileInfo about(path);
    if (path.isEmpty() || !about.isFile())
        return problem(QStringLiteral("рисунок «%1» не найден"));
    // Tested before the image reader opens the file, so an oversized one costs no more than a look
    // at its size.
    if (about.size() > PictureFileLimit)
        return problem(QStringLiteral("рисунок «%1» слишком велик"));
    QImageReader reader(path);
    // An unreadable picture gets an empty format, which matches none of the three names below and
    // so is refused with the same message as a foreign format.
    const QByteArray format = reader.canRead() ? reader.format() : QByteArray();
    if (format != "bmp" && format != "png" && format != "jpeg")
        return problem(QStringLiteral("«%1» не является рисунком BMP, PNG или JPEG"));
    // The size is asked for without decoding the pixels. A side of 4096 passes and 4097 does not;
    // a size the reader cannot tell is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > PictureSizeLimit || size.height() > PictureSizeLimit)
        return problem(QStringLiteral("рисунок «%1» слишком велик или повреждён"));
    return path;
}
