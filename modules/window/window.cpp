// The user-selection dialog: which pupil is learning now.

#include "Cp1251.h"
#include "ModuleFunctions.h"
#include "PupilList.h"
#include "ShortStringText.h"
#include "UserSelectionDialog.h"
#include "WindowHandle.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

enum SelectionResult : std::int32_t { Chosen = 0, Cancelled = 1, NoPupils = 2, UnknownPupil = 3 };
enum SelectionMode : std::uint8_t { AtStartUp = 0, ChangeOfPupil = 1 };

constexpr const char *PupilVariable = "MIRVELL_PUPIL";

// The pupil chosen last, for a change of pupil that is cancelled.
std::optional<TRecUser> lastChosen;

// Each entry of the user list becomes a choice of the raw key and the name to show. A pupil whose
// record holds an empty name is shown by the key, decoded from CP1251.
QList<UserSelectionDialog::Choice> pupilChoices()
{
    QList<UserSelectionDialog::Choice> choices;
    for (std::string_view entry : pupilListEntries(PupilbaseGetUserList())) {
        // The entry is a view that carries a length, so its bytes are copied into a QByteArray,
        // whose constData() ends in a zero byte.
        const QByteArray key(entry.data(), static_cast<qsizetype>(entry.size()));
        TRecUser user;
        PupilbaseGetRecord(key.constData(), &user);
        const QString name = common::textOf(user.NameUser);
        choices.append({key, name.isEmpty() ? common::fromCp1251(key) : name});
    }
    return choices;
}

// Both ways of choosing end here, so lastChosen matches the record last handed out as Chosen.
std::int32_t choose(const QByteArray &entry, TRecUser *record)
{
    PupilbaseGetRecord(entry.constData(), record);
    lastChosen = *record;
    return Chosen;
}

} // namespace

extern "C" std::int32_t DBGetDlgDataUser(std::uint8_t mode, WindowHandle owner, TRecUser *record)
{
    if (!record)
        return NoPupils;
    const QList<UserSelectionDialog::Choice> choices = pupilChoices();

    // The variable counts at start-up only. Its text is turned into CP1251 and compared with the
    // keys, not the shown names; an unmatched key ends the call without opening the dialog.
    if (mode == AtStartUp && qEnvironmentVariableIsSet(PupilVariable)) {
        const QString wanted = qEnvironmentVariable(PupilVariable);
        const QByteArray key = common::toCp1251Lossy(wanted);
        for (const auto &choice : choices) {
            if (choice.entry == key)
                return choose(key, record);
        }
        std::fprintf(stderr, "%s: no pupil with the key \"%s\" in the user list\n", PupilVariable, qPrintable(wanted));
        return UnknownPupil;
    }

    if (choices.isEmpty()) {
        std::fprintf(stderr, "window: the user list holds no pupils\n");
        return NoPupils;
    }
    UserSelectionDialog dialog(choices, platform::widgetOf(owner));
    if (dialog.exec() == QDialog::Accepted && !dialog.chosenEntry().isEmpty())
        return choose(dialog.chosenEntry(), record);
    // Cancelling at start-up never gets here, whatever was chosen before.
    if (mode == ChangeOfPupil && lastChosen) {
        *record = *lastChosen; // the pupil simply stays
        return Chosen;
    }
    return Cancelled;
}

extern "C" bool wnLastError(std::int32_t code)
{
    // Every code but Chosen counts as an error, Cancelled included.
    return code != Chosen;
}
