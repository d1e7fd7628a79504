#include "CourseFault.h"

#include <QRegularExpression>

CourseFault faultFromMessage(const QString &file, const QString &message)
{
    // The readers name the line as «строка N» (material) or «в строке N» (JSON).
    static const QRegularExpression line(QStringLiteral("строк[аеи] (\\d+)"));
    // The file a material reader speaks of is the first one its message names.
    static const QRegularExpression named(QStringLiteral("^(?:Файл|В файле|В тексте) «([^»]+)»"));
    const QRegularExpressionMatch match = line.match(message);
    const QRegularExpressionMatch name = named.match(message);
    return {name.hasMatch() ? name.captured(1) : file, match.hasMatch() ? match.captured(1).toInt() : 0, 0, 0, message};
}
