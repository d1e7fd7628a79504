// A computer of the class, for the tests on a shared course folder: started in the course
// folder as that computer mounts it, under the account of whoever sits there, it does on
// command what the course's programs do in the folder, through the same modules. Commands
// come from standard input, one a line; each is answered by one line, "ok ..." or
// "failed WHY", except the endless ones, which answer a line per round until killed.
//   pupil FOLDER          chooses the pupil of that folder (as the list writes it: Pupils\Ivanov)
//                         and loads the pupil's progress
//   answer S E MARK TEXT  the pupil typed TEXT in exercise E of section S, marked MARK
//                         percent: the result into the progress, the attempt into the answer log
//   take S E PHRASE       a take of the phrase, kept in the pupil's recording of the exercise
//   save                  saves the progress
//   saves S E             stores a new mark of the exercise and saves, again and again: "saved N"
//   takes S E PHRASE      keeps a new take of the phrase, again and again: "kept N"
//   recording S E         the phrases the pupil's recording of the exercise holds: "ok 1 2"
//   add-pupil NAME        the teacher adds a pupil to the list: "ok FOLDER"
//   quit

#include "AnswerLog.h"
#include "CoursePath.h"
#include "ModuleFunctions.h"
#include "PupilRecording.h"
#include "PupilRoster.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

void reply(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString ok(const QString &what = {})
{
    return what.isEmpty() ? QStringLiteral("ok") : QStringLiteral("ok ") + what;
}

QString failed(const QString &why)
{
    return QStringLiteral("failed ") + QString(why).replace(u'\n', u' ');
}

class Workstation {
public:
    QString choosePupil(const QString &folder)
    {
        if (!m_pupil.isEmpty())
            return failed(QStringLiteral("a pupil is chosen already"));
        m_pupil = folder;
        m_pupilBytes = folder.toLocal8Bit();
        return ReadReport(m_pupilBytes.constData()) == 0 ? ok() : failed(QStringLiteral("ReadReport"));
    }

    QString answer(int section, int exercise, int mark, const QString &typed)
    {
        if (m_pupil.isEmpty())
            return failed(QStringLiteral("no pupil chosen"));
        SetRepExec(section, exercise, result(mark));
        Attempt attempt;
        attempt.time = QDateTime::currentDateTime();
        attempt.began = attempt.time.addSecs(-30);
        attempt.section = section;
        attempt.exercise = exercise;
        attempt.kind = 14;
        attempt.title = QStringLiteral("Перевод предложений");
        attempt.result = AttemptResult{KindResPercentPassed, mark};
        attempt.items.push_back({QStringLiteral("Переведите"), typed, {typed}, true});
        const auto appended = AnswerLog(platform::hostPath(m_pupil)).append(attempt);
        return appended ? ok() : failed(appended.error());
    }

    QString take(int section, int exercise, int phrase)
    {
        if (m_pupil.isEmpty())
            return failed(QStringLiteral("no pupil chosen"));
        PupilRecording recording(QStringLiteral("%1\\S%2_%3.wav").arg(m_pupil).arg(section).arg(exercise));
        auto writer = recording.beginTake(phrase);
        if (!writer)
            return failed(writer.error());
        // Half a second of a level of its own, so that a test can tell the phrases' takes apart.
        const std::vector<std::int16_t> voice(platform::SoundRecorder::SampleRate / 2, static_cast<std::int16_t>(phrase * 1000));
        const QString takeFile = writer.value()->hostPath();
        const auto written = writer.value()->append(voice.data(), static_cast<std::int64_t>(voice.size()));
        const auto committed = written ? writer.value()->commit() : written;
        if (!committed)
            return failed(committed.error());
        const auto kept = recording.keepTake(phrase, takeFile);
        return kept ? ok() : failed(kept.error());
    }

    QString phrasesRecorded(int section, int exercise) const
    {
        if (m_pupil.isEmpty())
            return failed(QStringLiteral("no pupil chosen"));
        PupilRecording recording(QStringLiteral("%1\\S%2_%3.wav").arg(m_pupil).arg(section).arg(exercise));
        recording.load();
        if (recording.state() == PupilRecording::State::Unreadable)
            return failed(recording.problem());
        QStringList phrases;
        for (const Take &take : recording.takes())
            phrases << QString::number(take.phrase);
        return ok(phrases.join(u' '));
    }

    QString save()
    {
        if (m_pupil.isEmpty())
            return failed(QStringLiteral("no pupil chosen"));
        try {
            SaveReport(m_pupilBytes.constData());
        } catch (const std::exception &error) {
            return failed(QString::fromUtf8(error.what()));
        }
        return ok();
    }

    int saveForever(int section, int exercise)
    {
        for (int round = 1;; ++round) {
            SetRepExec(section, exercise, result(round % 100));
            const QString saved = save();
            reply(saved == ok() ? QStringLiteral("saved %1").arg(round) : saved);
        }
    }

    int takeForever(int section, int exercise, int phrase)
    {
        for (int round = 1;; ++round) {
            const QString kept = take(section, exercise, phrase);
            reply(kept == ok() ? QStringLiteral("kept %1").arg(round) : kept);
        }
    }

private:
    static TRecReport result(int mark)
    {
        TRecReport record{};
        record.KindRes = KindResPercentPassed;
        record.MarkRes = mark;
        record.DateBegin = record.DateEnd = 46000;
        return record;
    }

    QString m_pupil;
    QByteArray m_pupilBytes;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (DBInit("InitDB.inr", 1) != 0) {
        reply(failed(QStringLiteral("the course database of %1 cannot be opened").arg(QDir::currentPath())));
        return 1;
    }
    Workstation workstation;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        const QStringList words = command.split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const auto number = [&](int i) { return words.value(i).toInt(); };
        if (verb == u"pupil" && words.size() >= 2)
            reply(workstation.choosePupil(words.mid(1).join(u' ')));
        else if (verb == u"answer" && words.size() >= 5)
            reply(workstation.answer(number(1), number(2), number(3), words.mid(4).join(u' ')));
        else if (verb == u"take" && words.size() == 4)
            reply(workstation.take(number(1), number(2), number(3)));
        else if (verb == u"recording" && words.size() == 3)
            reply(workstation.phrasesRecorded(number(1), number(2)));
        else if (verb == u"save" && words.size() == 1)
            reply(workstation.save());
        else if (verb == u"saves" && words.size() == 3)
            return workstation.saveForever(number(1), number(2));
        else if (verb == u"takes" && words.size() == 4)
            return workstation.takeForever(number(1), number(2), number(3));
        else if (verb == u"add-pupil" && words.size() >= 2) {
            const auto added = PupilRoster(QDir::currentPath()).add({words.mid(1).join(u' '), QString(), false});
            reply(added ? ok(added.value().folder) : failed(added.error()));
        } else if (verb == u"quit")
            break;
        else
            reply(failed(QStringLiteral("unknown command: ") + command));
    }
    DBDestroy();
    return 0;
}
