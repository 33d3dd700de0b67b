// --export out.wav as the user runs it: the real program, with no display,
// the file read field by field and sample by sample, and sox's view of it.
#include "programrun.h"
#include "sound.h"
#include "soundcheck.h"
#include "withoutsetup.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstring>

// Each data row pairs a set of command-line options with the plot values they should amount to and
// the exact note expected on standard error. The test runs the program on the options and builds a
// Sound from the values in its own process, so the written file is held against samples computed
// apart from that run. The size check comes before the reads at fixed offsets, which rely on it.
// Sox then reads the same file, as a second opinion that shares none of the test's own parsing.
Q_DECLARE_METATYPE(PlotValues)

namespace {

using Run = ProgramRun;

Run run(const QString &program, const QStringList &arguments)
{
    return runProgram(program, arguments, {{}, {}, 30000});
}

// Copies the bytes out instead of casting the pointer, so the offset need not be aligned for T.
// Nothing checks the range: the caller makes sure that at + sizeof(T) lies within bytes.
template <typename T> T field(const QByteArray &bytes, qsizetype at)
{
    T value{};
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return qFromLittleEndian(value);
}

// A figure from sox's report: "Maximum amplitude:     0.500000".
double soxFigure(const QByteArray &report, const QString &name)
{
    // The name is escaped because it may hold pattern characters, as the brackets in "Length
    // (seconds)" are.
    const QRegularExpression line(QRegularExpression::escape(name) +
                                  QStringLiteral(":\\s*(-?[0-9.]+)"));
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(report));
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

} // namespace

class TestSoundExport : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test runs none of the rows, so no export is tried without a folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void writesWhatIsPlayed_data();
    void writesWhatIsPlayed();

private:
    QTemporaryDir m_dir;
};

void TestSoundExport::writesWhatIsPlayed_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<PlotValues>("values"); // as the plot reads the options
    QTest::addColumn<QString>("note");

    QTest::newRow("tuning forks, as typed")
        << QStringList{"--frequency1", "440", "--frequency2", "442", "--phase", "0"}
        << PlotValues{1, 440, 1, 442, 0, true, true} << "";
    // Options left out must appear in the values as the program's defaults: here amplitudes 1 and
    // 1, frequency 1 at 1 Hz, phase 0.5 and both waves on.
    QTest::newRow("1 Hz and 2 Hz, raised")
        << QStringList{"--frequency2", "2"} << PlotValues{1, 1, 1, 2, 0.5, true, true}
        << "Saved 440 Hz higher so it can be heard; the beats are as shown\n";
    QTest::newRow("wave 2 alone, a negative frequency")
        << QStringList{"--wave1",      "off",  "--amplitude2", "5",
                       "--frequency2", "-700", "--phase",      "0.25"}
        << PlotValues{1, 1, 5, -700, 0.25, false, true} << "";
    // Equal amplitudes and frequencies with phase 1, half a turn, sum to zero. The note then
    // speaks of silence alone, not of raising, though both waves are at 1 Hz.
    QTest::newRow("silence where the waves cancel")
        << QStringList{"--phase", "1"} << PlotValues{1, 1, 1, 1, 1, true, true}
        << "Saved silence: the two waves cancel each other out\n";
}

void TestSoundExport::writesWhatIsPlayed()
{
    QFETCH(QStringList, options);
    QFETCH(PlotValues, values);
    QFETCH(QString, note);

    // The row's name becomes the file's name, so rows sharing the folder must have different
    // names.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".wav");
    const Run exported = run(QStringLiteral(WAVE_PROGRAM), options + QStringList{"--export", path});
    QCOMPARE(exported.status, 0);
    QCOMPARE(QString::fromLocal8Bit(exported.err), note);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // After the samples, the setup the sound was made from, in a LIST chunk.
    const WithoutSetup samples = withoutSetup(file.readAll());
    QVERIFY(samples.setup);
    const QByteArray &bytes = samples.bytes;
    const Sound sound = Sound::of(values);
    const auto dataSize = 2 * qsizetype(sound.samples().size());
    QCOMPARE(bytes.size(), 44 + dataSize);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out its own first 8 bytes: 44 + dataSize - 8. For 480000 samples that
    // is 960036.
    QCOMPARE(field<std::uint32_t>(bytes, 4), std::uint32_t(36 + dataSize));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(field<std::uint32_t>(bytes, 16), 16u);    // the format chunk's size
    QCOMPARE(field<std::uint16_t>(bytes, 20), 1);      // PCM
    QCOMPARE(field<std::uint16_t>(bytes, 22), 1);      // mono
    QCOMPARE(field<std::uint32_t>(bytes, 24), 48000u); // frames a second
    QCOMPARE(field<std::uint32_t>(bytes, 28), 96000u); // bytes a second
    QCOMPARE(field<std::uint16_t>(bytes, 32), 2);      // bytes a frame
    QCOMPARE(field<std::uint16_t>(bytes, 34), 16);     // bits a sample
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(field<std::uint32_t>(bytes, 40), std::uint32_t(dataSize));
    for (std::size_t i = 0; i < sound.samples().size(); ++i)
        if (field<std::int16_t>(bytes, 44 + qsizetype(2 * i)) != sound.samples()[i])
            QFAIL(qPrintable(QStringLiteral("sample %1 differs").arg(i)));

    // What sox makes of it.
    const QString sox = QStringLiteral(WAVE_SOX);
    const auto info = [&](const char *option) {
        return run(sox, {"--i", option, path}).out.trimmed();
    };
    QCOMPARE(info("-r"), QByteArray("48000"));
    QCOMPARE(info("-c"), QByteArray("1"));
    QCOMPARE(info("-s"), QByteArray("480000"));
    QCOMPARE(info("-b"), QByteArray("16"));
    QCOMPARE(info("-e"), QByteArray("Signed Integer PCM"));
    // The -n gives sox no output file, and stat prints its report on standard error, hence
    // stat.err below.
    const Run stat = run(sox, {path, "-n", "stat"});
    QCOMPARE(stat.status, 0);
    QCOMPARE(soxFigure(stat.err, "Length (seconds)"), 10.0);
    // sox scales a sample by 1/32768: the loudest is at most half of that.
    const auto [lowest, highest] =
        std::minmax_element(sound.samples().begin(), sound.samples().end());
    // (printed to six places)
    QVERIFY(std::fabs(soxFigure(stat.err, "Maximum amplitude") - *highest / 32768.0) < 1e-6);
    // Rounding to six places shifts a figure by at most 0.0000005, which stays inside the
    // tolerance.
    QVERIFY(std::fabs(soxFigure(stat.err, "Minimum amplitude") - *lowest / 32768.0) < 1e-6);
    QVERIFY(SoundCheck::peak(sound.samples()) <= 16384);
}

QTEST_APPLESS_MAIN(TestSoundExport)
#include "tst_soundexport.moc"
