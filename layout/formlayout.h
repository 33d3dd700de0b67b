#pragma once

#include "scalemap.h"

#include <QRect>
#include <QSize>

#include <array>
#include <string_view>

// Where every control of the window sits: the one table of the layout. Form1
// places its controls from it, the layout test reads it, and the scripts
// that click the window take their points from it (wave-layout).
namespace FormLayout {

struct Place
{
    std::string_view name;
    std::string_view container;   // "Form1" for the window itself
    int left, top, width, height; // twips, in the container's client area
    int tabIndex;
};

// The window's client area, in twips.
constexpr int ClientWidth = 14535;
constexpr int ClientHeight = 8145;

constexpr std::array<Place, 18> Controls{{
    {"Picture1", "Form1", 0, 0, 14535, 6255, 0},
    {"Label3", "Picture1", 0, 0, 2175, 375, 15},
    {"Frame1", "Form1", 120, 6360, 4455, 1695, 1},
    {"Label1(0)", "Frame1", 120, 360, 1335, 255, 2},
    {"Text1", "Frame1", 1560, 360, 2055, 285, 3},
    {"Label2(0)", "Frame1", 120, 840, 1215, 255, 4},
    {"Text2", "Frame1", 1560, 840, 2055, 285, 5},
    {"Check1", "Frame1", 1560, 1320, 2055, 255, 11},
    {"Frame2", "Form1", 4800, 6360, 4455, 1695, 6},
    {"Label1(1)", "Frame2", 120, 360, 1335, 255, 7},
    {"Text3", "Frame2", 1680, 360, 1935, 285, 9},
    {"Label2(1)", "Frame2", 120, 840, 1215, 255, 8},
    {"Text4", "Frame2", 1680, 840, 1935, 285, 10},
    {"Check2", "Frame2", 1680, 1320, 1935, 255, 12},
    {"Label4", "Form1", 9360, 6360, 2295, 375, 16},
    {"Text5", "Form1", 11760, 6360, 2175, 375, 17},
    {"Command1", "Form1", 9360, 6840, 5055, 615, 13},
    {"Command2", "Form1", 9360, 7440, 5055, 615, 14},
}};

constexpr int pixels(int twips)
{
    return twips / static_cast<int>(ScaleMap::TwipsPerPixel);
}

constexpr const Place &place(std::string_view name)
{
    for (const Place &p : Controls)
        if (p.name == name)
            return p;
    throw "no such control"; // unreachable for the names above; fails a constant evaluation
}

// A control's rectangle in its container, in pixels at 96 dots per inch.
constexpr QRect geometry(const Place &p)
{
    return {pixels(p.left), pixels(p.top), pixels(p.width), pixels(p.height)};
}
constexpr QRect geometry(std::string_view name)
{
    return geometry(place(name));
}

// The same in the window's client area, through the containers.
constexpr QRect inWindow(std::string_view name)
{
    const Place &p = place(name);
    QRect rect = geometry(p);
    if (p.container != "Form1")
        rect.translate(inWindow(p.container).topLeft());
    return rect;
}

constexpr QSize clientSize()
{
    return {pixels(ClientWidth), pixels(ClientHeight)};
}
constexpr QSize plotSize()
{
    return geometry("Picture1").size();
}

} // namespace FormLayout
