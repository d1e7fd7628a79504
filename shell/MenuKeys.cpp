/*
 * Turns a key press in the course menu into a command by looking it up in a constant table of keys
 * with their modifiers; auto-repeated presses and pairs not in the table give None.
 */
#include "MenuKeys.h"

#include <algorithm>

namespace {

// Qt names a letter's key by its capital.
constexpr int KeyCyrillicPe = 0x041F; // «П»

struct MenuKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    MenuKeyCommand command;
};

constexpr MenuKey MenuKeys[] = {
    {Qt::Key_Escape, Qt::NoModifier, MenuKeyCommand::LeaveCourse},
    {Qt::Key_F4, Qt::AltModifier, MenuKeyCommand::LeaveCourse},
    {Qt::Key_F2, Qt::NoModifier, MenuKeyCommand::ChangePupil},
    {KeyCyrillicPe, Qt::AltModifier, MenuKeyCommand::ChangePupil},
    // The key of «П» while the keyboard writes Latin letters.
    {Qt::Key_G, Qt::AltModifier, MenuKeyCommand::ChangePupil},
};

} // namespace

MenuKeyCommand menuKeyCommand(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    if (autoRepeat)
        return MenuKeyCommand::None;
    // Qt adds the keypad flag to keys of the numeric keypad, so it is masked out before the
    // comparison. The other modifiers must match exactly: Shift+F2 gives None.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const auto found = std::find_if(std::begin(MenuKeys), std::end(MenuKeys),
                                    [&](const MenuKey &row) { return row.key == key && row.modifiers == held; });
    return found == std::end(MenuKeys) ? MenuKeyCommand::None : found->command;
}
