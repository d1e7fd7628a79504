#include "MaterialEditor.h"

bool faultIn(const MaterialFault &fault, const QString &coursePath)
{
    const auto same = [](QString path) { return path.replace(u'/', u'\\').toCaseFolded(); };
    return same(fault.file) == same(coursePath);
}
