#include "formlayout.h"
#include "module1.h"
#include "ploterror.h"
#include "rastersurface.h"
#include "recordingsurface.h"
#include "wavesettings.h"

#include <QtTest>

#include <vector>

using Kind = DrawOperation::Kind;

namespace {

constexpr QSize PlotSize = FormLayout::plotSize();

// A plot that may be refused part way; what it drew stays either way.
void plot(const WaveSettings &values, PlotSurface &surface)
{
    try {
        Module1::PlotWaves(values, surface);
    } catch (const PlotError &) {
    }
}

} // namespace

Q_DECLARE_METATYPE(WaveSettings)

class TestDisplayList : public QObject
{
    Q_OBJECT

private slots:
    void replayDrawsTheSamePixels_data();
    void replayDrawsTheSamePixels();
    void holdsOnePlotSinceTheLastCls();
    void refusedPlotKeepsIt();
    void changesAreReported();
    void anotherRatioRedrawsFromTheList_data();
    void anotherRatioRedrawsFromTheList();
};

void TestDisplayList::replayDrawsTheSamePixels_data()
{
    QTest::addColumn<WaveSettings>("second");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(ratio);
        QTest::newRow("defaults" + at) << WaveSettings{} << ratio;
        QTest::newRow("wave 2 alone, another scale" + at)
            << WaveSettings::of("2", "1", "0.3", "5", "0.25", 0, 1) << ratio;
        QTest::newRow("refused before drawing" + at)
            << WaveSettings::of("1", "1e999", "1", "1", "0.5", 1, 1) << ratio;
        QTest::newRow("refused part way" + at)
            << WaveSettings::of("1", "1", "1e307", "1", "0.5", 1, 1) << ratio;
        QTest::newRow("sum refused after the two waves" + at)
            << WaveSettings::of("0", "3e38", "0", "3e38", "0", 1, 1) << ratio;
    }
}

// A second plot over a first one at the defaults, replayed onto a fresh
// surface: the pen width the first left and the scale at Cls both matter.
void TestDisplayList::replayDrawsTheSamePixels()
{
    QFETCH(WaveSettings, second);
    QFETCH(qreal, ratio);
    RasterSurface original(PlotSize, ratio);
    plot(WaveSettings{}, original);
    plot(second, original);

    RasterSurface copy(PlotSize, ratio);
    copy.replay(original.displayList());
    QCOMPARE(copy.image(), original.image());
    QCOMPARE(copy.drawWidth(), original.drawWidth());
    QCOMPARE(copy.penPosition(), original.penPosition());
    QCOMPARE(copy.toUnits({0, 0}), original.toUnits({0, 0}));
    QCOMPARE(copy.displayList().operations(), original.displayList().operations());

    // Replayed onto itself, it draws its own picture again.
    original.replay(original.displayList());
    QCOMPARE(original.image(), copy.image());
    QCOMPARE(original.displayList().operations(), copy.displayList().operations());
}

void TestDisplayList::holdsOnePlotSinceTheLastCls()
{
    RecordingSurface surface{QSizeF(PlotSize)};
    for (int i = 0; i < 3; ++i)
        Module1::PlotWaves(WaveSettings{}, surface);
    const DisplayList &list = surface.displayList();
    QVERIFY(list.wasErased());
    // Scale and Cls are the state it starts from; everything after them is
    // what the last plot drew, exactly as handed to the surface.
    const std::vector<DrawOperation> &all = surface.operations();
    const std::vector<DrawOperation> lastPlot(all.end() - 605, all.end());
    QCOMPARE(list.operations(), lastPlot);
    QCOMPARE(list.startScale().y1(), 2.0);
    QCOMPARE(list.startDrawWidth(), 2); // left by the sum of the plot before
    QCOMPARE(list.operations().front(), (DrawOperation{.kind = Kind::DrawWidth, .width = 1}));
}

void TestDisplayList::refusedPlotKeepsIt()
{
    RecordingSurface surface{QSizeF(PlotSize)};
    Module1::PlotWaves(WaveSettings{}, surface);
    const std::vector<DrawOperation> before = surface.displayList().operations();
    plot(WaveSettings::of("1", "0", "1", "1", "0.5", 1, 0), surface);
    plot(WaveSettings::of("1", "1", "1", "1", "0.5", 0, 0), surface);
    QCOMPARE(surface.displayList().operations(), before);

    plot(WaveSettings::of("1", "1e39", "1", "1", "0.5", 1, 0), surface);
    QCOMPARE(surface.displayList().operations(),
             (std::vector<DrawOperation>{{.kind = Kind::DrawWidth, .width = 1},
                                         {.kind = Kind::PSet, .x = 0, .y = 0}}));
}

