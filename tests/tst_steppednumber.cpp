// Stepping a field's number by its last digit: the number the field is read
// as changes by whole units of that digit and everything else stays as
// typed; text that is no number comes back unchanged.
#include "steppednumber.h"

#include <QtTest>

#include <cstdlib>
#include <limits>

// Feeds texts and step counts to stepped() and compares the returned text exactly, so a lost zero,
// sign or unit fails as surely as a wrong number. Qt Test runs a test slot once for each row its
// _data partner adds. One pair checks single calls, one steps away and comes back by single steps,
// and one gives texts of about a million characters. The slots share no state, so their order does
// not matter.
class TestSteppedNumber : public QObject
{
    Q_OBJECT

private slots:
    void stepsTheLastDigit_data();
    void stepsTheLastDigit();
    void stepsBackToWhatWasTyped_data();
    void stepsBackToWhatWasTyped();
    void millionCharacters_data();
    void millionCharacters();
};

void TestSteppedNumber::stepsTheLastDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("440 up") << "440" << 1 << "441";
    QTest::newRow("440 down") << "440" << -1 << "439";
    QTest::newRow("440 ten up") << "440" << 10 << "450";
    QTest::newRow("1.1 by a tenth") << "1.1" << 1 << "1.2";
    QTest::newRow("0.25 by a hundredth") << "0.25" << 1 << "0.26";
    QTest::newRow("0.9 up keeps its decimal") << "0.9" << 1 << "1.0";
    // The last digit is worth 0.01, so ten steps add 0.10: 999 + 10 = 1009 hundredths, written
    // with the same two decimals as 10.09.
    QTest::newRow("9.99 ten up") << "9.99" << 10 << "10.09";
    QTest::newRow("9 up grows a digit") << "9" << 1 << "10";
    QTest::newRow("999 up carries through") << "999" << 1 << "1000";
    QTest::newRow("10 down loses a digit") << "10" << -1 << "9";
    QTest::newRow("1000 down borrows through") << "1000" << -1 << "999";
    QTest::newRow("0.05 down by a hundredth") << "0.05" << -1 << "0.04";
    QTest::newRow("0.05 ten down crosses zero") << "0.05" << -10 << "-0.05";
    QTest::newRow("0 down") << "0" << -1 << "-1";
    QTest::newRow("-0.5 up") << "-0.5" << 1 << "-0.4";
    QTest::newRow("-0.5 down") << "-0.5" << -1 << "-0.6";
    QTest::newRow("-0.1 up to zero drops the sign") << "-0.1" << 1 << "0.0";
    QTest::newRow("-0.1 ten up") << "-0.1" << 10 << "0.9";
    QTest::newRow("-1 ten up") << "-1" << 10 << "9";
    QTest::newRow("-0 down") << "-0" << -1 << "-1";
    QTest::newRow("+ kept while positive") << "+5" << 1 << "+6";
    QTest::newRow("+ gone when negative") << "+1" << -2 << "-1";
    QTest::newRow("zeros typed in front kept") << "007" << 1 << "008";
    // Zeros typed in front fix the width: 010 down is 009, whereas 10 down, with none in front, is
    // 9.
    QTest::newRow("zeros typed in front kept down") << "010" << -1 << "009";
    QTest::newRow("no integer digit") << ".5" << 1 << ".6";
    QTest::newRow("no integer digit grows one") << ".9" << 1 << "1.0";
    QTest::newRow("no integer digit to zero") << ".1" << -1 << ".0";
    // -5 + 10 = 5 tenths. As no digit stood before the point, none is added, unlike .9 up, where
    // the carry needs one.
    QTest::newRow("no integer digit negative") << "-.5" << 10 << ".5";
    QTest::newRow("a point with no decimals") << "5." << 1 << "6.";
    QTest::newRow("1e3 steps the mantissa") << "1e3" << 1 << "2e3";
    QTest::newRow("1.5e-3 steps the mantissa") << "1.5e-3" << -1 << "1.4e-3";
    QTest::newRow("9e3 up") << "9e3" << 1 << "10e3";
    // 1e999 is beyond a double, so a result that went through one would be infinity; the digits
    // themselves have to be stepped.
    QTest::newRow("1e999 steps as text") << "1e999" << 1 << "2e999";
    QTest::newRow("3e without exponent digits") << "3e" << 1 << "4e";
    QTest::newRow("2Hz keeps its unit") << "2Hz" << 1 << "3Hz";
    QTest::newRow("440 Hz keeps its unit") << "440 Hz" << -1 << "439 Hz";
    // Reading stops at the comma, so the number is 1 and ",5" is trailing text like a unit: 1
    // becomes 2 and the rest is kept.
    QTest::newRow("1,5 steps the number read") << "1,5" << 1 << "2,5";
    QTest::newRow("blanks in front kept") << "  42" << 1 << "  43";
    QTest::newRow("blanks and a sign") << " -3" << 5 << " 2";
    QTest::newRow("many steps") << "1" << 123456789 << "123456790";
    // The magnitude 2147483648 does not fit a 32-bit int, so negating this step count as an int
    // would overflow.
    QTest::newRow("the most steps down") << "0" << std::numeric_limits<int>::min() << "-2147483648";
    QTest::newRow("no steps") << "-0.50" << 0 << "-0.50";
    QTest::newRow("empty") << "" << 1 << "";
    QTest::newRow("abc") << "abc" << 1 << "abc";
    QTest::newRow("a sign alone") << "-" << 1 << "-";
    QTest::newRow("a point alone") << "." << 1 << ".";
    QTest::newRow("blanks alone") << "   " << -1 << "   ";
    QTest::newRow("a blank between sign and digits") << "- 5" << 1 << "- 5";
    QTest::newRow("text before the number") << "Hz 2" << 1 << "Hz 2";
    QTest::newRow("inf") << "inf" << 1 << "inf";
    // This is a digit to Unicode but not one of 0 to 9, so the text counts as no number.
    QTest::newRow("digits not ASCII") << QString::fromUtf8("٣") << 1 << QString::fromUtf8("٣");
}

