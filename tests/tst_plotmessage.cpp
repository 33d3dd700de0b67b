/*
 * Checks the sentences that plotMessage, samplingWarnings, samplingNotice and markerTexts build,
 * by calling them with plain values and comparing the returned text. Three of the four tests are
 * table-driven: Qt Test runs the function ending in _data first, then the test once per row, where
 * QFETCH reads the columns by name. The rows share no state, so their order does not matter.
 * Expected wording is spelled out here, so a change of phrasing in those functions has to be made
 * in these tables too.
 */
#include "picturelayers.h"
#include "plotmessage.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using Field = WaveSource::Field;
using Reason = PlotError::Reason;
using Fields = std::vector<Field>;

// Lets addColumn and QFETCH carry the vector as one table column; Qt Test stores columns by
// meta-type.
Q_DECLARE_METATYPE(Fields)

class TestPlotMessage : public QObject
{
    Q_OBJECT

private slots:
    void namesTheField_data();
    void namesTheField();
    void typedTextIsNotTakenForAPlaceMarker();
    void samplingWarnings_data();
    void samplingWarnings();
    void markerTexts_data();
    void markerTexts();
};

// Every reason, for each field it can concern, has a sentence that names
// that field, so the person at the window knows what to change.
void TestPlotMessage::namesTheField_data()
{
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("excerpt");
    QTest::addColumn<QStringList>("named");

    const Fields both{Field::Text2, Field::Text4};
    const QStringList amplitudes{"amplitudes of wave 1 and wave 2"};
    const auto one = [](Field field) {
        return Fields{field};
    };
    // Indexed by the numeric value of Field, so the order must follow the enum: entry 1 belongs to
    // Field(1).
    const QStringList fieldNames{"frequency of wave 1", "amplitude of wave 1",
                                 "frequency of wave 2", "amplitude of wave 2", "phase difference"};
    // 1e999 exceeds the largest double, about 1.8e308. For f = 1 the message must contain both
    // "amplitude of wave 1" and "(1e999)", the text as typed.
    for (int f = 0; f < 5; ++f)
        QTest::addRow("beyond doubles, %s", qPrintable(fieldNames[f]))
            << Reason::NumberOutOfRange << one(Field(f)) << "1e999"
            << QStringList{fieldNames[f], "(1e999)"};
    QTest::newRow("phase") << Reason::PhaseOverflow << one(Field::Text5) << ""
                           << QStringList{"phase difference"};
    for (const Reason reason : {Reason::ExtentZero, Reason::ExtentTooSmall, Reason::ExtentTooLarge,
                                Reason::PointBeyondSingleRange}) {
        // The enum's number goes into the row name to keep the twelve rows of this loop distinct.
        const QByteArray name = QByteArray::number(int(reason));
        QTest::newRow("reason " + name + ", wave 1")
            << reason << one(Field::Text2) << "" << QStringList{"amplitude of wave 1"};
        QTest::newRow("reason " + name + ", wave 2")
            << reason << one(Field::Text4) << "" << QStringList{"amplitude of wave 2"};
        // With both waves concerned, one phrase has to cover the two fields; only
        // PointBeyondSingleRange is expected to speak of the sum as well.
        QTest::newRow("reason " + name + ", both")
            << reason << both << ""
            << (reason == Reason::PointBeyondSingleRange
                    ? QStringList{"sum of the two waves", "amplitudes"}
                    : amplitudes);
    }
    QTest::newRow("angle, wave 1")
        << Reason::AngleNotFinite << one(Field::Text1) << "" << QStringList{"frequency of wave 1"};
    QTest::newRow("angle, wave 2")
        << Reason::AngleNotFinite << one(Field::Text3) << "" << QStringList{"frequency of wave 2"};
}

