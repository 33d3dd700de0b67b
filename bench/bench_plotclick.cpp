// One Plot press as the user sees it: from the Click of Command1 to the end
// of the repaint of Picture1, in the window, on the offscreen platform.
#include "form1.h"
#include "picturebox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(BM_PlotClickToRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
