#pragma once

#include <QString>

class QLabel;

// Sets a label's caption as the course writes it: a carriage return starts a new line.
void setCaption(QLabel *label, const QString &caption);
