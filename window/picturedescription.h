#pragma once

#include <QString>

class DisplayList;

// What the plot area shows, in words, for assistive technology: which curves
// are drawn (whole or in part) and the extent of the scale, then, for a whole
// plot, a sentence for each wave too fast for its samples. Read from the picture, so it tells
// what is on the screen, not what the fields say.
QString pictureDescription(const DisplayList &picture);
