/*
 * Keeps the current place in one function-local static; each scope copies the value before it and
 * puts that back on destruction.
 */
#include "AttemptPlace.h"

namespace {

std::optional<AttemptPlace> &slot()
{
    static std::optional<AttemptPlace> place;
    return place;
}

} // namespace

std::optional<AttemptPlace> currentAttemptPlace()
{
    return slot();
}

AttemptPlaceScope::AttemptPlaceScope(AttemptPlace place) : m_before(slot())
{
    slot() = std::move(place);
}

AttemptPlaceScope::~AttemptPlaceScope()
{
    slot() = std::move(m_before);
}
