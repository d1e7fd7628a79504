#pragma once

#include "CaptionSplit.h"

#include <QString>

// A prompt's text with its lines broken where the prompt dialog needs them, since its label
// neither wraps nor grows: word by word into lines narrower than `available`, at most
// `lineCount` of them joined by carriage returns; a text that does not fit ends its last
// line with "…".
QString promptLines(const QString &text, int available, int lineCount, const TextWidth &width);

// The same for the label of the prompt dialog, in its font.
QString promptLines(const QString &text);
