#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The course's small pictograms, each drawn in one colour into a square box. They are
// drawn in a 100 by 100 design space, so one drawing serves every size.
namespace icons {

enum class Icon {
    Info,        // an instruction to read
    Book,        // the main text
    Microphone,  // pronunciation
    Cards,       // vocabulary, stage 1
    CardStack,   // vocabulary, stage 2
    Headphones,  // listening and translating at once
    Key,         // translating with a key
    Pencil,      // filling in what is left out
    Bubbles,     // a dialogue
    Checklist,   // choosing answers
    Blocks,      // laying out a sentence
    Magnifier,   // looking through the vocabulary
    Eye,         // viewed
    Tick,        // passed
    Cross,       // failed
    Person,      // the pupil
    Door,        // leave the program
    Folder,      // a section of the course
    Play,        // listen
    Stop,        // stop the sound
    ArrowLeft,   // back
    ArrowRight,  // forward, on to the next exercise
    House,       // back to the menu
    Translate,   // the translation
};

// `paper` is the colour under the box, for the pictograms that cover parts of themselves.
void draw(QPainter &painter, Icon icon, const QRectF &box, const QColor &ink, const QColor &paper);

} // namespace icons
