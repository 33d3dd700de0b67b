/*
 * Checks the text form of a Setup from writing to reading, first in memory and then through files
 * on disk. The round trip writes a setup, reads it back and writes it again, while the table of
 * broken inputs pins the reason, line and key that each refusal reports. Loading adds size limits
 * and setups embedded in figures, and the last tests cover message wording and the desktop's file
 * type. Most inputs are built from setupText, oddSetup or SetupFile::write, so a change to the
 * format shows up in several tests at once.
 */
#include "figuresetup.h"
#include "setupfile.h"
#include "setupmessage.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

using Reason = SetupError::Reason;

namespace {

QByteArray setupText(const QByteArray &body)
{
    return "wave-interference setup 1\n" + body + "end\n";
}

// Each number picks a setup that is hard to write as text, and a number outside 0 to 5 gives the
// defaults.
Setup oddSetup(int which)
{
    Setup s;
    switch (which) {
    case 0:
        s.texts = {QString(), QString(), QString(), QString(), QString()};
        break;
    case 1:
        // These fields are kept as typed text, so a number too large for a double, a unit and
        // outer spaces must all survive. The backslash followed by n is two characters here, not a
        // newline, and must not come back as one.
        s.texts = {QStringLiteral("1e999"), QStringLiteral("2Hz"), QStringLiteral("  3 "),
                   QStringLiteral("\\n"), QStringLiteral("a = b # c")};
        break;
    case 2:
        s.description = QStringLiteral("Schwebung: 1 Hz und 1,1 Hz — ein Ton, der „atmet“ 🎵");
        s.texts[0] = QStringLiteral("½\u00A0Hz");
        s.texts[1] = QStringLiteral("line one\nline two\r\n\ttabbed");
        // A lone surrogate has no valid UTF-8 form and a raw control character makes the reader
        // refuse the file, so such characters survive only if the writer escapes them.
        s.texts[2] = QString(QChar(0xD800)) + QChar(0x0001) + QChar(0x2028) + QChar(0xFEFF);
        break;
    case 3:
        s.waves = {false, true};
        s.style = SetupStyle::Report;
        s.trueCurve = true;
        s.envelope = true;
        s.markerA = 0.1;
        s.markerB = -1e-300;
        break;
    case 4:
        // 0.1 + 0.2 is not exactly 0.3 as a double, so the ends must be written with enough digits
        // to come back identical. The width is about the smallest allowed, and the difference of
        // the two doubles need not be exactly 1e-6.
        s.from = 0.1 + 0.2;
        s.to = 0.1 + 0.2 + 1e-6;
        break;
    case 5:
        s.style = SetupStyle::Report;
        s.from = 5;
        s.to = 5.02;
        s.detail = true;
        break;
    }
    return s;
}

} // namespace

class TestSetupFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrips_data();
    void roundTrips();
    void readsWhatAPersonWrites();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void notesWhatItReadsPast();
    void loadChecksTheFile();
    void messagesNameTheFile();
    void desktopKnowsItsType();
};

void TestSetupFile::roundTrips_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::newRow("defaults") << Setup{};
    QTest::newRow("empty fields") << oddSetup(0);
    QTest::newRow("1e999, 2Hz, spaces at the ends, a backslash, an equals sign") << oddSetup(1);
    QTest::newRow("unicode, newlines, a lone surrogate and control characters") << oddSetup(2);
    QTest::newRow("every view on, markers") << oddSetup(3);
    QTest::newRow("a microsecond's span at inexact ends") << oddSetup(4);
    QTest::newRow("a report with the span as its detail") << oddSetup(5);
}

