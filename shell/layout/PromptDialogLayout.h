#pragma once

#include <QRect>
#include <QSize>

// Where the prompt dialog's parts sit: the dialog is built from this table and its tests
// read it. OK sits beside Cancel, or alone in the middle.
namespace PromptDialogLayout {
inline constexpr QSize Size{310, 130};
inline constexpr QRect LabelText{10, 10, 291, 66};
inline constexpr int LabelFontPixels = 16;
inline constexpr QRect OkBesideCancel{122, 83, 34, 28};
inline constexpr QRect OkAlone{139, 83, 34, 28};
inline constexpr QRect Cancel{156, 83, 34, 28};
} // namespace PromptDialogLayout
