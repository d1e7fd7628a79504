#pragma once

#include <QImage>

// The windows' background pictures. Each is flat in the colour its picture buttons were
// drawn over wherever a button sits.

// 800x600: a frame with a bar across the top for the two labels, two white panels behind
// the lists at 25,55 and 415,55 (361x461 each), and a bar across the bottom for the
// info line and the two buttons.
QImage mainWindowBackground();

// 800x600: a blue frame, a title band with the course's title lettering, a large white
// panel for the lists and the grid, and a wave-shaped band across the bottom.
QImage teacherBackground();

// 310x130: a light blue panel for the prompt's text and a darker band behind the buttons.
QImage promptBackground();

// 800x600: the exercise window, laid out by ExerciseFrameLayout.h: a title bar with a
// white plate for the exercise kind's picture, a light band for the task, a large white
// panel for the exercise, and a bar across the bottom for the buttons.
QImage exerciseBackground();
