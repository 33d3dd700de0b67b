/*
 * Checks readNumber, which takes the decimal number a text starts with, ignores whatever follows
 * it and gives 0 where no number starts. One table pairs texts with the value to be returned; the
 * other holds texts whose number is too large for a double, for which a PlotError naming the field
 * and quoting the number is expected. The last test reads a few texts again while both the C
 * library and Qt are set to a comma-decimal locale. Nothing here needs an application object, so
 * the tests run without one.
 */
#include "lenientnumber.h"
#include "missing.h"
#include "ploterror.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Field = WaveSource::Field;

class TestLenientNumber : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void beyondDoubleRangeIsAnError_data();
    void beyondDoubleRangeIsAnError();
    void periodIsTheDecimalPointInAnyLocale();
};

void TestLenientNumber::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain integer") << QByteArray("1") << 1.0;
    QTest::newRow("decimal") << QByteArray("0.5") << 0.5;
    QTest::newRow("2Hz reads as 2") << QByteArray("2Hz") << 2.0;
    // Text without a number is no error: it reads as 0, and so do a lone sign or a lone period
    // further down.
    QTest::newRow("empty reads as 0") << QByteArray("") << 0.0;
    QTest::newRow("abc reads as 0") << QByteArray("abc") << 0.0;
    QTest::newRow("leading blanks skipped") << QByteArray(" \t 3.25") << 3.25;
    QTest::newRow("blank inside ends the number") << QByteArray("1 2") << 1.0;
    QTest::newRow("negative") << QByteArray("-1.5") << -1.5;
    QTest::newRow("explicit plus") << QByteArray("+7") << 7.0;
    QTest::newRow("leading period") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing period") << QByteArray("5.") << 5.0;
    QTest::newRow("signed leading period") << QByteArray("-.25") << -0.25;
    QTest::newRow("lone period") << QByteArray(".") << 0.0;
    QTest::newRow("lone sign") << QByteArray("-") << 0.0;
    QTest::newRow("sign then blank") << QByteArray("- 1") << 0.0;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("capital exponent, signed") << QByteArray("2.5E-2") << 0.025;
    QTest::newRow("exponent with plus") << QByteArray("1e+2x") << 100.0;
    // An exponent counts only with at least one digit behind it. Otherwise the number ends before
    // the e, so "3e-" is 3 followed by ignored text.
    QTest::newRow("e without digits is not part of it") << QByteArray("3e") << 3.0;
    QTest::newRow("e and sign without digits") << QByteArray("3e-") << 3.0;
    QTest::newRow("e then letters") << QByteArray("4eHz") << 4.0;
    QTest::newRow("second period ends it") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("comma ends it") << QByteArray("1,5") << 1.0;
    QTest::newRow("hexadecimal is not a number here") << QByteArray("0x1A") << 0.0;
    QTest::newRow("infinity is not a number here") << QByteArray("inf") << 0.0;
    QTest::newRow("nan is not a number here") << QByteArray("nan") << 0.0;
    QTest::newRow("too small reads as 0") << QByteArray("1e-400") << 0.0;
    QTest::newRow("too small, many leading zeros")
        << QByteArray("0.000000000000000000001e-300") << 0.0;
    // -0.0 and 0.0 compare equal, so this row has force only through the signbit comparison in
    // reads().
    QTest::newRow("too small keeps its sign") << QByteArray("-1e-400") << -0.0;
    // 1e-391: the zeros after the point, not the exponent's sign, make it small.
    QTest::newRow("too small by its fraction's zeros")
        << "0." + QByteArray(400, '0') + "1e10" << 0.0;
    QTest::newRow("large mantissa, small exponent") << QByteArray("123456e-5") << 1.23456;
    // The length of the exponent must not be taken for its size: 22 digits here, but the value is
    // 2, so the result is 100.
    QTest::newRow("long exponent of zeros") << QByteArray("1e0000000000000000000002") << 100.0;
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
    QTest::newRow("subnormal kept")
        << QByteArray("5e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("nonbreaking bytes end it") << QByteArray("1\xc2\xa0"
                                                            "5")
                                              << 1.0;
}

void TestLenientNumber::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    double value = 0;
    try {
        // The view carries its length, so the reader is told where the text ends instead of having
        // to look for a terminator.
        value = readNumber(std::string_view(text.constData(), text.size()), Field::Text1);
    } catch (const PlotError &) {
        QFAIL("refused as out of range");
    }
    // QCOMPARE on doubles allows a small relative difference, so a deviation in the last digits
    // would pass here.
    QCOMPARE(value, expected);
    QCOMPARE(std::signbit(value), std::signbit(expected));
}

void TestLenientNumber::beyondDoubleRangeIsAnError_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("excerpt");
    QTest::newRow("1e309") << QByteArray("1e309") << QByteArray("1e309");
    // The excerpt is the number alone: the blank before it and the x after it are both left out.
    QTest::newRow("negative huge") << QByteArray(" -2e400x") << QByteArray("-2e400");
    QTest::newRow("just past the largest double")
        << QByteArray("1.7976931348623159e308") << QByteArray("1.7976931348623159e308");
    // The value is 1.2e309, above the largest double of about 1.8e308, although its first
    // significant digit is in the fourth decimal place.
    QTest::newRow("leading zeros do not make it small")
        << QByteArray("000.00012e313") << QByteArray("000.00012e313");
    // An excerpt is cut after 24 characters and given three periods. The next row's 24 are the 1
    // and 23 zeros.
    QTest::newRow("many digits, shortened") << QByteArray(400, '9') << QByteArray(24, '9') + "...";
    // 1e390: the integer digits, not the exponent's sign, make it large.
    QTest::newRow("too large by its integer digits") << "1" + QByteArray(400, '0') + "e-10"
                                                     << "1" + QByteArray(23, '0') + "...";
}

void TestLenientNumber::beyondDoubleRangeIsAnError()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, excerpt);
    try {
        readNumber(text.toStdString(), Field::Text2);
        QFAIL("no error raised");
    } catch (const PlotError &error) {
        QCOMPARE(error.reason(), PlotError::Reason::NumberOutOfRange);
        // Text2 is passed here and Text1 in reads(), so a reader that always blamed the first
        // field would be caught.
        QCOMPARE(error.fields(), std::vector<Field>{Field::Text2});
        QCOMPARE(QByteArray::fromStdString(error.excerpt()), excerpt);
    }
}

void TestLenientNumber::periodIsTheDecimalPointInAnyLocale()
{
    // The test set-up builds de_DE.UTF-8 into the build tree (LOCPATH); a
    // machine without localedef has no such locale to switch to.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        WAVE_SKIP_MISSING(
            "no comma-decimal locale: localedef (the locales package) builds one at build time");
    // The C locale and Qt's default locale are separate settings, and number reading could depend
    // on either, so both are switched.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(std::localeconv()->decimal_point[0], ',');

    // Under German rules "1,5" would be 1.5 and the period no decimal point. Getting 0.5 and 1
    // shows that neither setting has a say.
    QCOMPARE(readNumber("0.5", Field::Text1), 0.5);
    QCOMPARE(readNumber("1,5", Field::Text1), 1.0);
    QCOMPARE(readNumber("2.5e1", Field::Text1), 25.0);

    // Both settings hold for the whole process, so they are put back for whatever runs after this.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

QTEST_APPLESS_MAIN(TestLenientNumber)
#include "tst_lenientnumber.moc"