void TestPlotMessage::namesTheField()
{
    QFETCH(Reason, reason);
    QFETCH(Fields, fields);
    QFETCH(QString, excerpt);
    QFETCH(QStringList, named);
    const QString message = plotMessage(PlotError(reason, fields, excerpt.toStdString()));
    for (const QString &words : named)
        QVERIFY2(message.contains(words), qPrintable(message));
    // A percent sign left over would be a place marker that was never filled in. This holds
    // because no excerpt in the table contains one.
    QVERIFY2(!message.contains('%'), qPrintable(message));
    // A field the error does not concern is not named.
    for (int f = 0; f < 5; ++f) {
        const auto field = Field(f);
        if (std::find(fields.begin(), fields.end(), field) == fields.end())
            QVERIFY2(!message.contains(fieldName(field)), qPrintable(message));
    }
}

void TestPlotMessage::typedTextIsNotTakenForAPlaceMarker()
{
    // Text inserted by one QString::arg call is searched again by the next. If the typed text went
    // in first, its own "%1" could be replaced by the field's name, giving "(amplitude of wave
    // 1e999)"; hence both fragments are checked.
    const QString message =
        plotMessage(PlotError(Reason::NumberOutOfRange, {Field::Text2}, "%1e999"));
    QVERIFY2(message.contains("(%1e999)") && message.contains("amplitude of wave 1"),
             qPrintable(message));
}

void TestPlotMessage::samplingWarnings_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<bool>("wave1");
    QTest::addColumn<bool>("wave2");
    QTest::addColumn<QStringList>("frequencies"); // as each warning names them

    QTest::newRow("the defaults") << 1.0 << 1.0 << true << true << QStringList{};
    // The limit applies to the magnitude and includes 10 itself: -9.999999 passes silently, while
    // -10 below is warned about with its sign kept.
    QTest::newRow("just below 10 Hz") << 9.999999 << -9.999999 << true << true << QStringList{};
    QTest::newRow("10 Hz, wave 1") << 10.0 << 1.0 << true << true << QStringList{"Wave 1 (10 Hz)"};
    QTest::newRow("10 Hz, wave 2") << 1.0 << 10.0 << true << true << QStringList{"Wave 2 (10 Hz)"};
    QTest::newRow("-10 Hz") << -10.0 << 1.0 << true << false << QStringList{"Wave 1 (-10 Hz)"};
    // Wave 1 exceeds the limit at 21 Hz but is switched off, so only wave 2 is reported.
    QTest::newRow("fast but not plotted")
        << 21.0 << 440.0 << false << true << QStringList{"Wave 2 (440 Hz)"};
    // Beyond the single range, but no infinity.
    QTest::newRow("1e39 Hz, as read")
        << 1e39 << 1.0 << true << false << QStringList{"Wave 1 (1E+39 Hz)"};
    QTest::newRow("1e200 Hz, as read")
        << 1.0 << -1e200 << false << true << QStringList{"Wave 2 (-1E+200 Hz)"};
    // Seven digits of the double, not of the float nearest (440.12344).
    QTest::newRow("both, in the readout's digits")
        << 440.123456789 << 1e7 << true << true
        << QStringList{"Wave 1 (440.1235 Hz)", "Wave 2 (1E+07 Hz)"};
}

// One sentence per wave plotted at 10 Hz or more; its number is the
// frequency in the readout's digits. The window names its menu, the command
// line its option.
void TestPlotMessage::samplingWarnings()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(bool, wave1);
    QFETCH(bool, wave2);
    QFETCH(QStringList, frequencies);
    // The leading :: is needed because the test method of the same name hides the free function.
    const QStringList warnings = ::samplingWarnings({1, f1, 1, f2, 0.5, wave1, wave2});
    // QCOMPARE leaves the function on a mismatch, so the loop below can index all three lists by
    // the same i.
    QCOMPARE(warnings.size(), frequencies.size());
    const QStringList options =
        ::samplingWarnings({1, f1, 1, f2, 0.5, wave1, wave2}, SamplingRemedy::Option);
    QCOMPARE(options.size(), frequencies.size());
    for (qsizetype i = 0; i < warnings.size(); ++i) {
        QCOMPARE(warnings[i], frequencies[i] + " is faster than the 20 samples a second can "
                                               "show; View \u25B8 True curve shows it as it is.");
        QCOMPARE(options[i], frequencies[i] + " is faster than the 20 samples a second can "
                                              "show; --true-curve shows it as it is.");
    }
    // The status bar's one sentence: a wave's own, or one for both.
    const QString notice = ::samplingNotice({1, f1, 1, f2, 0.5, wave1, wave2});
    // value(0) yields an empty string for an empty list, so no warnings must mean an empty notice.
    // The other branch holds the figures of the one row with two warnings; another such row would
    // need its own expected text.
    if (warnings.size() < 2)
        QCOMPARE(notice, warnings.value(0));
    else
        QCOMPARE(notice, "Waves 1 (440.1235 Hz) and 2 (1E+07 Hz) are faster than the 20 samples "
                         "a second can show; View \u25B8 True curve shows them as they are.");
}

