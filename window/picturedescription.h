#pragma once

#include "picturelayers.h"

#include <QString>

class DisplayList;

// What the plot area shows, in words, for assistive technology: which curves
// are drawn (whole or in part) and the extent of the scale, then, for a whole
// plot, a sentence for each wave too fast for its samples. Read from the picture, so it tells
// what is on the screen, not what the fields say.
// The layers shown add what they show: the true curve (which leaves the
// samples' warnings out), the envelope, and the markers' times, how far
// apart they are and the frequency of that period.
QString pictureDescription(const DisplayList &picture, const PictureLayers &layers = {});
