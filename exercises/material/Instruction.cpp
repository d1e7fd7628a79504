/*
 * Turns decoded text into a list of trimmed paragraphs, dropping blank, '#' and undecodable lines,
 * and faults a file that leaves none.
 */
#include "Instruction.h"

#include "MaterialText.h"

Instruction readInstruction(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults)
{
    const std::size_t faultsBefore = faults.size();
    Instruction instruction;
    for (const MaterialTextLine &line : decodeMaterialText(bytes, shownName, faults)) {
        QString text = line.text.trimmed();
        if (line.undecodable || text.isEmpty() || text.startsWith(u'#'))
            continue;
        text.replace(u'\t', u' ');
        instruction.paragraphs << text;
    }
    // Comparing with the count on entry tells this file's faults from earlier ones; a fault added
    // while decoding already explains the missing text.
    if (instruction.paragraphs.isEmpty() && faults.size() == faultsBefore)
        faults.add({shownName, 0, -1, QStringLiteral("В файле «%1» нет текста инструкции.").arg(shownName)});
    return instruction;
}

common::Expected<Instruction> readInstruction(QByteArrayView bytes, const QString &shownName)
{
    MaterialFaults faults;
    return faults.firstOr(readInstruction(bytes, shownName, faults));
}
