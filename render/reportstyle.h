#pragma once

#include "colorword.h"

// Every colour of the report's style.
namespace ReportStyle {

// From Okabe and Ito's palette for colour-blind readers: blue, vermilion and
// black stay apart under every common colour blindness and in grey.
constexpr ColorWord Wave1Colour = RGB(0x00, 0x72, 0xB2);
constexpr ColorWord Wave2Colour = RGB(0xD5, 0x5E, 0x00);
constexpr ColorWord SumColour = RGB(0x00, 0x00, 0x00);
// The envelope in its sky blue, of the palette's other colours the one
// that stays clearest of those three under every common colour blindness
// (ΔE2000 20 from the blue under tritanopia, where the bluish green and,
// under protanopia, the reddish purple come to 12); it is thinner and in
// shorter dashes besides. The markers in a dark grey, which no colour
// blindness moves.
constexpr ColorWord EnvelopeColour = RGB(0x56, 0xB4, 0xE9);
constexpr ColorWord MarkerColour = RGB(0x55, 0x55, 0x55);
// Behind the curves where a detail of the span lies: a grey light enough
// for every curve and the envelope to keep their contrast.
constexpr ColorWord DetailColour = RGB(0xEB, 0xEB, 0xEB);
// The frame, its ticks and every text, on white.
constexpr ColorWord InkColour = RGB(0x00, 0x00, 0x00);
constexpr ColorWord PaperColour = RGB(0xFF, 0xFF, 0xFF);
// With label markers, what is not text: to tell texts from the rest.
constexpr ColorWord LabelMarkerColour = RGB(0x00, 0x00, 0xFF);

} // namespace ReportStyle
