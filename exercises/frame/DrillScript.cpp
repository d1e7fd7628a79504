/*
 * Feeds prepared outcomes to exercises from a text file named by an environment variable. The
 * first call of next() loads the file into a state shared by the whole process, and each call
 * takes one line from it. restart() clears that state, so the next call reads the variable and the
 * file again.
 */
#include "DrillScript.h"

#include <QFile>
#include <QList>

#include <cstdio>

namespace {

constexpr const char *ScriptVariable = "MIRVELL_DRILL_SCRIPT";

struct ScriptState {
    bool loaded = false;
    QList<QByteArray> lines;
    qsizetype position = 0;
    QString fileName;
};
ScriptState state;

void load()
{
    // Marked as loaded before the file is opened: an unreadable file is not tried again, and later
    // calls find no lines left.
    state = ScriptState{true, {}, 0, qEnvironmentVariable(ScriptVariable)};
    QFile file(state.fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", ScriptVariable, qPrintable(state.fileName),
                     qPrintable(file.errorString()));
        return;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            state.lines.append(trimmed);
    }
}

} // namespace

bool DrillScript::isSet()
{
    // A variable set to an empty value counts as set.
    return qEnvironmentVariableIsSet(ScriptVariable);
}

void DrillScript::restart()
{
    state = {};
}

std::optional<ScriptedOutcome> DrillScript::next()
{
    if (!state.loaded)
        load();
    if (state.position >= state.lines.size()) {
        std::fprintf(stderr, "%s: %s has no outcome left for this exercise\n", ScriptVariable, qPrintable(state.fileName));
        return std::nullopt;
    }
    // The position moves on before the line is checked, so a malformed line is used up and the
    // next exercise gets the one after it.
    const QByteArray line = state.lines[state.position++];
    const QList<QByteArray> fields = line.simplified().split(' ');
    bool kindOk = false, markOk = false, continueOk = false;
    ScriptedOutcome outcome;
    // With any other number of fields the three flags stay false and the line is refused below.
    if (fields.size() == 3) {
        const uint kind = fields[0].toUInt(&kindOk);
        // Refuses a kind that does not fit the record's byte; 256 would otherwise turn into 0.
        kindOk = kindOk && kind <= 255;
        outcome.kind = static_cast<std::uint8_t>(kind);
        outcome.mark = fields[1].toInt(&markOk);
        outcome.continueCode = fields[2].toInt(&continueOk);
    }
    if (!kindOk || !markOk || !continueOk) {
        std::fprintf(stderr, "%s: %s: \"%s\" is not \"KIND MARK CONTINUE\"\n", ScriptVariable,
                     qPrintable(state.fileName), line.constData());
        return std::nullopt;
    }
    return outcome;
}
