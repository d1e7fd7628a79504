#pragma once

#include <QString>

#include <cassert>
#include <utility>
#include <variant>

namespace common {

// The result of an operation on outside input: a value, or a message saying which
// input failed and why.
template <typename T>
class Expected {
public:
    Expected(T value) : m_state(std::move(value)) {}
    static Expected failure(QString message) { return Expected(Failure{std::move(message)}); }

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const &
    {
        assert(ok());
        return std::get<T>(m_state);
    }
    T &&value() &&
    {
        assert(ok());
        return std::get<T>(std::move(m_state));
    }
    const QString &error() const
    {
        assert(!ok());
        return std::get<Failure>(m_state).message;
    }

private:
    struct Failure {
        QString message;
    };
    explicit Expected(Failure failure) : m_state(std::move(failure)) {}

    std::variant<T, Failure> m_state;
};

// For an operation that yields nothing but may fail: `return Outcome(std::monostate{})`
// on success.
using Outcome = Expected<std::monostate>;

} // namespace common

