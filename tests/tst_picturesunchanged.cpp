// Pins what PlotWaves draws, operation by operation and pixel by pixel, at
// the defaults and for each kind of odd input the README lists. The fixture
// was written by the program as it stood before its surfaces were reworked
// (a surface drawing as it went, another recording every operation); any
// change to the curves, the scale or the pixels the renderer lights shows up
// here.
// To write it anew after an intended change:
//   WAVE_WRITE_FIXTURE=tests/data/pictures.txt tst_picturesunchanged
#include "formlayout.h"
#include "module1.h"
#include "operationlog.h"
#include "rasterpicture.h"
#include "wavesettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

#include <array>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

// The name serves twice: it labels the test row and opens the fixture line, so renaming a case
// makes its comparison fail until the fixture is rewritten.
struct Case
{
    const char *name;
    WaveSettings settings;
};

// Cases are matched to fixture lines by position. Inserting, removing or reordering one means
// writing the fixture again, and no name may hold a line break, as each case takes one line.
const std::vector<Case> Cases{
    {"defaults", WaveSettings{}},
    {"wave 1 only", WaveSettings::of("1", "1", "1", "1", "0.5", 1, 0)},
    {"wave 2 only", WaveSettings::of("1", "1", "1", "1", "0.5", 0, 1)},
    {"neither wave", WaveSettings::of("2", "3", "2", "3", "0", 0, 0)},
    {"empty frequency", WaveSettings::of("", "1", "1", "1", "0.5", 1, 1)},
    {"abc amplitude", WaveSettings::of("1", "abc", "1", "1", "0.5", 1, 1)},
    {"hexadecimal and inf", WaveSettings::of("0x1A", "1", "inf", "1", "0.5", 1, 1)},
    {"trailing text", WaveSettings::of("2Hz", "1,5", "3e", "1", "0.5", 1, 1)},
    {"beats", WaveSettings::of("1", "1", "1.1", "1", "0", 1, 1)},
    {"destructive", WaveSettings::of("1", "1", "1", "1", "1", 1, 1)},
    {"amplitude beyond doubles", WaveSettings::of("1", "1e999", "1", "1", "0.5", 1, 1)},
    {"phase product overflows", WaveSettings::of("1", "1", "1", "1", "1e308", 1, 1)},
    {"one wave of amplitude 0", WaveSettings::of("1", "0", "1", "1", "0.5", 1, 0)},
    {"amplitudes cancel", WaveSettings::of("1", "2", "1", "-2", "0.5", 1, 1)},
    {"extent overflows", WaveSettings::of("1", "1.7e308", "1", "1", "0.5", 1, 0)},
    {"two amplitudes of 5e307", WaveSettings::of("1", "5e307", "1", "5e307", "0.5", 1, 1)},
    {"wave 2 alone with 1e308", WaveSettings::of("1", "1", "1", "1e308", "0.5", 0, 1)},
    {"amplitude too small to scale", WaveSettings::of("1", "1e-323", "1", "1", "0.5", 1, 0)},
    {"tiny amplitude that scales", WaveSettings::of("1", "1e-300", "1", "1", "0.5", 1, 0)},
    {"negative amplitude", WaveSettings::of("1.5", "-2", "0.7", "-3", "0.25", 1, 0)},
    {"frequency overflows at once", WaveSettings::of("1e308", "1", "1", "1", "0.5", 1, 0)},
    {"frequency overflows part way", WaveSettings::of("1", "1", "1e307", "1", "0.5", 0, 1)},
    {"amplitude beyond singles", WaveSettings::of("1", "1e39", "1", "1", "0.5", 1, 0)},
    {"sum beyond singles", WaveSettings::of("0", "3e38", "0", "3e38", "0", 1, 1)},
};

// Hashes the visible pixels row by row at four bytes each, so the image must have a 32-bit format.
// Going through the scan lines leaves out any padding at a row's end, whose bytes are not part of
// the picture.
QByteArray imageHash(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    qsizetype(image.width()) * 4));
    return hash.result().toHex().left(16);
}

