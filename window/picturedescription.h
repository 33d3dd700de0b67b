#pragma once

#include <QString>

class DisplayList;
class ScaleMap;

// What the plot area shows, in words, for assistive technology: which curves
// are drawn (whole or in part) and the extent of the scale. Read from what the
// surface holds, so it tells what is on the screen, not what the fields say.
QString pictureDescription(const DisplayList &picture, const ScaleMap &scale);
