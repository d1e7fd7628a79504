#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// What an author calls each kind of exercise, and what the pupil does in it, in one line:
// the editor offers the kinds by these names, never by their numbers.
struct KindTitle {
    std::uint8_t kind = 0;
    std::string_view variant; // empty: the kind's own exercise
    QString name;
    QString pupilDoes;
};

// The title of kind `kind` in `variant`; none for a kind or variant the course does not have.
const KindTitle *kindTitle(std::uint8_t kind, std::string_view variant = {});
