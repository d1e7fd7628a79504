#pragma once

#include <QString>

// Paths as an author's report gives them: relative to the course folder, with the course's
// backslashes, whatever way a file was reached (a disk whose fixed place is written as an
// absolute path, a folder named through a link). A path outside the course folder, and a
// course path on a drive ("E:\Unit4\text.txt"), stays as it is.
class CourseRelativePaths {
public:
    explicit CourseRelativePaths(const QString &courseFolder); // an absolute host path

    QString path(const QString &path) const;
    // The message with every path it names between « and » made relative.
    QString inMessage(const QString &message) const;

private:
    QString m_folder;
    QString m_canonicalFolder;
};
