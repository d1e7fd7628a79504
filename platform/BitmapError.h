#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A picture that could not be loaded. The text names the file as the course named it,
// so the standard error report tells the user which one is missing or damaged.
class BitmapError : public std::runtime_error {
public:
    BitmapError(const QString &coursePath, const QString &reason);

    const QString &coursePath() const { return m_coursePath; }

private:
    QString m_coursePath;
};

} // namespace platform
