#include "CaptionText.h"

#include <QLabel>

void setCaption(QLabel *label, const QString &caption)
{
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    label->setText(shown);
}
