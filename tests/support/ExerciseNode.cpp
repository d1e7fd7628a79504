/*
 * Builds a zeroed course node and copies the title, kind and file names into it; the UTF-8
 * overload converts its names and passes them on.
 */
#include "ExerciseNode.h"

#include "ShortStringText.h"

#include <cassert>
#include <iterator>
#include <cstring>

TRecNode exerciseNodeOf(std::uint8_t kind, const QString &title, const QStringList &files)
{
    TRecNode node;
    // Comes before the fields are set, so file slots left unused stay zero.
    std::memset(&node, 0, sizeof node);
    common::setText(node.Title, title);
    node.KindExec = kind;
    ShortString *fields[] = {&node.FileName1, &node.FileName2, &node.FileName3,
                             &node.FileName4, &node.FileName5, &node.FileName6};
    // With two files, FileName1 and FileName2 are filled; a seventh would run past the array.
    assert(static_cast<std::size_t>(files.size()) <= std::size(fields));
    std::size_t i = 0;
    for (const QString &file : files)
        common::setText(*fields[i++], file);
    return node;
}

TRecNode exerciseNodeOf(std::uint8_t kind, const QString &title, std::initializer_list<const char *> files)
{
    QStringList names;
    for (const char *file : files)
        names << QString::fromUtf8(file);
    return exerciseNodeOf(kind, title, names);
}
