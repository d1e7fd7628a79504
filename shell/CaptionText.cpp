/*
 * Passes the caption through common::withQtLineBreaks before the label shows it.
 */
#include "CaptionText.h"

#include "LineBreaks.h"

#include <QLabel>

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(common::withQtLineBreaks(caption));
}
