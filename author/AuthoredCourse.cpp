/*
 * Reads the course file and the disk description in the current folder into one flat list of
 * exercises with their material paths. Problems are gathered as faults instead of ending the read,
 * except where nothing is left to go on with: no readable course file, or no sections. Each
 * exercise passes from the inspection through its disk's root to its joined file names; one with a
 * fault is only noted by section and number. The small text functions serve messages, here and in
 * other tools.
 */
#include "AuthoredCourse.h"

#include "CourseDisks.h"
#include "CourseFile.h"
#include "ExerciseKinds.h"
#include "NodeVariant.h"
#include "ShortStringText.h"

#include <QFile>
#include <QFileInfo>

#include <map>

QString exercisePlace(const AuthoredExercise &exercise)
{
    return QStringLiteral("Файл «%1»: раздел %2, упражнение %3")
        .arg(fileNameText(CourseFileName))
        .arg(exercise.section)
        .arg(exercise.number);
}

QString recordingKinds()
{
    QStringList kinds;
    for (const ExerciseKind &row : ExerciseKinds) {
        if (row.recordsThePupil)
            kinds << QString::number(row.kind);
    }
    return kinds.join(QStringLiteral(", "));
}

AuthoredCourse readAuthoredCourse()
{
    AuthoredCourse result;
    QFile courseFile(fileNameText(CourseFileName));
    if (!courseFile.open(QIODevice::ReadOnly)) {
        result.faults.push_back({.file = fileNameText(CourseFileName),
                                 .what = QStringLiteral("Это не папка курса: нет файла курса «%1» (или он не читается).")
                                             .arg(fileNameText(CourseFileName))});
        return result;
    }
    result.isCourse = true;
    const CourseFileInspection course = inspectCourseFile(courseFile.readAll(), fileNameText(CourseFileName));
    for (const CourseFileFault &fault : course.faults) {
        result.faults.push_back({.file = fileNameText(CourseFileName),
                                 .line = fault.line,
                                 .section = fault.section,
                                 .exercise = fault.exercise,
                                 .what = fault.message});
    }
    // Leaves before the disk description is opened, so a course without sections gets no fault
    // about its disks.
    if (course.course.sections.empty())
        return result;

    QFile descriptionFile(fileNameText(DiskDescriptionName));
    const bool described = descriptionFile.open(QIODevice::ReadOnly);
    if (!described)
        result.faults.push_back({.file = fileNameText(DiskDescriptionName),
                                 .what = QStringLiteral("Нет описания дисков курса: файл «%1» не найден или не читается.")
                                             .arg(fileNameText(DiskDescriptionName))});
    // Without a description the disks are built from empty bytes, and the loop below goes on, so
    // exercises are still listed.
    const CourseDisks disks(described ? descriptionFile.readAll() : QByteArray(), fileNameText(DiskDescriptionName));
    std::map<int, common::Expected<QString>> roots; // each disk looked for, and told about, once

    result.sections = static_cast<int>(course.course.sections.size());
    int sectionNumber = 0;
    for (const CourseSection &section : course.course.sections) {
        ++sectionNumber;
        int exerciseNumber = 0;
        for (const TRecNode &node : section.exercises) {
            ++result.exerciseCount;
            AuthoredExercise exercise;
            exercise.section = sectionNumber;
            // Counted before the fault check, so numbers match the course file: if exercise 2 is
            // faulty, the list holds 1 and 3.
            exercise.number = ++exerciseNumber;
            if (!course.isFaultless(exercise.section, exercise.number)) {
                result.faultyExercises.emplace(exercise.section, exercise.number);
                continue;
            }
            exercise.kind = node.KindExec;
            exercise.variant = std::string(nodeVariant(node));
            exercise.reference = node.RefExec;
            auto root = roots.find(node.NumDisk);
            if (root == roots.end()) {
                // A failed lookup is stored like a found root, so ten exercises on one missing
                // disk give a single fault.
                root = roots.emplace(node.NumDisk, disks.root(node.NumDisk)).first;
                // When the description itself is missing, that one fault has been reported already
                // and the disks add none of their own.
                if (described && !root->second)
                    result.faults.push_back({.file = fileNameText(DiskDescriptionName), .what = root->second.error()});
            }
            exercise.diskFound = root->second.ok();
            // With no disk found, the paths start at the exercise's own folder, without a root;
            // diskFound tells the two cases apart.
            const QString folder = (exercise.diskFound ? root->second.value() : QString()) + common::textOf(node.PathExec);
            // Relies on an exercise without faults having a kind from the table.
            const ExerciseKind plan = *exerciseKind(node.KindExec);
            for (const ShortString *field : {&node.FileName1, &node.FileName2, &node.FileName3, &node.FileName4,
                                             &node.FileName5, &node.FileName6}) {
                const QString name = common::textOf(*field);
                // The number of names added so far is the index of the current field, 0 for
                // FileName1. Each field must therefore add an entry, even an empty one, or later
                // fields would take the wrong flag.
                const bool joined = plan.joinedFiles[static_cast<std::size_t>(exercise.files.size())];
                // An empty name stays empty instead of turning into the bare folder; "a.wav" in
                // "\Unit1\Exercise2" becomes "\Unit1\Exercise2\a.wav" if its field is a joined
                // one, and stays "a.wav" if not.
                exercise.files << (joined && !name.isEmpty() ? folder + u'\\' + name : name);
            }
            result.exercises.push_back(std::move(exercise));
        }
    }
    return result;
}