void TestSteppedNumber::stepsTheLastDigit()
{
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    QCOMPARE(stepped(text, steps), expected);
}

// Up and then Down again gives back the text exactly, wherever it crossed
// zero or grew a digit on the way.
void TestSteppedNumber::stepsBackToWhatWasTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");

    QTest::newRow("0.05 across zero") << "0.05" << -10;
    QTest::newRow("99.9 across a digit") << "99.9" << 1;
    QTest::newRow("-2Hz across zero") << "-2Hz" << 7;
    // The 1 alone is stepped: 1 - 3 = -2 gives -2,5e3, and three steps up must restore 1,5e3.
    QTest::newRow("1,5e3") << "1,5e3" << -3;
    QTest::newRow("007") << "007" << 5;
}

void TestSteppedNumber::stepsBackToWhatWasTyped()
{
    QFETCH(QString, text);
    QFETCH(int, steps);
    QString there = stepped(text, steps);
    // Without this, a stepped() that returned its input untouched would pass the comparison at the
    // end.
    QVERIFY(there != text);
    // Comes back one step per call, so each text on the way is read again: from -0.05, ten calls
    // up pass through 0.00, which has lost the minus, to 0.05.
    for (int i = 0; i < std::abs(steps); ++i)
        there = stepped(there, steps > 0 ? -1 : 1);
    QCOMPARE(there, text);
}

// A field can hold any text; a long one steps in time that grows with its
// length, however the carry runs.
void TestSteppedNumber::millionCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");

    constexpr qsizetype million = 1'000'000;
    const QString nines(million, u'9');
    QTest::newRow("nines carry to a new digit")
        << nines << 1 << QLatin1Char('1') + QString(million, u'0');
    QTest::newRow("borrow through zeros")
        << QLatin1Char('1') + QString(million, u'0') << -1 << nines;
    QTest::newRow("long decimals")
        << QStringLiteral("0.") + nines << 1 << QStringLiteral("1.") + QString(million, u'0');
    QTest::newRow("a long unit") << QLatin1Char('1') + QString(million, u'z') << 1
                                 << QLatin1Char('2') + QString(million, u'z');
    QTest::newRow("blanks and no number") << QString(million, u' ') << 1 << QString(million, u' ');
    // 0 - 1 = -1 with the typed width kept: a million digits, of which the last is 1.
    QTest::newRow("zeros crossing zero")
        << QString(million, u'0') << -1 << QLatin1Char('-') + QString(million - 1, u'0') + u'1';
}

void TestSteppedNumber::millionCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    QCOMPARE(stepped(text, steps), expected);
}

QTEST_APPLESS_MAIN(TestSteppedNumber)
#include "tst_steppednumber.moc"
