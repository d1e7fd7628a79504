/*
 * Appends one exercise to a section of the course file and creates its folder with the starter
 * material. Everything that can be refused is settled first, in memory: the kind, the faults in
 * the way, the section, the earlier recording, the disk, and the new course bytes, which are read
 * back and checked. Only then is the disk touched, material first and course file last, and a
 * failed write removes the new folder. The helpers above the entry point each serve one of these
 * steps, and all work from the same inspection of the unchanged file.
 */
#include "AddExercise.h"

#include "NewExerciseNames.h"

#include "AuthoredCourse.h"
#include "CourseDisks.h"
#include "CourseFile.h"
#include "CourseFileEdit.h"
#include "CoursePath.h"
#include "FolderSync.h"
#include "MaterialDescription.h"
#include "ShortStringText.h"
#include "StarterMaterial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <set>

using common::Expected;
using common::Outcome;

namespace {

using Added = Expected<AddedExercise>;

QString faultList(const std::vector<CourseFileFault> &faults)
{
    QStringList messages;
    for (const CourseFileFault &fault : faults)
        messages << fault.message;
    return messages.join(u'\n');
}

// The faults that leave no place to put an exercise: of the file as a whole or of the
// section itself (not an object, "exercises" not a list).
std::vector<CourseFileFault> faultsInTheWay(const CourseFileInspection &course, int section)
{
    std::vector<CourseFileFault> found;
    for (const CourseFileFault &fault : course.faults) {
        // Faults of single exercises do not block, nor does a faulty section title: for section 2,
        // a fault at exercise 3 passes, one on its "exercises" field is kept. Called with section
        // 0, this gives the faults of the whole file alone.
        if (fault.section == 0 || (fault.section == section && fault.exercise == 0 && fault.field != u"title"))
            found.push_back(fault);
    }
    return found;
}

// The last exercise of the section before the new one that records the pupil; 0 for none.
int lastRecording(const CourseFileInspection &course, int section)
{
    // The section must already be known to exist, as the index is not checked here.
    const std::vector<TRecNode> &exercises = course.course.sections[static_cast<std::size_t>(section - 1)].exercises;
    // Walks back from the end, so with recordings at 2 and 4 the answer is 4; if 4 has a fault it
    // is passed over and the answer is 2.
    for (int number = static_cast<int>(exercises.size()); number >= 1; --number) {
        const auto kind = exerciseKind(exercises[static_cast<std::size_t>(number - 1)].KindExec);
        if (course.isFaultless(section, number) && kind && kind->recordsThePupil)
            return number;
    }
    return 0;
}

// A folder of its own on the disk, "\Unit2\Exercise5" as the course editor names it, or with
// a number after it where another exercise names that one or the disk has it already.
QString freshFolder(const CourseFileInspection &course, const QString &root, int section, int number)
{
    std::set<QString> named;
    for (const CourseSection &other : course.course.sections) {
        for (const TRecNode &node : other.exercises)
            named.insert(common::textOf(node.PathExec).toCaseFolded());
    }
    return newExerciseFolder(section, number, [&](const QString &folder) {
        return named.count(folder.toCaseFolded()) > 0 || QFileInfo::exists(platform::hostPath(root + folder));
    });
}

QString hostFile(const QString &folder, const QString &name)
{
    // Only the name is converted: "Sounds\1.wav" becomes "Sounds/1.wav" under a folder that is
    // already a host path.
    return folder + u'/' + QString(name).replace(u'\\', u'/');
}

Outcome writtenStarterFile(const QString &path, const QByteArray &bytes)
{
    // A file's name may hold subfolders, which have to exist before the open. If they cannot be
    // made, the open fails and reports it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // NewOnly makes the open fail on a file that already exists, so nothing is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return Outcome::failure(QStringLiteral("Не удалось записать «%1»: %2").arg(path, file.errorString()));
    return Outcome(std::monostate{});
}

Outcome savedCourseFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failure at
    // any step before that leaves the old course file as it was.
    QSaveFile file(path);
    const auto failed = [&] { return Outcome::failure(QStringLiteral("Не удалось записать «%1»: %2").arg(path, file.errorString())); };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The message is built before cancelWriting, which sets an error of its own and would hide
        // the real cause.
        const Outcome failure = failed();
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return failed();
    // The replacement is recorded in the folder, so the folder is synced after the commit.
    platform::syncFolder(QFileInfo(path).absolutePath());
    return Outcome(std::monostate{});
}

} // namespace

