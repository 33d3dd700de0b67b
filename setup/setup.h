#pragma once

#include <QString>

#include <array>
#include <optional>

// How a setup shows the picture: as the plot area does, or as a report's
// figure.
enum class SetupStyle
{
    Screen,
    Report
};

// Everything the user set that makes a picture: the five fields' texts
// exactly as typed (read leniently at Plot, as ever), the two check boxes and
// the views. The defaults are the window's own.
struct Setup
{
    // A sentence about the setup, for the person who opens it.
    QString description;
    // Text1 .. Text5: frequency 1, amplitude 1, frequency 2, amplitude 2, phase.
    std::array<QString, 5> texts{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("0.5")};
    // Check1 and Check2.
    std::array<bool, 2> waves{true, true};
    SetupStyle style = SetupStyle::Screen;
    bool trueCurve = false;
    bool envelope = false;
    // The markers' times in seconds, where placed.
    std::optional<double> markerA;
    std::optional<double> markerB;
    // The stretch of the plot's time shown, in seconds: the whole ten at start.
    double from = WholeFrom;
    double to = WholeTo;
    // In the report style, the whole ten seconds with the span shown as a
    // second frame under them.
    bool detail = false;

    static constexpr double WholeFrom = 0.0;
    static constexpr double WholeTo = 10.0;
    // The narrowest span the plot area shows.
    static constexpr double NarrowestSpan = 1e-6;

    bool wholeSpan() const { return from == WholeFrom && to == WholeTo; }

    bool operator==(const Setup &) const = default;
};
