#pragma once

#include "ExerciseButton.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QAbstractScrollArea;
class QWidget;

// The look of the exercise window and its contents: the course's colours and fonts, and
// buttons that take the keyboard focus and show it plainly, drawn to match the artwork.
namespace exerciseStyle {

QFont textFont(int pixelSize, bool bold = false);
// DejaVu Sans holds the phonetic alphabet of the transcriptions.
QFont transcriptionFont(int pixelSize);

QColor ink();        // the texts of the panel
QColor softInk();    // translations and hints
QColor accent();     // marked words, headings
QColor highlight();  // the current item's background
QColor sun();        // focus rims, the sounding item
QColor right();      // a right answer, once checked
QColor wrong();      // a wrong one

// A pictogram of the course (BitMap\<name>.bmp, white on black) in the given colour;
// empty when the picture is missing.
QIcon pictogram(const QString &name, const QColor &colour);

// The buttons of the window's bottom bar: white on blue.
ExerciseButton *makeBarButton(const QString &text, const QString &pictogramName, QWidget *parent);

// The buttons inside the content panel: blue on white.
ExerciseButton *makePanelButton(const QString &text, const QString &pictogramName, QWidget *parent);

// The letters of a label (or of any widget that writes with its palette) in this colour.
// Colours go through the palette, not a style sheet: a widget with a style sheet, and
// every widget inside it, is laid out and drawn by the much slower style-sheet machinery.
void setInk(QWidget *widget, const QColor &colour);

// Flat scroll bars in the course's blues for whatever the area scrolls.
void dressScrollBars(QAbstractScrollArea *area);

// A list or a text of the content: its scroll bars dressed, its base with rounded corners
// and round it a rim in the sun colour while it has the keys.
void dressList(QAbstractScrollArea *area);

} // namespace exerciseStyle