using Markers = std::vector<Marker>;
Q_DECLARE_METATYPE(Markers)

void TestPlotMessage::markerTexts_data()
{
    QTest::addColumn<Markers>("markers");
    // Seconds covered by one plot column, which sets how many decimals are shown; 0 means not
    // known.
    QTest::addColumn<double>("columnSeconds");
    QTest::addColumn<QStringList>("texts");

    // The plot area's: 10 s over 969 columns, 0.0103 s each.
    const double column = 10.0 / 969;
    // 0.875 as the pointer's single-precision units leave it.
    const auto noisy = double(std::nextafter(0.875f, 1.0f));
    QTest::newRow("the pointer's noise, rounded away")
        << Markers{{'A', noisy}} << column << QStringList{"A: 0.875 s"};
    QTest::newRow("B left of A") << Markers{{'A', 1.375}, {'B', 0.875}} << column
                                 << QStringList{"A: 1.375 s", "B: 0.875 s", "\u0394t: 0.5 s",
                                                "1/\u0394t: 2 Hz"};
    // The reciprocal comes from the unrounded difference: 1 / 0.01032 is 96.9, shown as 97,
    // whereas the displayed 0.01 would give 100.
    QTest::newRow("a column apart: 1/\u0394t to what it is known")
        << Markers{{'A', 1.0}, {'B', 1.0 + column}} << column
        << QStringList{"A: 1 s", "B: 1.01 s", "\u0394t: 0.01 s", "1/\u0394t: 97 Hz"};
    QTest::newRow("a wider plot, a digit more")
        << Markers{{'A', 0.123456}} << 10.0 / 10000 << QStringList{"A: 0.1235 s"};
    // The decimals go one place past the column's leading digit: 0.2 s gives two (3.14), 0.0103 s
    // three, 0.001 s four (0.1235). Trailing zeros are dropped, so B reads "0 s".
    QTest::newRow("a narrow plot, a digit less")
        << Markers{{'A', 3.14159}, {'B', 0.0}} << 10.0 / 50
        << QStringList{"A: 3.14 s", "B: 0 s", "\u0394t: 3.14 s", "1/\u0394t: 0.318 Hz"};
    // A zero difference has no reciprocal, so the fourth text is left out.
    QTest::newRow("both in one place") << Markers{{'A', 2.0}, {'B', 2.0}} << column
                                       << QStringList{"A: 2 s", "B: 2 s", "\u0394t: 0 s"};
    // Without a column width the single-precision step shows: 0.875 plus about 0.00000006 reads
    // 0.8750001 in seven digits.
    QTest::newRow("the column not known: the readout's digits")
        << Markers{{'A', noisy}} << 0.0 << QStringList{"A: 0.8750001 s"};
}

void TestPlotMessage::markerTexts()
{
    QFETCH(Markers, markers);
    QFETCH(double, columnSeconds);
    QFETCH(QStringList, texts);
    // Compares whole lists, so the order and number of the texts count as well as their wording.
    QCOMPARE(::markerTexts(markers, columnSeconds), texts);
}

// Creates no application object, which is enough for tests that only handle values and strings.
// The .moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestPlotMessage)
#include "tst_plotmessage.moc"
