/*
 * Checks a whole course, which must be the current folder, and gathers everything wrong with it
 * instead of stopping at the first fault. checkCourse reads the course file first; if that shows
 * no course, only the faults of that reading are returned. Otherwise the helpers append to one
 * shared list of faults while the exercises are walked, and sets keep repeated pictures, materials
 * and messages from being handled twice. Paths are made relative at the very end, when the list of
 * faults is complete.
 */
#include "CourseCheck.h"

#include "AuthoredCourse.h"
#include "CoursePath.h"
#include "CourseRelativePaths.h"
#include "ExerciseKinds.h"
#include "GuessedWordsCheck.h"
#include "LeftoverCheck.h"
#include "LoadedMaterial.h"
#include "UserListDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <set>

namespace {

// Collects the faults of three sources before passing them on: lines that could not be read
// properly, pupils whose folder is missing, and folders that pupils share. A list that cannot be
// opened gives one fault and ends the step.
void checkUserList(std::vector<CourseFault> &faults)
{
    const QString name = fileNameText(UserListName);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        faults.push_back({.file = name,
                          .what = QStringLiteral("Нет списка учеников: файл «%1» не найден или не читается.").arg(name)});
        return;
    }
    const UserListReading list = UserListDocument::readEveryLine(file.readAll(), name);
    std::vector<UserListFault> listFaults = list.faults;
    for (const UserListEntry &pupil : list.document.pupils()) {
        if (!QFileInfo(platform::hostPath(pupil.folder)).isDir())
            listFaults.push_back({list.document.lineOf(pupil.key),
                                  QStringLiteral("Файл «%1», строка %2: папки ученика «%3» («%4») нет.")
                                      .arg(name)
                                      .arg(list.document.lineOf(pupil.key))
                                      .arg(pupil.name, pupil.folder)});
    }
    for (UserListFault &shared : list.document.sharedFolders(name))
        listFaults.push_back(std::move(shared));
    // Sorting by line makes the report follow the file. The sort is stable, so faults of one line
    // keep the order of collection: reading, missing folder, shared folder.
    std::stable_sort(listFaults.begin(), listFaults.end(),
                     [](const UserListFault &a, const UserListFault &b) { return a.line < b.line; });
    for (UserListFault &fault : listFaults)
        faults.push_back({.file = name, .line = fault.line, .what = std::move(fault.message)});
}

void checkScreenSettings(std::vector<CourseFault> &faults)
{
    // QFileInfo gives size 0 for a file that does not exist, so this one test covers both a
    // missing and an empty file.
    if (QFileInfo(fileNameText(ScreenSettingsName)).size() < 1)
        faults.push_back({.file = fileNameText(ScreenSettingsName),
                          .what = QStringLiteral("Нет настройки экрана: файл «%1» не найден или пуст (первый байт 0 — во "
                                                 "весь экран, иначе окно).")
                                      .arg(fileNameText(ScreenSettingsName))});
}

void checkTitlePicture(std::vector<CourseFault> &faults, int number)
{
    // The number is padded to two digits: 0 gives BitMap\00.bmp, 7 gives BitMap\07.bmp and 12
    // gives BitMap\12.bmp. The message keeps this form; only the opening goes through hostPath.
    const QString name = QStringLiteral("BitMap\\%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
    QImageReader reader(platform::hostPath(name));
    // canRead fails alike for a missing file and for one in no known image format, hence the
    // double wording of the message.
    if (!reader.canRead())
        faults.push_back({.file = name, .what = QStringLiteral("Нет рисунка меню «%1» (или это не рисунок).").arg(name)});
}

// Checks that an exercise which builds on an earlier recording names one that exists. Kinds that
// need none are passed over. The kind must be known by now, since the result of exerciseKind is
// used without a test.
void checkReference(std::vector<CourseFault> &faults, const AuthoredExercise &exercise, const AuthoredCourse &course)
{
    if (exerciseKind(exercise.kind)->earlier == EarlierRecording::None)
        return;
    // What an exercise with a fault of its own records is not known: its fault is told.
    if (course.faultyExercises.count({exercise.section, exercise.reference}))
        return;
    const std::vector<AuthoredExercise> &exercises = course.exercises;
    const auto referenced = std::find_if(exercises.begin(), exercises.end(), [&](const AuthoredExercise &other) {
        return other.section == exercise.section && other.number == exercise.reference;
    });
    // For exercise 5, references 0, 5 and 6 are faults, while 3 passes if exercise 3 of the same
    // section records the pupil. The test against end() must come before referenced is used.
    if (exercise.reference < 1 || exercise.reference >= exercise.number || referenced == exercises.end()
        || !exerciseKind(referenced->kind)->recordsThePupil)
        faults.push_back({.file = fileNameText(CourseFileName),
                          .section = exercise.section,
                          .exercise = exercise.number,
                          .what = QStringLiteral("%1, поле \"reference\": нужен номер более раннего упражнения этого "
                                                 "раздела, в котором ученик записывает себя (виды %2), а указано %3.")
                                      .arg(exercisePlace(exercise), recordingKinds())
                                      .arg(exercise.reference)});
}

} // namespace

