// One account of the class doing everything the programs write in a course folder, for the
// test of the group and rights of what they make:
//   class_folder_writer <course folder> <pupil's key> <folder outside the course>
// In the course folder: adds the pupil unless the list has it (its folder, UserList.dat), sets a due date
// (DueDates.txt), saves the pupil's progress twice (Progress.rep, Progress.bak), appends an
// attempt to the answer log, keeps a take of a recording; saves a report in the folder
// outside too. Then takes every lock the programs take there and says "held" until a line
// comes on standard input. Any failure ends it with 1, saying why.

#include "AnswerLog.h"
#include "DueDatesFile.h"
#include "FileLock.h"
#include "ProgressStore.h"
#include "PupilRecording.h"
#include "PupilRoster.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

int failed(const char *step, const QString &why)
{
    std::fprintf(stderr, "%s: %s\n", step, qPrintable(why));
    return 1;
}

TRecReport resultRecord(int mark)
{
    TRecReport record{};
    record.KindRes = 2;
    record.MarkRes = mark;
    return record;
}

common::Outcome saveProgress(const QString &folder)
{
    for (int mark : {3, 4}) {
        ProgressStore store;
        if (store.read(folder) != ProgressStore::ReadResult::Loaded)
            return common::Outcome::failure(store.error());
        store.setRecord({1, 1}, resultRecord(mark));
        try {
            store.save(folder);
        } catch (const ProgressSaveError &error) {
            return common::Outcome::failure(QString::fromUtf8(error.what()));
        }
    }
    return common::Outcome(std::monostate{});
}

common::Outcome keepTake(const QString &pupilFolder)
{
    PupilRecording recording(QDir(pupilFolder).filePath(QStringLiteral("S1_1.wav")));
    auto take = recording.beginTake(1);
    if (!take)
        return common::Outcome::failure(take.error());
    const QString takeFile = take.value()->hostPath();
    const std::vector<std::int16_t> voice(platform::SoundRecorder::SampleRate / 4, 1000);
    if (auto appended = take.value()->append(voice.data(), static_cast<std::int64_t>(voice.size())); !appended)
        return appended;
    if (auto committed = take.value()->commit(); !committed)
        return committed;
    return recording.keepTake(1, takeFile);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: class_folder_writer <course folder> <pupil's key> <folder outside the course>\n");
        return 2;
    }
    const QString course = QString::fromLocal8Bit(argv[1]);
    const QString key = QString::fromLocal8Bit(argv[2]);
    const QString outside = QString::fromLocal8Bit(argv[3]);

    PupilRoster roster(course);
    QString pupil;
    if (auto listed = roster.pupils(); listed) {
        for (const UserListEntry &entry : listed.value())
            pupil = entry.key == key ? roster.hostFolder(entry.folder) : pupil;
    }
    if (pupil.isEmpty()) {
        auto added = roster.add({key, QString(), false});
        if (!added)
            return failed("add the pupil", added.error());
        pupil = roster.hostFolder(added.value().folder);
    }
    if (auto set = DueDatesFile(course).set(1, QDate(2030, 5, 20)); !set)
        return failed("set a due date", set.error());
    if (auto saved = saveProgress(pupil); !saved)
        return failed("save the progress", saved.error());
    Attempt attempt;
    attempt.time = QDateTime::currentDateTime();
    attempt.section = 1;
    attempt.exercise = 1;
    attempt.kind = 6;
    attempt.title = QStringLiteral("Перевод");
    if (auto appended = AnswerLog(pupil).append(attempt); !appended)
        return failed("append to the answer log", appended.error());
    if (auto kept = keepTake(pupil); !kept)
        return failed("keep a take", kept.error());
    if (auto saved = saveProgress(outside); !saved)
        return failed("save the progress outside the course", saved.error());

    std::vector<std::unique_ptr<FileLock>> locks;
    for (const QString &lockFile : {roster.lockFile(), DueDatesFile(course).lockFile(),
                                    QDir(pupil).filePath(QStringLiteral("Progress.lock")), AnswerLog(pupil).lockFile(),
                                    QDir(pupil).filePath(QStringLiteral("S1_1.wav.lock"))}) {
        locks.push_back(std::make_unique<FileLock>(lockFile));
        if (!locks.back()->lock())
            return failed("take a lock", locks.back()->error());
    }
    std::printf("held %s\n", qPrintable(pupil));
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