// Gives the number of operations, a colon and a shortened hash of them in drawing order, so a
// mismatch shows at once whether the count changed or just the contents.
QByteArray operationsHash(const std::vector<DrawOperation> &ops)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto &op : ops) {
        // Six doubles in %a take at most 24 characters each and the three integers at most 11,
        // which with separators stays under 200, so no operation is cut short. %a is exact: a
        // change in the last bit of a coordinate changes the hash.
        std::array<char, 200> line{};
        std::snprintf(line.data(), line.size(), "%d %a %a %a %a %d %a %a %u\n", int(op.kind), op.x1,
                      op.y1, op.x2, op.y2, op.width, double(op.x), double(op.y), op.colour);
        // The view ends at the terminating zero, so the unused rest of the buffer is not hashed.
        hash.addData(QByteArrayView(line.data()));
    }
    return QByteArray::number(qulonglong(ops.size())) + ':' + hash.result().toHex().left(16);
}

// One line per case: what a second Plot with the case's values leaves after
// a first one at the defaults.
QByteArray describe(const Case &c)
{
    constexpr QSize size = FormLayout::plotSize();
    RasterPicture raster1(size, 1.0);
    RasterPicture raster2(size, 2.0);
    OperationLog log(raster1);
    // One flag for both surfaces: a refusal on either marks the case as refused.
    bool refused = false;
    for (RasterPicture *surface : {&raster1, &raster2}) {
        // Outside the try block, so an exception from the defaults is not recorded as a refusal
        // but escapes and fails the test.
        Module1::PlotWaves(WaveSettings{}, *surface);
        if (surface == &raster1)
            log.take();
        try {
            Module1::PlotWaves(c.settings, *surface);
        } catch (const std::exception &) {
            // A refusal does not end the description: whatever the surfaces hold at that point is
            // still hashed below.
            refused = true;
        }
    }
    log.take();
    // The scale and the operations come from the first surface alone; the second contributes its
    // image hash.
    const ScaleMap &scale = raster1.scaleMap();
    std::array<char, 64> top{};
    std::snprintf(top.data(), top.size(), "%a %a", scale.y1(), scale.y2());
    return QByteArray(c.name) + '|' + (refused ? "refused" : "drawn") + '|' + top.data() + '|' +
           operationsHash(log.operations()) + '|' + imageHash(raster1.image()) + '|' +
           imageHash(raster2.image());
}

} // namespace

class TestPicturesUnchanged : public QObject
{
    Q_OBJECT

private slots:
    void sameAsBefore_data();
    void sameAsBefore();
};

// With the variable set, the fixture is written first and then read back from its usual place, so
// the rows compare against the new file only if the path given is that same file.
void TestPicturesUnchanged::sameAsBefore_data()
{
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("index");

    const QByteArray path = qgetenv("WAVE_WRITE_FIXTURE");
    if (!path.isEmpty()) {
        // The file object's scope ends before the fixture is opened, which closes it and flushes
        // its lines to disk.
        QFile out(QString::fromLocal8Bit(path));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const Case &c : Cases)
            out.write(describe(c) + '\n');
    }

    QFile fixture(QStringLiteral(WAVE_FIXTURE_DIR "/pictures.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Trimming removes the final newline, which would otherwise yield an empty extra entry: 25 for
    // the 24 cases.
    const QList<QByteArray> lines = fixture.readAll().trimmed().split('\n');
    // A mismatch returns from here, before the loop could index past the last line.
    QCOMPARE(lines.size(), qsizetype(Cases.size()));
    for (int i = 0; i < int(Cases.size()); ++i)
        QTest::newRow(Cases[std::size_t(i)].name) << lines[i] << i;
}

// Draws the case again on new surfaces, so rows don't depend on each other and can be run singly.
void TestPicturesUnchanged::sameAsBefore()
{
    QFETCH(QByteArray, expected);
    QFETCH(int, index);
    QCOMPARE(describe(Cases[std::size_t(index)]), expected);
}

QTEST_GUILESS_MAIN(TestPicturesUnchanged)
#include "tst_picturesunchanged.moc"