// Equality is asked both of the setup and of the text written from it again, so a value that reads
// back equal but is written differently fails too.
void TestSetupFile::roundTrips()
{
    QFETCH(Setup, setup);
    const QByteArray text = SetupFile::write(setup);
    const SetupResult result = SetupFile::read(text);
    QVERIFY2(result, qPrintable(setupMessage(QStringLiteral("written"), result.error)));
    QCOMPARE(*result.setup, setup);
    QVERIFY(result.notes.isEmpty());
    // One line a key: nothing typed breaks the lines.
    QCOMPARE(text.count('\n'), 12 + int(!setup.description.isEmpty()) + int(bool(setup.markerA)) +
                                   int(bool(setup.markerB)) + 2 * int(!setup.wholeSpan()) +
                                   int(setup.detail));
    QCOMPARE(SetupFile::write(*result.setup), text);
}

void TestSetupFile::readsWhatAPersonWrites()
{
    // Keys in any order, blank lines, comments, CRLF, no spaces round '=',
    // a byte-order mark; keys not given keep the window's defaults.
    const SetupResult result = SetupFile::read(
        "\xEF\xBB\xBFwave-interference setup 1\r\n# beats\r\n\r\nfrequency2=1.1\r\n  "
        "phase =   0  \r\nmarker-a = 2.5e0\r\nfrom = 5\r\nend\r\n\r\n");
    QVERIFY(result);
    Setup expected;
    // The texts are held by position: index 2 is frequency2 and index 4 is phase. The spaces round
    // the phase's 0 are dropped on reading, unlike the outer spaces of a written field, which the
    // round trip keeps.
    expected.texts[2] = QStringLiteral("1.1");
    expected.texts[4] = QStringLiteral("0");
    expected.markerA = 2.5;
    // The span's end not given is the plot's.
    expected.from = 5;
    QCOMPARE(*result.setup, expected);
}

