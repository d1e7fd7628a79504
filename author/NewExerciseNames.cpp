/*
 * Picks the names for a new exercise: a fixed file name for each material format, and a folder
 * name that the caller's taken reports as free.
 */
#include "NewExerciseNames.h"

QString newMaterialFileName(FormatName format)
{
    switch (format) {
    case FormatName::Instruction: return QStringLiteral("instruction.txt");
    case FormatName::PhraseText: return QStringLiteral("text.txt");
    case FormatName::Vocabulary: return QStringLiteral("words.txt");
    case FormatName::TranslationSentences: return QStringLiteral("sentences.txt");
    case FormatName::Key: return QStringLiteral("key.txt");
    case FormatName::GapText: return QStringLiteral("gaps.txt");
    case FormatName::Sentences: return QStringLiteral("lines.txt");
    case FormatName::ChoiceQuestions: return QStringLiteral("questions.txt");
    }
    return QStringLiteral("material.txt");
}

QString newExerciseFolder(int section, int number, const std::function<bool(const QString &folder)> &taken)
{
    const QString base = QStringLiteral("\\Unit%1\\Exercise%2").arg(section).arg(number);
    QString folder = base;
    // Each try starts again from base, so suffixes do not pile up: Exercise5, Exercise5_2,
    // Exercise5_3. The loop ends only when taken returns false.
    for (int again = 2; taken(folder); ++again)
        folder = QStringLiteral("%1_%2").arg(base).arg(again);
    return folder;
}
