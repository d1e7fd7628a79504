#pragma once

#include "U_DataBaseType.h"

#include <algorithm>
#include <cstring>
#include <string_view>

// The variant of an exercise (ExerciseVariants) travels in the node's range at offset 524,
// which the shell carries to the module unread: a length byte and the variant's name in
// Latin letters. Zero bytes there, as in every node of a course that names no variant, are
// the kind's own exercise.

inline std::string_view nodeVariant(const TRecNode &node)
{
    const std::size_t length = std::min<std::size_t>(node.Reserved524[0], sizeof node.Reserved524 - 1);
    return {reinterpret_cast<const char *>(node.Reserved524) + 1, length};
}

inline void setNodeVariant(TRecNode &node, std::string_view name)
{
    const std::size_t length = std::min(name.size(), sizeof node.Reserved524 - 1);
    std::memset(node.Reserved524, 0, sizeof node.Reserved524);
    node.Reserved524[0] = static_cast<std::uint8_t>(length);
    std::memcpy(node.Reserved524 + 1, name.data(), length);
}