void TestSetupFile::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");

    // The length is given because the bytes contain NULs, at which a plain C string would stop: 8
    // bytes of signature, 4 of chunk length and 4 of chunk type.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("binary junk") << png << Reason::NotText << 0 << QString();
    QTest::newRow("a NUL in the text")
        << setupText(QByteArray("phase = 1\0", 10) + "\n") << Reason::NotText << 0 << QString();
    QTest::newRow("not UTF-8") << setupText("phase = \xFF\xFE\n") << Reason::NotText << 0
                               << QString();
    QTest::newRow("a bell in a value")
        << setupText("phase = \a\n") << Reason::NotText << 0 << QString();
    QTest::newRow("empty") << QByteArray() << Reason::NotASetup << 1 << QString();
    QTest::newRow("another program's text")
        << QByteArray("[Desktop Entry]\nName=x\n") << Reason::NotASetup << 1 << QString();
    QTest::newRow("version 0") << QByteArray("wave-interference setup 0\nend\n")
                               << Reason::NotASetup << 1 << QString();
    QTest::newRow("version not a number")
        << QByteArray("wave-interference setup 1.5\nend\n") << Reason::NotASetup << 1 << QString();
    const QByteArray whole = SetupFile::write(Setup{});
    QTest::newRow("truncated before end")
        << whole.left(whole.indexOf("end")) << Reason::Truncated << 0 << QString();
    // The header and its newline take 26 bytes, so 40 cuts into the body. The missing closing line
    // is what gets reported, not the broken line before it.
    QTest::newRow("truncated mid-line") << whole.left(40) << Reason::Truncated << 0 << QString();
    QTest::newRow("text after end") << whole + "phase = 2\n"
                                    << Reason::TextAfterEnd << 13 << QString();
    QTest::newRow("a line without =")
        << setupText("phase 1\n") << Reason::NotAKeyLine << 2 << QString();
    QTest::newRow("a key with capitals")
        << setupText("Phase = 1\n") << Reason::NotAKeyLine << 2 << QString();
    // A repeat is refused even when it gives the same value again, and the line reported is that
    // of the second one.
    QTest::newRow("repeated key") << setupText("phase = 1\nfrequency1 = 2\nphase = 1\n")
                                  << Reason::RepeatedKey << 4 << QStringLiteral("phase");
    // A key the reader does not know is only noted when it comes once, but a repeat is still an
    // error, so unknown keys have to be remembered too.
    QTest::newRow("repeated unknown key") << setupText("colour = 1\ncolour = 1\n")
                                          << Reason::RepeatedKey << 3 << QStringLiteral("colour");
    QTest::newRow("a check box neither on nor off")
        << setupText("wave1 = yes\n") << Reason::BadValue << 2 << QStringLiteral("wave1");
    QTest::newRow("a detail neither on nor off")
        << setupText("detail = 1\n") << Reason::BadValue << 2 << QStringLiteral("detail");
    QTest::newRow("an unknown style")
        << setupText("style = print\n") << Reason::BadValue << 2 << QStringLiteral("style");
    QTest::newRow("a marker that is no number")
        << setupText("marker-b = 2s\n") << Reason::BadValue << 2 << QStringLiteral("marker-b");
    // Markers are parsed as numbers, so overflow is an error here, while the same text in a wave's
    // field is kept as typed.
    QTest::newRow("a marker beyond doubles")
        << setupText("marker-a = 1e999\n") << Reason::BadValue << 2 << QStringLiteral("marker-a");
    QTest::newRow("a marker at nan")
        << setupText("marker-a = nan\n") << Reason::BadValue << 2 << QStringLiteral("marker-a");
    QTest::newRow("a span that is no number")
        << setupText("from = 0.5 s\n") << Reason::BadValue << 2 << QStringLiteral("from");
    QTest::newRow("a span past the plot's ten seconds")
        << setupText("from = 9\nto = 10.5\n") << Reason::BadValue << 3 << QStringLiteral("to");
    QTest::newRow("a span before the start")
        << setupText("from = -1\n") << Reason::BadValue << 2 << QStringLiteral("from");
    // Both ends are valid alone and may come in either order, so they can be compared only once
    // both are known. That is why no line or key is reported.
    QTest::newRow("a span that ends before it begins")
        << setupText("to = 2\nfrom = 3\n") << Reason::BadSpan << 0 << QString();
    QTest::newRow("a span of nothing")
        << setupText("from = 3\nto = 3\n") << Reason::BadSpan << 0 << QString();
    // The width is 0.0000009 s, just under the least allowed 0.000001 s.
    QTest::newRow("a span under a microsecond")
        << setupText("from = 3\nto = 3.0000009\n") << Reason::BadSpan << 0 << QString();
    QTest::newRow("a bad escape") << setupText("frequency1 = 1\\q\n") << Reason::BadEscape << 2
                                  << QStringLiteral("frequency1");
    QTest::newRow("a short \\u") << setupText("frequency1 = \\u12\n") << Reason::BadEscape << 2
                                 << QStringLiteral("frequency1");
    QTest::newRow("a backslash at the end") << setupText("frequency1 = 1\\\n") << Reason::BadEscape
                                            << 2 << QStringLiteral("frequency1");
    // The field's own limit is the reason expected here, with its line and key, and not the limit
    // on the whole file.
    QTest::newRow("a million-character field")
        << setupText("amplitude2 = " + QByteArray(1000000, '7') + "\n") << Reason::FieldTooLong << 2
        << QStringLiteral("amplitude2");
    // Each escape is two bytes in the file but one character once decoded, so the decoded value is
    // exactly one character over the limit.
    QTest::newRow("a field just over the limit, through escapes")
        << setupText("phase = " + QByteArray("\\n").repeated(SetupFile::MaxFieldLength + 1) + "\n")
        << Reason::FieldTooLong << 2 << QStringLiteral("phase");
    // The newlines alone fill the limit, and the header and key push the text past it. Blank lines
    // are otherwise allowed, so only the size can be at fault.
    QTest::newRow("over 1 MB") << setupText("phase = 1\n" +
                                            QByteArray(SetupFile::MaxFileBytes, '\n'))
                               << Reason::TooLarge << 0 << QString();
}

