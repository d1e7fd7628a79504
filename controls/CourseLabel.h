#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

// A text label of the course's windows: the label face at a pixel size, plain text from
// the top-left corner of its place, over the window's picture. Without a colour it writes
// in the window's text colour.
QLabel *makeCourseLabel(QWidget *parent, const QRect &place, int pixelSize,
                        std::optional<QColor> colour = std::nullopt);

// Sets a label's caption as the course writes it: a carriage return starts a new line.
void setCaption(QLabel *label, const QString &caption);
