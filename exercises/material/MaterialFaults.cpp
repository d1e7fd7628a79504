/*
 * Turns a place and a problem into a stored message, and hands the messages back in the order they
 * were told.
 */
#include "MaterialFaults.h"

#include "MaterialText.h"

#include <QStringList>

void MaterialFaults::atLine(const QString &file, int line, int column, const QString &what)
{
    m_faults.push_back({file, line, column, materialLineProblem(file, line, what)});
}

QStringList MaterialFaults::messages() const
{
    QStringList messages;
    for (const MaterialFault &fault : m_faults)
        messages << fault.message;
    return messages;
}