void TestSetupFile::refusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Reason, reason);
    QFETCH(int, line);
    QFETCH(QString, key);
    const SetupResult result = SetupFile::read(bytes);
    QVERIFY(!result);
    QCOMPARE(result.error.reason, reason);
    QCOMPARE(result.error.line, line);
    QCOMPARE(result.error.key, key);
}

void TestSetupFile::notesWhatItReadsPast()
{
    // The version has twenty digits, more than a 64-bit integer can hold, yet it must count as
    // newer and not as malformed. The keys that are known are still read.
    const SetupResult newer = SetupFile::read(
        "wave-interference setup 99999999999999999999\nphase = 1\nspan = 0 5\nend\n");
    QVERIFY(newer);
    QCOMPARE(newer.setup->texts[4], QStringLiteral("1"));
    // Notes come in the order of their lines, and the version is kept as text since no integer
    // type would carry it.
    const QList<SetupNote> notes{
        {SetupNote::Kind::NewerVersion, 1, {}, QStringLiteral("99999999999999999999")},
        {SetupNote::Kind::UnknownKey, 3, QStringLiteral("span"), {}}};
    QCOMPARE(newer.notes, notes);
    QCOMPARE(setupNoteText(QStringLiteral("lab3.wave"), notes[1]),
             QStringLiteral("lab3.wave: line 3: span is not known to this version and is "
                            "ignored."));
}