Added addExercise(const ExerciseRequest &request)
{
    const MaterialDescription *description = exerciseMaterialDescription(request.kind, request.variant.toStdString());
    if (!description)
        return Added::failure(QStringLiteral("Упражнения вида %1%2 нет.")
                                  .arg(request.kind)
                                  .arg(request.variant.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(request.variant)));
    const QString courseName = fileNameText(CourseFileName);
    const QString coursePath = platform::hostPath(courseName);
    QFile courseFile(coursePath);
    if (!courseFile.open(QIODevice::ReadOnly))
        return Added::failure(QStringLiteral("Это не папка курса: нет файла курса «%1» (или он не читается).").arg(courseName));
    // These bytes are kept as read: the new exercise is appended to them, and the parsed form
    // serves only for checks.
    const QByteArray before = courseFile.readAll();
    courseFile.close();
    const CourseFileInspection course = inspectCourseFile(before, courseName);

    const int sections = static_cast<int>(course.course.sections.size());
    // Faults of the file are reported ahead of an empty section list, because such a fault may be
    // the reason that no section was read.
    if (const auto faults = faultsInTheWay(course, 0); !faults.empty() || sections == 0)
        return Added::failure(faults.empty() ? QStringLiteral("В файле курса «%1» нет ни одного раздела: добавьте раздел, "
                                                              "в него можно добавлять упражнения.")
                                                   .arg(courseName)
                                             : QStringLiteral("Файл курса не изменён: сначала исправьте его ошибки.\n%1")
                                                   .arg(faultList(faults)));
    // With three sections, a request for 0 becomes 3, while 4 and -1 are refused below.
    const int section = request.section == 0 ? sections : request.section;
    if (section < 1 || section > sections)
        return Added::failure(QStringLiteral("Раздела %1 нет: в курсе разделов %2.").arg(section).arg(sections));
    if (const auto faults = faultsInTheWay(course, section); !faults.empty())
        return Added::failure(QStringLiteral("Файл курса не изменён: сначала исправьте ошибки раздела %1.\n%2")
                                  .arg(section)
                                  .arg(faultList(faults)));
    // Exercises with faults count too, so a section holding four gets number 5 even if one of them
    // is faulty.
    const int number = static_cast<int>(course.course.sections[static_cast<std::size_t>(section - 1)].exercises.size()) + 1;

    AddedExercise added{.section = section, .number = number};
    // Dereferenced unchecked: this relies on each kind that has a material description being in
    // the table of kinds as well.
    const ExerciseKind kind = *exerciseKind(request.kind);
    if (kind.earlier != EarlierRecording::None) {
        // The new exercise goes to the end of the section, so any recording found there comes
        // before it.
        added.reference = lastRecording(course, section);
        if (added.reference == 0)
            return Added::failure(QStringLiteral("Упражнение вида %1 слушает запись ученика из более раннего упражнения "
                                                 "того же раздела, а в разделе %2 нет упражнения, в котором ученик "
                                                 "записывает себя (виды %3): добавьте сначала его.")
                                      .arg(request.kind)
                                      .arg(section)
                                      .arg(recordingKinds()));
    }

    QFile disks(platform::hostPath(fileNameText(DiskDescriptionName)));
    if (!disks.open(QIODevice::ReadOnly))
        return Added::failure(QStringLiteral("Нет описания дисков курса: файл «%1» не найден или не читается, а материал "
                                             "упражнения кладётся на диск 1.")
                                  .arg(fileNameText(DiskDescriptionName)));
    const auto root = CourseDisks(disks.readAll(), fileNameText(DiskDescriptionName)).root(1);
    if (!root)
        return Added::failure(QStringLiteral("Материал упражнения кладётся на диск 1, а он не найден. %1").arg(root.error()));

    const QString folder = freshFolder(course, root.value(), section, number);
    const StarterMaterial material = starterMaterial(*description, request.kind);
    AppendedExercise entry{.title = request.title,
                        .kind = request.kind,
                        .variant = request.variant,
                        .folder = folder,
                        .reference = added.reference};
    for (const StarterFile &file : material.files) {
        // A negative field marks a file that the course file does not name. It is still written to
        // the folder below, but appears neither in the entry nor in the result's list.
        if (file.field < 0)
            continue;
        // The position in the list is the field number, so gaps are filled with empty names: a
        // first file for field 2 gives two empty strings and then its name.
        while (entry.files.size() <= file.field)
            entry.files << QString();
        entry.files[file.field] = file.name;
        added.files << file.name;
    }
    added.folder = root.value() + folder;
    added.soundsToMake = material.namesMissingSounds;

    const auto after = withExerciseAppended(before, section, entry);
    if (!after)
        return Added::failure(QStringLiteral("В файле курса «%1» не найден раздел %2.").arg(courseName).arg(section));
    // The course file's reader judges the new exercise too: a title it refuses is not written.
    const CourseFileInspection changed = inspectCourseFile(*after, courseName);
    // Faults that other exercises had before do not stop the addition; only those of the new one
    // count.
    std::vector<CourseFileFault> ofTheNew;
    for (const CourseFileFault &fault : changed.faults) {
        if (fault.section == section && fault.exercise == number)
            ofTheNew.push_back(fault);
    }
    if (!ofTheNew.empty())
        return Added::failure(QStringLiteral("Упражнение не добавлено:\n%1").arg(faultList(ofTheNew)));
    const auto &placed = changed.course.sections[static_cast<std::size_t>(section - 1)].exercises;
    // Confirms that the entry landed last in the right section and that its title reads back
    // unchanged. For number 5 the section must now hold exactly five.
    if (placed.size() != static_cast<std::size_t>(number) || common::textOf(placed.back().Title) != request.title)
        return Added::failure(QStringLiteral("В файле курса «%1» не найдено, куда добавить упражнение раздела %2.")
                                  .arg(courseName)
                                  .arg(section));

    // The material first: a course file that names it never stands without it.
    const QString hostFolder = platform::hostPath(added.folder);
    if (!QDir().mkpath(hostFolder))
        return Added::failure(QStringLiteral("Не удалось создать папку упражнения «%1».").arg(added.folder));
    for (const StarterFile &file : material.files) {
        if (auto outcome = writtenStarterFile(hostFile(hostFolder, file.name), file.bytes); !outcome) {
            // The folder was absent when its name was chosen, so removing it whole takes away what
            // this call wrote, including files before the one that failed.
            QDir(hostFolder).removeRecursively();
            return Added::failure(outcome.error());
        }
    }
    if (auto outcome = savedCourseFile(coursePath, *after); !outcome) {
        // The old course file still stands and does not name this folder, so the material would be
        // left with nothing referring to it.
        QDir(hostFolder).removeRecursively();
        return Added::failure(outcome.error() + QStringLiteral(" Файл курса остался прежним."));
    }
    return added;
}
