/*
 * Recognises by name the files that an interrupted writer left in a folder, and removes those that
 * have gone unchanged long enough. A scan parses the name, asks the caller about the file it was
 * written for and checks the age last; removal takes the resulting list as it is. The names of
 * waiting takes are both built and parsed here, so builder and pattern must change together.
 */
#include "LeftoverFiles.h"

#include "FileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace platform {

namespace {

QString computerInTag(const QString &computer)
{
    // Dashes are replaced too, so the only dash in a tag is the one after the process number:
    // "ws-2" becomes "ws_2".
    QString tag;
    for (const QChar c : computer)
        tag += c.isLetterOrNumber() && c.unicode() < 128 ? c : u'_';
    return tag;
}

} // namespace

std::optional<LeftoverFile> leftoverByName(const QString &name)
{
    // The file's own name must contain a dot, so "a.backup" is no copy, but "a.v2.backup" passes
    // as one of "a.v2"; isOurs has to settle such cases.
    static const QRegularExpression temporaryCopy(QStringLiteral("^(.+\\..+)\\.[A-Za-z0-9]{6}$"));
    static const QRegularExpression waitingTake(QStringLiteral("^(.+)\\.take(\\d+)-\\d+-(\\d+-[A-Za-z0-9_]*)$"));
    if (const QRegularExpressionMatch match = waitingTake.match(name); match.hasMatch())
        return LeftoverFile{name, match.captured(1), LeftoverFile::Kind::WaitingTake, match.captured(2).toInt(),
                            match.captured(3)};
    // This must come before the temporary copy: "rmlock" is itself six letters and would match
    // that pattern.
    if (name.endsWith(QLatin1String(".rmlock")) && name.size() > 7)
        return LeftoverFile{name, name.chopped(7), LeftoverFile::Kind::RemovalGuard, 0, {}};
    if (name.endsWith(QLatin1String(".new")) && name.size() > 4)
        return LeftoverFile{name, name.chopped(4), LeftoverFile::Kind::SecondName, 0, {}};
    if (const QRegularExpressionMatch match = temporaryCopy.match(name); match.hasMatch())
        return LeftoverFile{name, match.captured(1), LeftoverFile::Kind::TemporaryCopy, 0, {}};
    return std::nullopt;
}

bool untouchedForStaleTime(const QString &path)
{
    // A file that is gone has no valid time and counts as touched.
    const QDateTime modified = QFileInfo(path).lastModified();
    if (!modified.isValid())
        return false;
    // A time ahead of this computer's clock is no proof of age.
    return modified.msecsTo(QDateTime::currentDateTime()) > FileLock::StaleAfter.count();
}

std::vector<LeftoverFile> leftoversIn(const QString &folder, const std::function<bool(const QString &of)> &isOurs)
{
    std::vector<LeftoverFile> found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        std::optional<LeftoverFile> leftover = leftoverByName(name);
        if (leftover && isOurs(leftover->of) && untouchedForStaleTime(dir.filePath(name)))
            found.push_back(std::move(*leftover));
    }
    return found;
}

void removeLeftovers(const QString &folder, const std::vector<LeftoverFile> &leftovers)
{
    const QDir dir(folder);
    for (const LeftoverFile &leftover : leftovers) {
        // The age is not checked again, so the list should be fresh; a file that cannot be removed
        // is passed over silently.
        if (QFile::remove(dir.filePath(leftover.name)))
            std::fprintf(stderr, "%s: removed, left by a writer of %s that ended in the middle\n",
                         qPrintable(dir.filePath(leftover.name)), qPrintable(leftover.of));
    }
}

QString writerTag()
{
    return QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(computerInTag(QSysInfo::machineHostName()));
}

QString waitingTakeName(const QString &recording, int phrase)
{
    // The counter keeps two takes of one phrase apart within a process, the tag keeps processes
    // apart: "a.wav.take3-1-12345-ws2".
    static std::atomic<int> placed{0};
    return QStringLiteral("%1.take%2-%3-%4").arg(recording).arg(phrase).arg(++placed).arg(writerTag());
}

bool writerRunsHere(const QString &tag)
{
    const qsizetype dash = tag.indexOf(u'-');
    bool ok = false;
    const qint64 process = tag.left(dash).toLongLong(&ok);
    if (dash < 0 || !ok || tag.mid(dash + 1) != computerInTag(QSysInfo::machineHostName()))
        return false;
    // Signal 0 only probes. Failure other than ESRCH, such as EPERM for another user's process,
    // still means it runs.
    return !(::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH);
}

bool isLeftBehind(const QString &path, const QString &tag)
{
    return !writerRunsHere(tag) && untouchedForStaleTime(path);
}

} // namespace platform