CourseCheck checkCourse()
{
    AuthoredCourse course = readAuthoredCourse();
    CourseCheck check;
    check.isCourse = course.isCourse;
    // Only the faults are moved out; the exercises and the set of faulty ones stay in course and
    // are used further down.
    check.faults = std::move(course.faults);
    if (!check.isCourse)
        return check;
    check.sections = course.sections;
    check.exercises = course.exerciseCount;

    checkUserList(check.faults);
    checkLeftovers(check.faults);
    checkScreenSettings(check.faults);
    // Picture 0 is asked for once, and only if the course has a section; the pictures of the kinds
    // follow after the loop.
    if (check.sections > 0)
        checkTitlePicture(check.faults, 0);

    std::set<std::uint8_t> kinds;
    std::set<QStringList> checkedMaterial; // an exercise that repeats another's kind and files adds nothing
    std::set<QString> files;
    std::set<std::pair<QString, QString>> told;
    for (const AuthoredExercise &exercise : course.exercises) {
        // The kind and the reference are handled before the test of diskFound, so an exercise
        // whose disk is not found still has its picture and its reference checked. Only its
        // material is skipped.
        kinds.insert(exercise.kind);
        checkReference(check.faults, exercise, course);
        if (!exercise.diskFound)
            continue;
        const MaterialDescription &material = *exerciseMaterialDescription(exercise.kind, exercise.variant);
        // The key is the list of files with the number of the material's name at its end, so the
        // same files used as another sort of material are checked again.
        if (!checkedMaterial.insert(QStringList(exercise.files) << QString::number(int(material.name))).second)
            continue;
        for (const QString &file : exercise.files) {
            // Collected as host paths in a set, so a file used by several exercises counts once.
            // Empty entries are names the exercise leaves blank.
            if (!file.isEmpty())
                files.insert(platform::hostPath(file));
        }
        for (const QString &message : materialFaults(material, exercise.files)) {
            CourseFault fault = faultFromMessage(exercise.files.value(0), message);
            if (fault.file.isEmpty())
                fault.file = fileNameText(CourseFileName); // a file the exercise does not name
            fault.section = exercise.section;
            fault.exercise = exercise.number;
            fault.inMaterial = true;
            // A message that comes up again for the same file in another exercise is told once,
            // with the place of the first exercise that met it.
            if (told.insert({fault.file, fault.what}).second)
                check.faults.push_back(std::move(fault));
        }
    }
    // The set makes this one check for each kind in use, in rising order, however many exercises
    // share the kind.
    for (const std::uint8_t kind : kinds)
        checkTitlePicture(check.faults, kind);
    check.materialFiles = static_cast<int>(files.size());
    checkGuessedWords(check.warnings);
    const CourseRelativePaths relative(QDir::currentPath());
    // Runs after the last fault is added, because a fault appended later would keep its path
    // unshortened. Both the file field and the path inside the message are rewritten, so that they
    // match.
    for (CourseFault &fault : check.faults) {
        fault.file = relative.path(fault.file);
        fault.what = relative.inMessage(fault.what);
    }
    return check;
}
