#pragma once

#include "ExerciseFrameLayout.h"
#include "MainWindowLayout.h"
#include "PromptDialogLayout.h"

#include <QPoint>
#include <QRect>

#include <cstdint>

// Where the pupil points in the course's windows: the middle of each part, from the very
// tables the windows are laid out by.
namespace coursePlaces {

// In the main window's 800x600 layout (desktop::clickInCourse).
inline QPoint sectionEntry(std::int32_t section)
{
    return MainWindowLayout::ScrollBoxLeft.topLeft() + MainWindowLayout::entryBounds(section).center();
}
inline QPoint exerciseEntry(std::int32_t exercise)
{
    return MainWindowLayout::ScrollBoxRight.topLeft() + MainWindowLayout::entryBounds(exercise).center();
}
inline QPoint userButton()
{
    return MainWindowLayout::BtnImgUser.center();
}
inline QPoint exitButton()
{
    return MainWindowLayout::BtnImgExit.center();
}

// In an exercise window (desktop::click with exerciseFrame::WindowSize).
inline QPoint checkButton()
{
    return exerciseFrame::CheckButton.center();
}
inline QPoint nextButton()
{
    return exerciseFrame::NextButton.center();
}

// In the prompt dialog (desktop::click with PromptDialogLayout::Size).
inline QPoint promptCancel()
{
    return PromptDialogLayout::Cancel.center();
}

} // namespace coursePlaces