void TestSetupFile::loadChecksTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writes a file into the temporary directory. The file object closes when the lambda returns,
    // so the bytes are on disk before load opens the file.
    const auto put = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    Setup beats;
    beats.texts[2] = QStringLiteral("1.1");
    put(QStringLiteral("beats.wave"), SetupFile::write(beats));
    const SetupResult read = SetupFile::load(dir.filePath(QStringLiteral("beats.wave")));
    QVERIFY(read);
    QCOMPARE(*read.setup, beats);

    // Far over the limit and sparse: refused by its size, not read.
    {
        // The inner block closes the file before it is loaded. Growing it to 64 GiB after a valid
        // setup means that reading it whole would be ruinous, even though its beginning is good.
        QFile huge(dir.filePath(QStringLiteral("huge.wave")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write(SetupFile::write(beats)) > 0);
        QVERIFY(huge.resize(qint64(64) << 30));
    }
    QCOMPARE(SetupFile::load(dir.filePath(QStringLiteral("huge.wave"))).error,
             (SetupError{Reason::TooLarge, 0, {}, QStringLiteral("1")}));
    // A figure may be larger, its pixels before its setup; a setup file not.
    const QByteArray pixels = QByteArray("\0\x20\0\0pixl", 8) + QByteArray(0x200000, 'x') + "crc!";
    // In an iTXt chunk the five zero bytes are the end of the keyword, the compression flag and
    // method, and the ends of an empty language tag and an empty translated keyword. The setup
    // follows as uncompressed text.
    QByteArray chunk =
        QByteArray(FigureSetup::PngKeyword) + QByteArray(5, '\0') + SetupFile::write(beats);
    chunk = QByteArray(4, '\0') + "iTXt" + chunk + "crc!";
    // The length counts the data alone, so the 12 bytes of length, type and checksum are taken
    // off. It is written over the four zeros put in front, once the full size is known.
    qToBigEndian<quint32>(quint32(chunk.size() - 12), chunk.data());
    put(QStringLiteral("large.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + pixels + chunk);
    const SetupResult large = SetupFile::load(dir.filePath(QStringLiteral("large.png")));
    QVERIFY(large);
    QCOMPARE(*large.setup, beats);
    // The same 2 MiB of excess that a figure may hold is refused here, though it is only blank
    // lines after a complete setup.
    put(QStringLiteral("large.wave"), SetupFile::write(beats) + QByteArray(0x200000, '\n'));
    QCOMPARE(SetupFile::load(dir.filePath(QStringLiteral("large.wave"))).error.reason,
             Reason::TooLarge);
    QCOMPARE(SetupFile::load(dir.filePath(QStringLiteral("absent.wave"))).error.reason,
             Reason::Unreadable);
    // A directory exists but cannot be read as a file, so it gives the same reason as an absent
    // one.
    QCOMPARE(SetupFile::load(dir.path()).error.reason, Reason::Unreadable);

    // A figure of a known kind that holds none, and a setup in another
    // program's comment.
    put(QStringLiteral("figure.png"),
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\0IEND\xae\x42\x60\x82", 20));
    QCOMPARE(SetupFile::load(dir.filePath(QStringLiteral("figure.png"))).error.reason,
             Reason::NoSetup);
    put(QStringLiteral("figure.svg"),
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><metadata>"
        "<setup>wave-interference setup 1\nend\n</setup></metadata></svg>");
    QCOMPARE(SetupFile::load(dir.filePath(QStringLiteral("figure.svg"))).error.reason,
             Reason::NoSetup);
}

void TestSetupFile::messagesNameTheFile()
{
    QCOMPARE(setupMessage(QStringLiteral("figure.png"), {Reason::NoSetup, 0, {}, {}}),
             QStringLiteral("figure.png holds no setup of this program."));
    // The name contains %2, which looks like a placeholder of QString::arg. It must come out
    // unchanged and not be replaced by another argument.
    QCOMPARE(setupMessage(QStringLiteral("lab%2.wave"),
                          {Reason::RepeatedKey, 4, QStringLiteral("wave1"), {}}),
             QStringLiteral("lab%2.wave: line 4: wave1 is given twice."));
    QCOMPARE(setupMessage(QStringLiteral("lab3.wave"), {Reason::BadSpan, 0, {}, "3 2"}),
             QStringLiteral("lab3.wave: the span from 3 to 2 s cannot be shown: it must end after "
                            "it begins and be at least 0.000001 s wide."));
    QCOMPARE(setupMessage(QStringLiteral("lab3.wave"), {Reason::Truncated, 0, {}, {}}),
             QStringLiteral("lab3.wave was cut short: its closing line \"end\" is missing."));
}

void TestSetupFile::desktopKnowsItsType()
{
    // The package's type alone, as the desktop reads it: by the name, and by
    // the first line whatever the name.
    QTemporaryDir dir;
    // QFile::copy does not create directories, so the path has to exist first.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("share/mime/packages")));
    QVERIFY(QFile::copy(QStringLiteral(WAVE_MIME_XML),
                        dir.filePath(QStringLiteral("share/mime/packages/setup.xml"))));
    // Both variables must be set before the MIME database is first used, as it looks up its
    // directories from them. The home directory named here is never created, which keeps the
    // user's own types out of the result.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("share")).toLocal8Bit());
    const QString type = QStringLiteral("application/x-wave-interference-setup");
    const QMimeDatabase mime;
    // Matching by extension looks at the name alone, so lab3.wave does not have to exist.
    QCOMPARE(
        mime.mimeTypeForFile(QStringLiteral("lab3.wave"), QMimeDatabase::MatchExtension).name(),
        type);
    const QByteArray text = SetupFile::write(Setup{});
    QCOMPARE(mime.mimeTypeForData(text).name(), type);
    // A byte-order mark shifts the first line by three bytes, and the type must still be
    // recognised, since the reader accepts such files.
    QCOMPARE(mime.mimeTypeForData("\xEF\xBB\xBF" + text).name(), type);
    // This shares its beginning with the real header as far as "wave-interference set", so a rule
    // matching only that much would wrongly claim it.
    QVERIFY(mime.mimeTypeForData(QByteArray("wave-interference settings")).name() != type);
}

// Files, text and MIME types need no windows, so the test runs on a core application without a
// display.
QTEST_GUILESS_MAIN(TestSetupFile)
#include "tst_setupfile.moc"
