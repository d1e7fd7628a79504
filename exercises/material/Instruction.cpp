/*
 * Reads an instruction as trimmed paragraphs, one for each line that is neither blank nor starts
 * with '#', and fails when none is left.
 */
#include "Instruction.h"

#include "MaterialFile.h"
#include "MaterialText.h"

common::Expected<Instruction> readInstruction(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<Instruction>;
    auto lines = decodeMaterialText(bytes, shownName);
    if (!lines)
        return Result::failure(lines.error());
    Instruction instruction;
    for (const MaterialTextLine &line : lines.value()) {
        QString text = line.text.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        // The ends are already trimmed, so only tabs inside the text become spaces.
        text.replace(u'\t', u' ');
        instruction.paragraphs << text;
    }
    if (instruction.paragraphs.isEmpty())
        return Result::failure(QStringLiteral("В файле «%1» нет текста инструкции.").arg(shownName));
    return instruction;
}

