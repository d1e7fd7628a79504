#pragma once

#include <QColor>
#include <QPushButton>

// A button of the exercise window, drawn in the course's colours: a rounded face with a
// soft gradient and a rim. The rim is thicker and in the sun colour while the button has
// the keys, which the pointer never shows: a pupil working by keys sees at a glance which
// button Enter presses.
class ExerciseButton : public QPushButton {
public:
    struct Colours {
        QColor text;
        QColor top, bottom; // the face, from its top edge to its bottom edge
        QColor rim, hoverRim;
        QColor pressedTop, pressedBottom;
    };

    ExerciseButton(const QString &text, const Colours &colours, QWidget *parent);

    // A checked button shows white letters on this colour (a chosen answer).
    void setCheckedColour(const QColor &colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colours m_colours;
    QColor m_checked;
};
