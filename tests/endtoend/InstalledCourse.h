#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

// The course as `cmake --install` lays it out, in the scratch root that the end-to-end
// tests' fixture installed it into (tests/endtoend/installed-course).
class InstalledCourse {
public:
    // The root holding usr/; empty, after a test failure saying why, when nothing is installed.
    static QString root();

    // The tree under a root: the launchers, the programs and libraries, the sample course.
    static QString launcher(const QString &root) { return root + QStringLiteral("/usr/bin/mirvell-english"); }
    static QString teacherLauncher(const QString &root) { return root + QStringLiteral("/usr/bin/mirvell-teacher"); }
    static QString programs(const QString &root) { return root + QStringLiteral("/usr/lib/mirvell-english"); }
    static QString sampleCourse(const QString &root)
    {
        return root + QStringLiteral("/usr/share/mirvell-english/course");
    }
    // The leak suppressions of the sanitizer build, where the course's user can read them.
    static QString leakSuppressions() { return root() + QStringLiteral("/lsan-suppressions"); }
};

// A copy of the installed tree, made of hard links so that it costs nothing, for a test
// that takes a part away from it; the installed tree itself stays whole.
class InstalledCopy {
public:
    InstalledCopy();

    // Empty when the copy could not be made (the test has failed then).
    QString root() const { return m_folder ? m_folder->path() : QString(); }
    // Takes one file away from the programs' folder; false, after saying why, when it cannot.
    bool removeProgramFile(const QString &name) const;

private:
    std::optional<QTemporaryDir> m_folder;
};
