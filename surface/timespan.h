#pragma once

// A stretch of the plot's time shown across the plot area: where it starts
// and how wide it is, in seconds. The mapping to pixels is derived from it
// wherever a picture is drawn; nothing keeps pixels of a zoom.
class TimeSpan
{
public:
    // The plot's whole time, which is shown at start.
    static constexpr double WholeStart = 0.0;
    static constexpr double WholeEnd = 10.0;
    // Ten million times the whole: still many doubles to each device pixel.
    static constexpr double Narrowest = 1e-6;

    constexpr TimeSpan() = default;
    // Kept inside the whole time and no narrower than Narrowest.
    TimeSpan(double start, double width);
    static TimeSpan between(double from, double to) { return {from, to - from}; }

    double start() const { return m_start; }
    double width() const { return m_width; }
    double end() const { return m_start + m_width; }
    bool isWhole() const { return m_start == WholeStart && m_width == WholeEnd - WholeStart; }
    // How many times narrower than the whole.
    double magnification() const { return (WholeEnd - WholeStart) / m_width; }

    // The decimals of a second that tell apart times `parts` apart across
    // the span (a pixel apart, for `parts` pixels), at most 12.
    int decimalsToTell(double parts) const;

    // Its width times `factor`, the time `about` staying where it is shown.
    TimeSpan zoomed(double factor, double about) const;
    TimeSpan zoomed(double factor) const { return zoomed(factor, m_start + m_width / 2); }
    // Moved by `seconds`, stopping at either end of the whole.
    TimeSpan panned(double seconds) const { return {m_start + seconds, m_width}; }

    bool operator==(const TimeSpan &) const = default;

private:
    double m_start = WholeStart;
    double m_width = WholeEnd - WholeStart;
};
