#pragma once

#include "SectionMark.h"
#include "U_ReportDataType.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// What an entry of the course menu shows for a progress record: the mark text and the
// mark picture. Empty for a result kind the menu does not know (6 and up): the entry
// then keeps what it shows.
struct EntryMark {
    QString text;
    QString picture; // course path of the mark picture
};
std::optional<EntryMark> entryMarkFor(const TRecReport &record);
// The same for a section's own record: a section completed without a mark shows the
// picture of a viewed exercise and no mark text.
std::optional<EntryMark> sectionEntryMarkFor(const TRecReport &sectionRecord);

// The title picture of an exercise kind: "BitMap\07.bmp"; kind 0 is the sections' picture.
QString titlePictureFor(std::uint8_t kind);
inline constexpr std::uint8_t SectionTitleKind = 0;

// The info line of an exercise entry; empty for a kind the menu does not know.
std::optional<QString> exerciseInfoLine(const TRecReport &record, const QLocale &locale = QLocale::system());

// The info line of a section entry.
QString sectionInfoLine(const TRecReport &sectionRecord);
