#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QString>

// Where each course disk's material is found, from the disk description of the course
// folder (the current folder): a disk with a fixed place is found there; a disk for the
// CD-ROM drives in a drive of the drive table that holds its test file, or else in a
// folder of the course that holds it, as an author keeps the disks while writing them.
class CourseDisks {
public:
    CourseDisks(QByteArray description, QString descriptionName);

    // The course path of disk `number`'s root ("Disk1", "E:"), or why it is not found.
    common::Expected<QString> root(int number) const;

private:
    QByteArray m_description;
    QString m_descriptionName;
};
