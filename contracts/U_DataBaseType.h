/*
 * Lays out the course-tree record that the modules pass to one another, and stops the build if a
 * field moves. Text sits inline as length-prefixed strings, so one plain copy carries a whole
 * node.
 */
#pragma once

#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// One node of the course tree: a section (item 0) or one of its exercises.
// A fixed 2328-byte little-endian record; the unnamed ranges travel unchanged.
struct TRecNode {
    std::uint8_t Reserved0[4];
    ShortString Title;
    std::uint8_t KindExec;
    // Takes the offset from 261 to 264, a multiple of four, so the compiler adds no hidden padding
    // before the integer.
    std::uint8_t Reserved261[3];
    std::int32_t NumDisk;
    ShortString PathExec;
    // NodeVariant.h keeps a variant's length in byte 0 and its name, at most 259 bytes, after it.
    std::uint8_t Reserved524[260];
    ShortString FileName1;
    std::uint8_t Reserved1040[4];
    std::int32_t RefExec;
    ShortString FileName2;
    ShortString FileName3;
    ShortString FileName4;
    ShortString FileName5;
    ShortString FileName6;
};

static_assert(std::is_trivially_copyable_v<TRecNode>);
static_assert(std::is_standard_layout_v<TRecNode>);
static_assert(offsetof(TRecNode, Reserved0) == 0);
static_assert(offsetof(TRecNode, Title) == 4);
static_assert(offsetof(TRecNode, KindExec) == 260);
static_assert(offsetof(TRecNode, Reserved261) == 261);
static_assert(offsetof(TRecNode, NumDisk) == 264);
static_assert(offsetof(TRecNode, PathExec) == 268);
static_assert(offsetof(TRecNode, Reserved524) == 524);
static_assert(offsetof(TRecNode, FileName1) == 784);
static_assert(offsetof(TRecNode, Reserved1040) == 1040);
static_assert(offsetof(TRecNode, RefExec) == 1044);
static_assert(offsetof(TRecNode, FileName2) == 1048);
static_assert(offsetof(TRecNode, FileName3) == 1304);
static_assert(offsetof(TRecNode, FileName4) == 1560);
static_assert(offsetof(TRecNode, FileName5) == 1816);
static_assert(offsetof(TRecNode, FileName6) == 2072);
// 2072 + 256 = 2328, so nothing trails the last name.
static_assert(sizeof(TRecNode) == 2328);
