/*
 * Builds the Russian message as UTF-8 for what() and keeps the path separately.
 */
#include "BitmapError.h"

namespace platform {

BitmapError::BitmapError(const QString &coursePath, const QString &reason)
    : std::runtime_error(QStringLiteral("Не удалось загрузить рисунок \"%1\": %2.").arg(coursePath, reason).toStdString()),
      m_coursePath(coursePath)
{
}

} // namespace platform
