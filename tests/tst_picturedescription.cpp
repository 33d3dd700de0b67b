// What the plot area's accessible description says of a picture.
#include "formlayout.h"
#include "module1.h"
#include "picturedescription.h"
#include "plotsurface.h"
#include "wavesettings.h"

#include <QtTest>

// Plots each row's settings onto a surface with Module1::PlotWaves, turns its display list into
// text and checks how that text starts and ends. The metatype declaration lets QTest carry
// WaveSettings in a data column.
Q_DECLARE_METATYPE(WaveSettings)

class TestPictureDescription : public QObject
{
    Q_OBJECT

private slots:
    void tellsOfWavesTooFastForTheSamples_data();
    void tellsOfWavesTooFastForTheSamples();
};

void TestPictureDescription::tellsOfWavesTooFastForTheSamples_data()
{
    QTest::addColumn<WaveSettings>("settings");
    QTest::addColumn<QStringList>("waves"); // as the sentences after the extent name them

    QTest::newRow("the defaults") << WaveSettings{} << QStringList{};
    // Just under 10 Hz, half the 20 samples a second, so no sentence is expected.
    QTest::newRow("9.99 Hz") << WaveSettings::of("9.99", "1", "1", "1", "0.5", 1, 1)
                             << QStringList{};
    QTest::newRow("21 Hz, wave 2 off")
        << WaveSettings::of("21", "1", "1", "1", "0.5", 1, 0) << QStringList{"Wave 1 (21 Hz)"};
    // Each fast wave gets a sentence of its own, wave 1 first, where the status bar's notice joins
    // the two in one.
    QTest::newRow("440 and 442 Hz") << WaveSettings::of("440", "1", "442", "1", "0", 1, 1)
                                    << QStringList{"Wave 1 (440 Hz)", "Wave 2 (442 Hz)"};
}

void TestPictureDescription::tellsOfWavesTooFastForTheSamples()
{
    QFETCH(WaveSettings, settings);
    QFETCH(QStringList, waves);
    PlotSurface surface{QSizeF(FormLayout::plotSize())};
    Module1::PlotWaves(settings, surface);
    // Starting from the close of the extent sentence makes an empty list a real check: endsWith
    // then fails if any warning follows.
    QString end = "at the top.";
    for (const QString &wave : waves)
        end += " " + wave +
               " is faster than the 20 samples a second can show; View \u25B8 True curve shows it "
               "as it is.";
    const QString description = pictureDescription(surface.displayList());
    QVERIFY2(description.startsWith("Wave 1 in red") && description.endsWith(end),
             qPrintable(description));
}

QTEST_GUILESS_MAIN(TestPictureDescription)
#include "tst_picturedescription.moc"
