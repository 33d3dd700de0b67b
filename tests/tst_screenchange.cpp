// The window moved between screens of different densities, offscreen: Qt's
// offscreen platform reads the screens from tests/data/screens.json.
#include "form1.h"
#include "formlayout.h"
#include "module1.h"
#include "picturebox.h"
#include "rasterpicture.h"
#include "saveservice.h"
#include "wavedocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

// Each data row shows the form on one screen, moves it to another and compares the picture with
// one drawn directly at the new ratio.
class TestScreenChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFollowsTheRatio_data();
    void pictureFollowsTheRatio();

private:
    static QScreen *screen(const QString &name);
    static void moveTo(Form1 &form, const QString &screenName);
    static QString readoutAt(Form1 &form, QPoint position);
};

QScreen *TestScreenChange::screen(const QString &name)
{
    // A linear search by name, giving null when no screen matches. initTestCase turns that null
    // into a skip.
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

void TestScreenChange::moveTo(Form1 &form, const QString &screenName)
{
    // The result of screen() is dereferenced unchecked, which relies on initTestCase having
    // skipped the run when a name is absent. The offset puts the window's corner inside the target
    // screen.
    form.move(screen(screenName)->geometry().topLeft() + QPoint(40, 40));
}

// From a neighbouring pixel, since a move to where the pointer already is
// (in global coordinates) is no move at all.
QString TestScreenChange::readoutAt(Form1 &form, QPoint position)
{
    for (const QPoint p : {position + QPoint(1, 1), position}) {
        // The position is in Picture1's coordinates, but the event goes to the top-level window,
        // so it is mapped to the form first.
        QTest::mouseMove(form.windowHandle(), form.Picture1->mapTo(&form, p));
        QCoreApplication::processEvents();
    }
    return form.Label3->text();
}

void TestScreenChange::initTestCase()
{
    if (!screen("one") || !screen("three-halves") || !screen("two"))
        QSKIP("needs the offscreen platform with tests/data/screens.json");
}

void TestScreenChange::pictureFollowsTheRatio_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("plotted");
    QTest::newRow("1 to 2") << "one"
                            << "two" << true;
    QTest::newRow("2 to 1") << "two"
                            << "one" << true;
    QTest::newRow("1 to 1.5") << "one"
                              << "three-halves" << true;
    QTest::newRow("1.5 to 2") << "three-halves"
                              << "two" << true;
    // With nothing plotted the picture must still be remade at the new ratio, here from 2 down to
    // a fractional one.
    QTest::newRow("2 to 1.5, before any plot") << "two"
                                               << "three-halves" << false;
}

void TestScreenChange::pictureFollowsTheRatio()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, plotted);
    const qreal fromRatio = screen(from)->devicePixelRatio();
    const qreal toRatio = screen(to)->devicePixelRatio();

    auto form = std::make_unique<Form1>();
    form->setWarningPresenter(
        [](QWidget *, const QString &, const QString &message) { QFAIL(qPrintable(message)); });
    moveTo(*form, from);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    PictureBox &box = *form->Picture1;
    QCOMPARE(box.devicePixelRatioF(), fromRatio);
    // The image may be remade only after events have run, so this waits for it where a plain
    // comparison could come too early.
    QTRY_COMPARE(box.image().devicePixelRatio(), fromRatio);

    if (plotted)
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    const QPoint pointer(300, 100);
    const QString readout = readoutAt(*form, pointer);
    // Scale and readout are taken before the move and compared after it: the same logical point
    // must keep its units whatever the density.
    const QPointF units = form->document().picture().scale().toUnits(pointer);
    // Moving changes nothing the fields say: they are not read again.
    form->Text2->setText("7");
    form->Check2->setChecked(false);

    moveTo(*form, to);
    QTRY_COMPARE(form->Picture1->devicePixelRatioF(), toRatio);
    QTRY_COMPARE(box.image().devicePixelRatio(), toRatio);

    const QImage image = box.image();
    // The image is counted in device pixels: a plot 100 wide would need 150 at ratio 1.5.
    QCOMPARE(image.size(), FormLayout::plotSize() * toRatio);
    // The picture is the one Plot drew at the fields' first values.
    RasterPicture original(FormLayout::plotSize(), toRatio);
    if (plotted) {
        form->Text2->setText("1");
        form->Check2->setChecked(true);
        // PlotWaves takes its input from the form, so the two fields changed above must be put
        // back first. Otherwise the reference would show the altered values.
        Module1::PlotWaves(*form, original);
    }
    QCOMPARE(image, original.image());

    QCOMPARE(form->document().picture().scale().toUnits(pointer), units);
    QCOMPARE(readoutAt(*form, pointer), readout);

    // The widget shows it at the new density, pixel for pixel.
    const QImage shown = form->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab includes the readout label, which the image lacks, so the rows it covers are left
    // out. Rounding up drops a partly covered row: a label 15 high at ratio 1.5 covers 22.5 rows,
    // so 23 go.
    const int belowReadout = int(std::ceil(form->Label3->height() * toRatio));
    const QRect plotOnly(0, belowReadout, image.width(), image.height() - belowReadout);
    QCOMPARE(shown.copy(plotOnly), image.copy(plotOnly));
}

QTEST_MAIN(TestScreenChange)
#include "tst_screenchange.moc"