void TestDisplayList::changesAreReported()
{
    RasterSurface surface(PlotSize);
    QRegion reported;
    int reports = 0;
    surface.setChangeHandler([&](const QRect &rect) {
        reported += rect;
        ++reports;
    });
    surface.Scale(0, 2, 10, -2);
    surface.DrawWidth(1);
    QCOMPARE(reports, 0);

    surface.Cls();
    QCOMPARE(reported, QRegion(QRect(QPoint(0, 0), PlotSize)));

    // Until the picture is read, as a repaint does, nothing more needs
    // reporting: the repaint of the whole will show it.
    reported = QRegion();
    surface.PSet(1, 0);
    surface.Line(2, 1, 0x0000FF);
    QVERIFY(reported.isEmpty());
    surface.image();

    // A line far from the edges is reported around its end points, before
    // anything is painted, so a repaint asked for now shows it.
    surface.PSet(5, 0);
    surface.Line(6, 1, 0x0000FF);
    const QRect line = reported.boundingRect();
    QVERIFY(line.contains(surface.scaleMap().toPixel(5, 0).toPoint()));
    QVERIFY(line.contains(surface.scaleMap().toPixel(6, 1).toPoint()));
    QVERIFY(line.width() < 150 && line.height() < 150);

    // Nothing is reported for what falls outside the image.
    reported = QRegion();
    surface.PSet(20, 0);
    surface.Line(30, 5, 0x0000FF);
    QVERIFY(reported.isEmpty());
}

void TestDisplayList::anotherRatioRedrawsFromTheList_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<WaveSettings>("second");
    QTest::newRow("1 to 2") << 1.0 << 2.0 << WaveSettings{};
    QTest::newRow("2 to 1, wave 2 alone")
        << 2.0 << 1.0 << WaveSettings::of("2", "1", "0.3", "5", "0.25", 0, 1);
    QTest::newRow("1 to 1.5") << 1.0 << 1.5 << WaveSettings{};
    QTest::newRow("1.5 to 1.75, refused part way")
        << 1.5 << 1.75 << WaveSettings::of("1", "1", "1e307", "1", "0.5", 1, 1);
    QTest::newRow("2 to 1.25, refused before drawing")
        << 2.0 << 1.25 << WaveSettings::of("1", "1e999", "1", "1", "0.5", 1, 1);
}

// The picture at the new ratio is the one the same plots draw on a surface
// made at that ratio; nothing else about the surface changes.
void TestDisplayList::anotherRatioRedrawsFromTheList()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    QFETCH(WaveSettings, second);
    RasterSurface surface(PlotSize, from);
    plot(WaveSettings{}, surface);
    plot(second, surface);
    const std::vector<DrawOperation> operations = surface.displayList().operations();
    const QPointF units = surface.toUnits({300, 100});
    const QPointF pen = surface.penPosition();
    const int width = surface.drawWidth();
    QRegion reported;
    surface.setChangeHandler([&](const QRect &rect) { reported += rect; });

    surface.setDevicePixelRatio(to);

    RasterSurface expected(PlotSize, to);
    plot(WaveSettings{}, expected);
    plot(second, expected);
    QCOMPARE(surface.image().devicePixelRatio(), to);
    QCOMPARE(surface.image(), expected.image());
    QCOMPARE(reported, QRegion(QRect(QPoint(0, 0), PlotSize)));
    QCOMPARE(surface.toUnits({300, 100}), units);
    QCOMPARE(surface.penPosition(), pen);
    QCOMPARE(surface.drawWidth(), width);
    QCOMPARE(surface.displayList().operations(), operations);

    // It goes on drawing at the new ratio.
    surface.PSet(5, 0);
    surface.Line(6, 0, 0x0000FF);
    expected.PSet(5, 0);
    expected.Line(6, 0, 0x0000FF);
    QCOMPARE(surface.image(), expected.image());
}

QTEST_GUILESS_MAIN(TestDisplayList)
#include "tst_displaylist.moc"
