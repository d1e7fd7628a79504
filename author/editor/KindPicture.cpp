/*
 * Looks for a kind's picture among the program's resources: first the exact kind and variant, then
 * the first kind of the same module that has one.
 */
#include "KindPicture.h"

#include "ExerciseKinds.h"

#include <QFile>

namespace {

QString pictureName(std::uint8_t kind, const QString &variant)
{
    // Kind 7 with variant "x" gives ":/kinds/07-x.png".
    return QStringLiteral(":/kinds/%1%2.png")
        .arg(kind, 2, 10, QLatin1Char('0'))
        .arg(variant.isEmpty() ? QString() : u'-' + variant);
}

} // namespace

QPixmap kindWindowPicture(std::uint8_t kind, const QString &variant)
{
    if (QFile::exists(pictureName(kind, variant)))
        return QPixmap(pictureName(kind, variant));
    const auto own = exerciseKind(kind);
    if (!own)
        return {};
    for (const ExerciseKind &other : ExerciseKinds) {
        if (other.module == own->module && QFile::exists(pictureName(other.kind, {})))
            return QPixmap(pictureName(other.kind, {}));
    }
    return {};
}
