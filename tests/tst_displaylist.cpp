#include "formlayout.h"
#include "module1.h"
#include "operationlog.h"
#include "paintitems.h"
#include "picturerenderer.h"
#include "ploterror.h"
#include "rasterpicture.h"
#include "wavesettings.h"

#include <QPainter>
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
    void everyDeviceDrawsTheSamePixels_data();
    void everyDeviceDrawsTheSamePixels();
    void startPenWidthIsKept();
    void holdsOnePlotSinceTheLastCls();
    void refusedPlotKeepsIt();
    void revisionFollowsWhatIsAccepted();
};

void TestDisplayList::everyDeviceDrawsTheSamePixels_data()
{
    QTest::addColumn<WaveSettings>("second");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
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

// A second plot over a first one at the defaults, drawn by the renderer on
// its own image and on a painter that already holds other things at another
// place: the same pixels, and nothing painted outside the plot's area.
void TestDisplayList::everyDeviceDrawsTheSamePixels()
{
    QFETCH(WaveSettings, second);
    QFETCH(qreal, ratio);
    RasterPicture original(PlotSize, ratio);
    plot(WaveSettings{}, original);
    plot(second, original);
    const QImage alone = original.image();

    const QPoint offset(40, 30);
    const QSize devicePlot = alone.size();
    QImage device((PlotSize + QSize(80, 60)) * ratio, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::blue);
    {
        QPainter painter(&device);
        painter.translate(offset);
        painter.setPen(QPen(Qt::yellow, 3)); // state the renderer must not take up
        PictureRenderer::render(painter, original.displayList(), QSizeF(PlotSize), ratio);
        painter.fillRect(QRectF(-30, -20, 10, 10), Qt::green); // and must leave as it was
        QCOMPARE(painter.pen().color(), QColor(Qt::yellow));
    }
    const QPoint deviceOffset = (QPointF(offset) * ratio).toPoint();
    QCOMPARE(device.copy(QRect(deviceOffset, devicePlot)).convertToFormat(QImage::Format_RGB32),
             alone.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(device.pixel(deviceOffset.x() - 1, deviceOffset.y() + 40), qRgb(0, 0, 255));
}

// A picture whose lines come before any DrawWidth is drawn with the width
// that was in force when it was erased.
void TestDisplayList::startPenWidthIsKept()
{
    RasterPicture surface(QSize(100, 100));
    surface.DrawWidth(3);
    surface.Scale(0, 0, 100, 100);
    surface.Cls();
    surface.PSet(10, 50);
    surface.Line(90, 50, RGB(255, 0, 0));
    QCOMPARE(surface.displayList().startDrawWidth(), 3);
    const QImage image = surface.image();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += image.pixel(50, y) == qRgb(255, 0, 0);
    QCOMPARE(rows, 3);
}

void TestDisplayList::holdsOnePlotSinceTheLastCls()
{
    PlotSurface surface{QSizeF(PlotSize)};
    OperationLog log(surface);
    for (int i = 0; i < 3; ++i) {
        Module1::PlotWaves(WaveSettings{}, surface);
        log.take();
    }
    const DisplayList &list = surface.displayList();
    QVERIFY(list.wasErased());
    // Scale and Cls are the state it starts from; everything after them is
    // what the last plot drew, exactly as handed to the surface.
    const std::vector<DrawOperation> &all = log.operations();
    const std::vector<DrawOperation> lastPlot(all.end() - 605, all.end());
    QCOMPARE(list.operations(), lastPlot);
    QCOMPARE(list.startScale().y1(), 2.0);
    QCOMPARE(list.startDrawWidth(), 2); // left by the sum of the plot before
    QCOMPARE(list.operations().front(), (DrawOperation{.kind = Kind::DrawWidth, .width = 1}));
}

void TestDisplayList::refusedPlotKeepsIt()
{
    PlotSurface surface{QSizeF(PlotSize)};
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

// Whoever shows the picture redraws it when its revision moves: every
// accepted operation moves it, a refused one does not.
void TestDisplayList::revisionFollowsWhatIsAccepted()
{
    PlotSurface surface{QSizeF(PlotSize)};
    auto revision = surface.revision();
    plot(WaveSettings::of("1", "0", "1", "1", "0.5", 1, 0), surface);
    plot(WaveSettings::of("1", "1", "1", "1", "0.5", 0, 0), surface);
    QCOMPARE(surface.revision(), revision);

    plot(WaveSettings::of("1", "1e39", "1", "1", "0.5", 1, 0), surface);
    QCOMPARE(surface.revision(), revision + 4); // Scale, Cls, DrawWidth, PSet
    revision = surface.revision();
    QVERIFY_THROWS_EXCEPTION(std::exception, surface.DrawWidth(0));
    QVERIFY_THROWS_EXCEPTION(std::exception, surface.Scale(0, 1, 0, -1));
    QCOMPARE(surface.revision(), revision);
    surface.Cls();
    QCOMPARE(surface.revision(), revision + 1);
}

QTEST_GUILESS_MAIN(TestDisplayList)
#include "tst_displaylist.moc"
