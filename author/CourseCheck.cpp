#include "CourseCheck.h"

#include "AuthoredCourse.h"
#include "CoursePath.h"
#include "ExerciseKinds.h"
#include "LoadedMaterial.h"
#include "ShortStringText.h"
#include "UserList.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <set>

namespace {

void checkUserList(std::vector<CourseFault> &faults)
{
    QFile file(fileNameText(UserListName));
    if (!file.open(QIODevice::ReadOnly)) {
        faults.push_back({fileNameText(UserListName), 0,
                          QStringLiteral("Нет списка учеников: файл «%1» не найден или не читается.").arg(fileNameText(UserListName))});
        return;
    }
    const auto list = readUserList(file.readAll(), fileNameText(UserListName));
    if (!list) {
        faults.push_back(faultFromMessage(fileNameText(UserListName), list.error()));
        return;
    }
    for (const Pupil &pupil : list.value().pupils) {
        const QString folder = common::textOf(pupil.record.PathUser);
        if (!QFileInfo(platform::hostPath(folder)).isDir())
            faults.push_back({fileNameText(UserListName), 0,
                              QStringLiteral("Файл «%1»: папки ученика «%2» («%3») нет.")
                                  .arg(fileNameText(UserListName), common::textOf(pupil.record.NameUser), folder)});
    }
}

void checkScreenSettings(std::vector<CourseFault> &faults)
{
    if (QFileInfo(fileNameText(ScreenSettingsName)).size() < 1)
        faults.push_back({fileNameText(ScreenSettingsName), 0,
                          QStringLiteral("Нет настройки экрана: файл «%1» не найден или пуст (первый байт 0 — во весь "
                                         "экран, иначе окно).")
                              .arg(fileNameText(ScreenSettingsName))});
}

void checkTitlePicture(std::vector<CourseFault> &faults, int number)
{
    const QString name = QStringLiteral("BitMap\\%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
    QImageReader reader(platform::hostPath(name));
    if (!reader.canRead())
        faults.push_back({name, 0, QStringLiteral("Нет рисунка меню «%1» (или это не рисунок).").arg(name)});
}

// "5, 8, 10, 12": the kinds whose exercises record the pupil.
QString recordingKinds()
{
    QStringList kinds;
    for (const ExerciseKind &row : ExerciseKinds) {
        if (row.recordsThePupil)
            kinds << QString::number(row.kind);
    }
    return kinds.join(QStringLiteral(", "));
}

void checkReference(std::vector<CourseFault> &faults, const AuthoredExercise &exercise,
                    const std::vector<AuthoredExercise> &exercises)
{
    if (exerciseKind(exercise.kind)->earlier == EarlierRecording::None)
        return;
    const auto referenced = std::find_if(exercises.begin(), exercises.end(), [&](const AuthoredExercise &other) {
        return other.section == exercise.section && other.number == exercise.reference;
    });
    if (exercise.reference < 1 || exercise.reference >= exercise.number || referenced == exercises.end()
        || !exerciseKind(referenced->kind)->recordsThePupil)
        faults.push_back({fileNameText(CourseFileName), 0,
                          QStringLiteral("%1, поле \"reference\": нужен номер более раннего упражнения этого раздела, "
                                         "в котором ученик записывает себя (виды %2), а указано %3.")
                              .arg(exercisePlace(exercise), recordingKinds())
                              .arg(exercise.reference)});
}

} // namespace

CourseCheck checkCourse()
{
    AuthoredCourse course = readAuthoredCourse();
    CourseCheck check;
    check.isCourse = course.isCourse;
    check.faults = std::move(course.faults);
    if (!check.isCourse)
        return check;
    check.sections = course.sections;
    check.exercises = static_cast<int>(course.exercises.size());

    checkUserList(check.faults);
    checkScreenSettings(check.faults);
    if (check.sections > 0)
        checkTitlePicture(check.faults, 0);

    std::set<std::uint8_t> kinds;
    std::set<QStringList> checkedMaterial; // an exercise that repeats another's kind and files adds nothing
    std::set<QString> files;
    std::set<std::pair<QString, QString>> told;
    for (const AuthoredExercise &exercise : course.exercises) {
        kinds.insert(exercise.kind);
        checkReference(check.faults, exercise, course.exercises);
        if (!exercise.diskFound)
            continue;
        const MaterialDescription &material = *exerciseMaterialDescription(exercise.kind, exercise.variant);
        if (!checkedMaterial.insert(QStringList(exercise.files) << QString::number(int(material.name))).second)
            continue;
        for (const QString &file : exercise.files) {
            if (!file.isEmpty())
                files.insert(platform::hostPath(file));
        }
        for (const QString &message : materialFaults(material, exercise.files)) {
            CourseFault fault = faultFromMessage(exercise.files.value(0), message);
            if (told.insert({fault.file, fault.what}).second) {
                fault.what += QStringLiteral(" [раздел %1, упражнение %2]").arg(exercise.section).arg(exercise.number);
                check.faults.push_back(std::move(fault));
            }
        }
    }
    for (const std::uint8_t kind : kinds)
        checkTitlePicture(check.faults, kind);
    check.materialFiles = static_cast<int>(files.size());
    return check;
}
