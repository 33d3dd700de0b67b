/*
 * Builds a spoken account of the picture out of translated sentences, in a fixed order: curves and
 * extent, notes on sampling and envelope, then markers. It returns early when nothing was plotted
 * or no curve was drawn, so the later sentences can count on at least one curve. Curves are read
 * back from the picture's drawn series, while the markers and the layer switches come from the
 * layers passed in.
 */
#include "picturedescription.h"

#include "displaylist.h"
#include "module1.h"
#include "picturelayers.h"
#include "plotmessage.h"
#include "plotseries.h"
#include "scalemap.h"
#include "singletext.h"

#include "translation.h"
#include <QColor>
#include <QStringList>

#include <cmath>
#include <cstddef>

namespace {

QString curveName(const PlotSeries &s)
{
    // A series with fewer points than a full plot's lines was cut short and is called a part. The
    // cast keeps the comparison between unsigned values.
    const bool whole = s.points.size() >= std::size_t(Module1::SeriesLines);
    // A curve that matches no known series is named by its colour in hex form, pure red as
    // #ff0000.
    if (!s.series)
        return Translation::translate("PictureDescription", "a curve in the colour %1")
            .arg(QColor(redOf(s.colour), greenOf(s.colour), blueOf(s.colour)).name());
    switch (*s.series) {
    case Series::Wave1:
        return whole ? Translation::translate("PictureDescription", "wave 1 in red")
                     : Translation::translate("PictureDescription", "part of wave 1 in red");
    case Series::Wave2:
        return whole ? Translation::translate("PictureDescription", "wave 2 in green")
                     : Translation::translate("PictureDescription", "part of wave 2 in green");
    // Leaves the switch for the return below it, so every path ends in a return.
    case Series::Sum:
        break;
    }
    return whole ? Translation::translate("PictureDescription", "their sum in white")
                 : Translation::translate("PictureDescription", "part of their sum in white");
}

QString number(double value)
{
    // Seven significant digits, with an exponent when the number is large: 0.1 stays 0.1 and
    // 12345678 becomes 1.234568e+07.
    return QString::number(value, 'g', 7);
}

} // namespace

QString pictureDescription(const DisplayList &picture, const PictureLayers &layers)
{
    if (!picture.wasErased())
        return Translation::translate("PictureDescription", "Nothing is plotted yet.");

    // A scale reaches from y1 at the top to y2 at the bottom, whichever is larger.
    const ScaleMap &scale = picture.scale();
    // The bottom, y2, is passed before the top, y1, to match the order of the words.
    const QString extent =
        Translation::translate("PictureDescription",
                               "from %1 to %2 seconds; vertical range from %3 at the bottom to "
                               "%4 at the top")
            .arg(number(scale.x1()), number(scale.x2()), number(scale.y2()), number(scale.y1()));
    QStringList curves;
    for (const PlotSeries &s : seriesOf(picture))
        curves << curveName(s);
    if (curves.isEmpty())
        return Translation::translate("PictureDescription", "Nothing is drawn; %1.").arg(extent);

    // The last name is taken off to follow the "and": three curves read "Wave 1 in red, wave 2 in
    // green and their sum in white". A single curve skips the joining.
    QString list = curves.takeLast();
    if (!curves.isEmpty())
        list = Translation::translate("PictureDescription", "%1 and %2")
                   .arg(curves.join(QStringLiteral(", ")), list);
    // The names start in lower case for use inside the list, so the sentence's first letter is
    // raised here. The list is not empty at this point, which the index needs.
    list[0] = list[0].toUpper();
    QString description = Translation::translate("PictureDescription", "%1, %2.").arg(list, extent);
    // Of a whole plot: one refused part way has told why already.
    if (const auto values = wholePlotOf(picture)) {
        // The true curve's sentence takes the place of the sampling warnings; the two are not
        // given together.
        if (layers.trueCurve)
            description += QLatin1Char(' ') +
                           Translation::translate(
                               "PictureDescription",
                               "Each curve is drawn as it is: its range in each column of pixels.");
        else
            for (const QString &warning : samplingWarnings(*values))
                description += QLatin1Char(' ') + warning;
        // Said only when both waves are there, the same condition under which the status bar does
        // not report the envelope as missing.
        if (layers.envelope && values->wave1 && values->wave2)
            description += QLatin1Char(' ') +
                           Translation::translate("PictureDescription",
                                                  "The envelope of the sum is drawn dashed.");
    }
    const auto &markers = layers.markers;
    if (markers.size() == 1)
        description +=
            QLatin1Char(' ') +
            Translation::translate("PictureDescription", "Marker %1 is at %2 s.")
                .arg(QString(QLatin1Char(markers[0].name)), singleText(toSingle(markers[0].time)));
    if (markers.size() == 2) {
        // Markers are ordered by name, so the second may be the earlier one: A at 3 s and B at 1 s
        // are still 2 s apart.
        const double apart = std::fabs(markers[1].time - markers[0].time);
        const QString a(QLatin1Char(markers[0].name));
        const QString b(QLatin1Char(markers[1].name));
        const QString at = singleText(toSingle(markers[0].time));
        description += QLatin1Char(' ');
        // Two markers at one time would make the frequency a division by zero, so they get a
        // sentence of their own. Markers 0.25 s apart give 4 Hz.
        if (apart > 0.0)
            description += Translation::translate(
                               "PictureDescription",
                               "Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of "
                               "%6 Hz.")
                               .arg(a, at, b, singleText(toSingle(markers[1].time)),
                                    singleText(toSingle(apart)), singleText(toSingle(1.0 / apart)));
        else
            description +=
                Translation::translate("PictureDescription", "Markers %1 and %2 are both at %3 s.")
                    .arg(a, b, at);
    }
    return description;
}
