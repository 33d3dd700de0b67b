// Drives the window with a long seeded random run of real events and checks,
// after every Plot, that the picture and the readout agree with a reference
// surface given the same values. Replay a failure with the printed seed:
//   WAVE_RANDOM_SEED=<seed> tst_randomevents
// WAVE_RANDOM_EVENTS sets the number of events (default 5000).
#include "form1.h"
#include "formlayout.h"
#include "module1.h"
#include "picturebox.h"
#include "ploterror.h"
#include "plotmessage.h"
#include "rastersurface.h"
#include "singletext.h"
#include "wavesettings.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <array>
#include <memory>

namespace {

constexpr qint64 TimeLimitMs = 90'000;

class RandomSession
{
public:
    explicit RandomSession(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    QString fieldText()
    {
        // Half are ordinary numbers, so that most plots get drawn.
        if (chance(50))
            return QString::number((below(8001) - 4000) / 1000.0, 'g', 6);
        switch (below(12)) {
        case 0:
            return {};
        case 1:
            return QString::number(below(2001) - 1000);
        case 2:
            return QString::number((below(20001) - 10000) / 1000.0, 'g', 6);
        case 3:
            return QStringLiteral("1e") + QString::number(300 + below(120));
        case 4:
            return QStringLiteral("-1e") + QString::number(300 + below(120));
        case 5:
            return QStringLiteral("1e-") + QString::number(300 + below(120));
        case 6:
            return QStringLiteral("%1e%2").arg(below(9) + 1).arg(below(80) - 40);
        case 7:
            return pick({"2Hz", ".5", "5.", "-.", "+", "-", "0x1A", "abc", " 1 2", "1e", "3e-",
                         "inf", "nan", "-0"});
        case 8: {
            QString garbage;
            for (int i = below(12); i > 0; --i)
                garbage += QChar(char(32 + below(95)));
            return garbage;
        }
        case 9:
            return QString::number(below(5));
        default:
            return QString::number(below(41) / 10.0);
        }
    }

private:
    QString pick(std::initializer_list<const char *> choices)
    {
        return QString::fromLatin1(*(choices.begin() + below(int(choices.size()))));
    }

    QRandomGenerator m_random;
};

WaveSettings settingsOf(const Form1 &form)
{
    WaveSettings settings;
    for (std::size_t i = 0; i < settings.texts.size(); ++i)
        settings.texts[i] = form.text(WaveSource::Field(i));
    settings.values = {form.value(WaveSource::Switch::Check1),
                       form.value(WaveSource::Switch::Check2)};
    return settings;
}

} // namespace

class TestRandomEvents : public QObject
{
    Q_OBJECT

private slots:
    void randomSession();
};

void TestRandomEvents::randomSession()
{
    const quint32 seed = qEnvironmentVariableIsSet("WAVE_RANDOM_SEED")
                             ? quint32(qEnvironmentVariableIntValue("WAVE_RANDOM_SEED"))
                             : QRandomGenerator::global()->generate();
    const int events = qEnvironmentVariableIsSet("WAVE_RANDOM_EVENTS")
                           ? qEnvironmentVariableIntValue("WAVE_RANDOM_EVENTS")
                           : 5000;
    qInfo("seed %u (replay with WAVE_RANDOM_SEED=%u)", seed, seed);
    RandomSession random(seed);

    Form1 form;
    QStringList warnings;
    form.setWarningPresenter(
        [&warnings](QWidget *, const QString &, const QString &message) { warnings << message; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    RasterSurface &shown = form.Picture1->surface();
    RasterSurface reference(FormLayout::plotSize(), shown.image().devicePixelRatio());
    const std::array<QLineEdit *, 5> fields{form.Text1, form.Text2, form.Text3, form.Text4,
                                            form.Text5};

    QElapsedTimer clock;
    clock.start();
    int plots = 0;
    int failedPlots = 0;
    int done = 0;
    QPoint lastPointer;
    for (; done < events && clock.elapsed() < TimeLimitMs; ++done) {
        const int kind = random.below(100);
        if (kind < 35) {
            QLineEdit *field = fields[std::size_t(random.below(5))];
            field->setFocus();
            if (random.chance(80))
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, random.fieldText());
            if (random.chance(10))
                QTest::keyClick(field, Qt::Key_Backspace);
        } else if (kind < 45) {
            QCheckBox *box = random.chance(50) ? form.Check1 : form.Check2;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        } else if (kind < 70) {
            const WaveSettings settings = settingsOf(form);
            QString expected;
            try {
                Module1::PlotWaves(settings, reference);
            } catch (const PlotError &error) {
                expected = plotMessage(error);
            }
            const qsizetype warningsBefore = warnings.size();
            QTest::mouseClick(form.Command1, Qt::LeftButton);
            ++plots;
            if (expected.isEmpty()) {
                QCOMPARE(warnings.size(), warningsBefore);
            } else {
                ++failedPlots;
                QCOMPARE(warnings.size(), warningsBefore + 1);
                QCOMPARE(warnings.last(), expected);
            }
            QCOMPARE(shown.scaleMap().y1(), reference.scaleMap().y1());
            QCOMPARE(shown.scaleMap().y2(), reference.scaleMap().y2());
            QVERIFY2(shown.image() == reference.image(),
                     qPrintable(QStringLiteral("picture differs after plot %1").arg(plots)));
            for (int i = 0; i < 5; ++i)
                QCOMPARE(fields[std::size_t(i)]->text().toStdString(),
                         settings.texts[std::size_t(i)]);
        }
        if (kind >= 45 && kind < 95) {
            // Anywhere on the visible plot, the readout's corner included.
            // QTest takes (0, 0) for the window's centre, so that one point is
            // left out, and a move to where the pointer is is no move at all.
            const int right = std::min(969, form.width());
            const int bottom = std::min(417, form.height());
            QPoint at(1 + random.below(right - 1), random.below(bottom));
            if (at == lastPointer)
                at.rx() = at.x() % (right - 1) + 1;
            lastPointer = at;
            QTest::mouseMove(form.windowHandle(), at);
            QCoreApplication::processEvents();
            const QPointF units = reference.toUnits(QPointF(at));
            const QString expected =
                QStringLiteral("(%1, %2)")
                    .arg(singleText(toSingle(units.x())), singleText(toSingle(units.y())));
            QCOMPARE(form.Label3->text(), expected);
        } else if (kind >= 95 && kind < 98) {
            form.resize(300 + random.below(1300), 200 + random.below(800));
            QCoreApplication::processEvents();
            QCOMPARE(form.Command1->geometry(), QRect(624, 456, 337, 41));
        } else if (kind >= 98) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                            random.chance(50) ? Qt::Key_Return : Qt::Key_Tab);
        }
    }
    qInfo("%d events, %d plots of which %d reported an error, in %lld ms", done, plots, failedPlots,
          clock.elapsed());
    QVERIFY(plots > 0);
}

QTEST_MAIN(TestRandomEvents)
#include "tst_randomevents.moc"
