#pragma once

#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// One pupil as the user modules hand it over. A fixed 1808-byte little-endian record.
struct TRecUser {
    ShortString PathUser;
    ShortString NameUser;
    std::uint8_t Reserved512[1288];
    std::uint8_t OrderStrict; // 1: strict order of work; any other value: free order
    std::uint8_t Reserved1801[7];
};

static_assert(std::is_trivially_copyable_v<TRecUser>);
static_assert(std::is_standard_layout_v<TRecUser>);
static_assert(offsetof(TRecUser, PathUser) == 0);
static_assert(offsetof(TRecUser, NameUser) == 256);
static_assert(offsetof(TRecUser, Reserved512) == 512);
static_assert(offsetof(TRecUser, OrderStrict) == 1800);
static_assert(offsetof(TRecUser, Reserved1801) == 1801);
static_assert(sizeof(TRecUser) == 1808);

// Whether the pupil must work in order: a section only after the previous one is
// completed, an exercise only after the previous one is done. Only 1 means so.
constexpr bool worksInStrictOrder(const TRecUser &pupil)
{
    return pupil.OrderStrict == 1;
}

// The pupil list of the user list module separates its entries with this byte.
inline constexpr char PupilListSeparator = '\r';
