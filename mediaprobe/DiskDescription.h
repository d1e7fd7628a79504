#pragma once

#include <QByteArrayView>

#include <cstdint>

// One disk as the description file "inidisk.ind" names it. The texts are code page 1251
// views into the file's text.
struct DiskDescription {
    QByteArrayView root;     // empty: look in the CD-ROM drives; else the disk's fixed place
    QByteArrayView testFile; // relative to a drive's root, or the text that follows the fixed root
    std::int32_t testSize = 0;
};

// What the description text says about disk `number`.
struct DiskLookup {
    enum Outcome { Described, NoDisks, NoSuchDisk, DescriptionBroken };

    bool countRead = false;      // line 1 held the disk count
    std::int32_t diskCount = 0;  // the count read, else the earlier one
    Outcome outcome = NoDisks;
    DiskDescription description; // only for Described
};

// Reads the disk count and the descriptions up to disk `number`, no further: lines after
// it need not exist. When line 1 is no count, `earlierCount` stands in for it. A number
// below 1 is no disk, so no description is read for it.
DiskLookup lookUpDisk(QByteArrayView text, std::int32_t number, std::int32_t earlierCount);
