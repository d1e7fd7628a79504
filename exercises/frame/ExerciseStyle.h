#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QPushButton;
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

// A pictogram of the course (BitMap\<name>.bmp, white on black) in the given colour;
// empty when the picture is missing.
QIcon pictogram(const QString &name, const QColor &colour);

// The buttons of the window's bottom bar: white on blue.
QPushButton *makeBarButton(const QString &text, const QString &pictogramName, QWidget *parent);

// The buttons inside the content panel: blue on white.
QPushButton *makePanelButton(const QString &text, const QString &pictogramName, QWidget *parent);

} // namespace exerciseStyle
