// One Plot press as the user sees it: from the Click of Command1 to the end
// of the repaint of Picture1, in the window, on the offscreen platform. And
// one step of a field with View ▸ Plot While Stepping and the true curve on:
// from the key to the end of the repaint.
#include "fieldstepper.h"
#include "form1.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "picturebox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Counts the paint events Picture1 has finished.
class PaintCounter : public QObject
{
public:
    int finished = 0;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++finished;
        return false;
    }
};

void BM_PlotClickToRepaint(benchmark::State &state)
{
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("window not exposed");
        return;
    }
    PaintCounter counter;
    form.Picture1->installEventFilter(&counter);
    for (auto _ : state) {
        const int before = counter.finished;
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        // The paint event is delivered and handled inside processEvents, so
        // once it returns with the count moved on, the repaint has ended.
        while (counter.finished == before)
            QCoreApplication::processEvents();
    }
}

struct Pair
{
    const char *name;
    const char *f1;
    const char *f2;
};

// Wave 2 is stepped; wave 1 stays.
constexpr std::array<Pair, 2> Pairs{{
    {"20 and 20.002 kHz", "20000", "20002"},
    {"20 kHz and 1 Hz", "20000", "1"},
}};

// Down and Up by turns on wave 2's frequency, a frame apart: the plot is
// then made at once, not held back to the next frame, so what is timed is
// the step, the plot and the true curve drawn.
void BM_StepAndPlot(benchmark::State &state)
{
    const Pair &pair = Pairs[std::size_t(state.range(0))];
    const bool envelope = state.range(1) != 0;
    MainWindow window;
    Form1 *form = window.form();
    form->Text1->setText(QString::fromLatin1(pair.f1));
    form->Text3->setText(QString::fromLatin1(pair.f2));
    window.measuring()->trueCurveAction()->trigger();
    if (envelope)
        window.measuring()->envelopeAction()->trigger();
    window.stepper()->plotWhileSteppingAction()->trigger();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    PaintCounter counter;
    form->Picture1->installEventFilter(&counter);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    while (counter.finished == 0)
        QCoreApplication::processEvents();
    bool down = true;
    for (auto _ : state) {
        state.PauseTiming();
        QTest::qWait(FieldStepper::FrameMilliseconds);
        state.ResumeTiming();
        const int before = counter.finished;
        QTest::keyClick(form->Text3, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
        while (counter.finished == before)
            QCoreApplication::processEvents();
    }
    state.SetLabel(std::string(pair.name) +
                   (envelope ? ", true curve and envelope" : ", true curve") + ", ratio " +
                   QByteArray::number(form->devicePixelRatioF()).toStdString());
}

} // namespace

BENCHMARK(BM_PlotClickToRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAndPlot)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Pairs.size()) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
