#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

// A temporary folder that becomes the current directory for the test's lifetime, as
// the course folder is for the program; files are written into it by relative name.
class TemporaryCourse {
public:
    TemporaryCourse();
    ~TemporaryCourse();

    TemporaryCourse(const TemporaryCourse &) = delete;
    TemporaryCourse &operator=(const TemporaryCourse &) = delete;

    QString path() const { return m_folder.path(); }
    QString filePath(const QString &relative) const;

    // Writes `bytes` to a file under the folder, making the folders on the way.
    void writeFile(const QString &relative, const QByteArray &bytes) const;
    void makeFolder(const QString &relative) const;
    // Copies every file and folder below `folder` (a course laid out by the build) into this one.
    void copyFrom(const QString &folder) const;
    QByteArray readFile(const QString &relative) const;
    // Every file below `relative` (the whole course when empty) with its bytes, by its path
    // from there: what a test compares to see that nothing changed.
    std::map<QString, QByteArray> filesBelow(const QString &relative = {}) const;

private:
    QTemporaryDir m_folder;
    QString m_previousCurrent;
};
