/*
 * Builds a pupil record around a fresh temporary folder. make() checks in turn that the folder
 * exists, lies outside the course folder and has a path the record can hold, and only then fills
 * the record in. The pupil owns the folder through its QTemporaryDir, so a failing return, which
 * destroys the unfinished pupil, removes the folder too.
 */
#include "ThrowawayPupil.h"

#include "Cp1251.h"
#include "ShortStringText.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// What the course names inside a pupil's folder must still fit into a short string after
// the folder's path: the recordings' "\S<section>_<exercise>.wav" above all.
constexpr qsizetype RoomForNamesInside = 32;

using Made = common::Expected<std::unique_ptr<ThrowawayPupil>>;

bool isInside(const QString &path, const QString &folder)
{
    // Canonical paths have their symbolic links resolved, so a temporary folder linked into the
    // course is found as well. They are empty for a path that does not exist. The added slash
    // keeps /course2 from counting as inside /course.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    return !canonicalFolder.isEmpty() && (canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/'));
}

} // namespace

ThrowawayPupil::ThrowawayPupil() : m_folder(QDir::tempPath() + QStringLiteral("/mirvell-try-XXXXXX"))
{
}

QString ThrowawayPupil::name()
{
    return QStringLiteral("Пробный ученик");
}

Made ThrowawayPupil::make(const QString &courseFolder)
{
    // The constructor is private and out of make_unique's reach, hence the plain new.
    std::unique_ptr<ThrowawayPupil> pupil(new ThrowawayPupil);
    if (!pupil->m_folder.isValid())
        return Made::failure(QStringLiteral("Не удалось создать временную папку для пробного ученика в «%1»: %2")
                                 .arg(QDir::tempPath(), pupil->m_folder.errorString()));
    const QString folder = pupil->folder();
    if (isInside(folder, courseFolder))
        return Made::failure(QStringLiteral("Временная папка «%1» лежит в папке курса «%2», а пробный ученик "
                                            "ничего не пишет в папку курса. Укажите другую временную папку в TMPDIR.")
                                 .arg(QDir::tempPath(), courseFolder));
    const auto path = common::toCp1251(folder);
    // The length is counted after conversion, in bytes of the course's code page, since those are
    // what the record stores.
    if (!path || path->size() + RoomForNamesInside > static_cast<qsizetype>(ShortStringCapacity))
        return Made::failure(QStringLiteral("Путь временной папки «%1» слишком длинный или содержит буквы, которых нет "
                                            "в кодировке курса. Укажите другую временную папку в TMPDIR.")
                                 .arg(folder));
    assignBytes(pupil->m_record.PathUser, std::string_view(path->constData(), static_cast<std::size_t>(path->size())));
    common::setText(pupil->m_record.NameUser, name());
    pupil->m_record.OrderStrict = 0;
    return Made(std::move(pupil));
}
