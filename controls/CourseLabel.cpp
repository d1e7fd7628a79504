/*
 * Builds plain-text labels at a fixed place and sets their captions, with the line breaks
 * converted for Qt.
 */
#include "CourseLabel.h"

#include "CourseFonts.h"
#include "LineBreaks.h"

#include <QLabel>

QLabel *makeCourseLabel(QWidget *parent, const QRect &place, int pixelSize, std::optional<QColor> colour)
{
    auto *label = new QLabel(parent);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(common::labelFont(pixelSize));
    if (colour) {
        // Changing a copy of the label's own palette keeps its other colours as they were.
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, *colour);
        label->setPalette(text);
    }
    return label;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(common::withQtLineBreaks(caption));
}
