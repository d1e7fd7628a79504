#pragma once

#include <QString>

// espeak-ng's phonemes of an English word, in IPA separated by spaces ("m ˈæ θ s"), as the
// model's phones ("M AE TH S"). Stress and length marks are dropped; a symbol the model has
// no phone for is left out. Empty when nothing of the word maps.
QString modelPhonesOfIpa(const QString &ipa);
