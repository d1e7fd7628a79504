#pragma once

#include "WordPictures.h"

// The pictures of the sample course's travel section, for choosing pictures: 160 by 160,
// in the style of the first vocabulary's ("train.bmp", "sea.bmp", ...).
std::vector<WordPicture> travelWordPictures();
