/*
 * Checks how singleText writes a float, with at most seven digits and the same in every locale,
 * and how toSingle narrows a double to a float. The tables pair each input with its exact result,
 * and no application object is needed.
 */
#include "missing.h"
#include "singletext.h"

#include <QLocale>
#include <QtTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>

class TestSingleText : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void ignoresTheLocale();
    void unitsBeyondTheSingleRangeBecomeInfinite_data();
    void unitsBeyondTheSingleRangeBecomeInfinite();
};

void TestSingleText::writes_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("twips") << 1500.0f << "1500";
    QTest::newRow("negative with leading zero") << -0.5f << "-0.5";
    QTest::newRow("positive with leading zero") << 0.5f << "0.5";
    QTest::newRow("no trailing zeros") << 1.1f << "1.1";
    QTest::newRow("3.25") << 3.25f << "3.25";
    QTest::newRow("zero") << 0.0f << "0";
    // The sign of a zero is dropped, though -0.5 keeps its own.
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("a tenth, shortest") << 0.1f << "0.1";
    QTest::newRow("seven digits at most") << 1.0f / 3.0f << "0.3333333";
    // Seven digits cannot tell every float from its neighbours: this text
    // reads back as 1.
    QTest::newRow("the float after 1 writes as 1") << std::nextafter(1.0f, 2.0f) << "1";
    QTest::newRow("float of 9.95") << 9.95f << "9.95";
    QTest::newRow("largest plain") << 9999999.0f << "9999999";
    QTest::newRow("first with exponent") << 1e7f << "1E+07";
    // A float holds 12345678 exactly, so the rounding to 1.234568 comes from the seven-digit limit
    // alone.
    QTest::newRow("large rounded to seven") << 12345678.0f << "1.234568E+07";
    QTest::newRow("smallest plain") << 0.0001f << "0.0001";
    QTest::newRow("small with exponent") << -2.5e-5f << "-2.5E-05";
    QTest::newRow("largest float") << FLT_MAX << "3.402823E+38";
    // The value is about 1.4E-45, yet one digit is enough.
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << "1E-45";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << QString("\u221E");
}

void TestSingleText::writes()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(singleText(value), text);
}

void TestSingleText::ignoresTheLocale()
{
    // Returns null where the locale is not installed, and then nothing could be proved here.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        WAVE_SKIP_MISSING(
            "no comma-decimal locale: localedef (the locales package) builds one at build time");
    // The C library and Qt each keep their own locale, so both are set to one that would write
    // -0,5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(singleText(-0.5f), QString("-0.5"));
    QCOMPARE(singleText(12345.5f), QString("12345.5"));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

void TestSingleText::unitsBeyondTheSingleRangeBecomeInfinite_data()
{
    QTest::addColumn<double>("units");
    QTest::addColumn<float>("single");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("ordinary, rounded") << 1.1 << 1.1f;
    QTest::newRow("largest float") << double(FLT_MAX) << FLT_MAX;
    // The largest float is about 3.4e38. C++ leaves a plain conversion from beyond it undefined,
    // so the infinity has to be chosen by toSingle.
    QTest::newRow("beyond, positive") << 6e38 << inf;
    QTest::newRow("beyond, negative") << -6e38 << -inf;
}

void TestSingleText::unitsBeyondTheSingleRangeBecomeInfinite()
{
    QFETCH(double, units);
    QFETCH(float, single);
    QCOMPARE(toSingle(units), single);
}

QTEST_APPLESS_MAIN(TestSingleText)
#include "tst_singletext.moc"
