#pragma once

#include <QPixmap>
#include <QString>

#include <cstdint>

// A small picture of the exercise window of a kind, as the pupil sees it, from the sample
// course (scripts/kind-pictures makes them); a kind without its own (one that plays the
// pupil's recording) shows its module's. None where there is neither.
QPixmap kindWindowPicture(std::uint8_t kind, const QString &variant);
