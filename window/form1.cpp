#include "form1.h"

#include "formlayout.h"
#include "markertool.h"
#include "module1.h"
#include "picturebox.h"
#include "picturedescription.h"
#include "ploterror.h"
#include "plotmenu.h"
#include "plotmessage.h"
#include "returnclicksbutton.h"
#include "saveservice.h"
#include "screenstyle.h"
#include "singletext.h"
#include "spanview.h"
#include "wavedocument.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// Each control is known by its name (tests and tools find it by that), by an
// accessible name that says what it is, and by its place in its container,
// which the layout table gives.
template <typename Widget>
Widget *place(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(FormLayout::geometry(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = place(new QLabel(text, parent), name, text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *textBox(const char *name, const QString &text, QWidget *parent,
                   const QString &accessibleName)
{
    return place(new QLineEdit(text, parent), name, accessibleName);
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = place(new QPushButton(text, parent), name, text);
    b->setAutoDefault(false);
    b->setDefault(false);
    new ReturnClicksButton(b);
    return b;
}

// The frame of one wave: its frequency and amplitude fields and its check box.
struct WaveFrame
{
    QGroupBox *frame;
    QLabel *frequencyLabel;
    QLineEdit *frequency;
    QLabel *amplitudeLabel;
    QLineEdit *amplitude;
    QCheckBox *plot;
};

WaveFrame waveFrame(QWidget *parent, int wave)
{
    const QString title = Form1::tr("Wave %1").arg(wave);
    // Wave 1 has Text1, Text2 and Label1(0), Label2(0); wave 2 Text3, Text4 and index 1.
    const QByteArray index = QByteArray::number(wave - 1);
    const QByteArray frameName = "Frame" + QByteArray::number(wave);
    const QByteArray label1 = "Label1(" + index + ")";
    const QByteArray label2 = "Label2(" + index + ")";
    const QByteArray frequencyName = "Text" + QByteArray::number(2 * wave - 1);
    const QByteArray amplitudeName = "Text" + QByteArray::number(2 * wave);
    const QByteArray checkName = "Check" + QByteArray::number(wave);

    WaveFrame w{};
    w.frame = place(new QGroupBox(title, parent), frameName.constData(), title);
    w.frequencyLabel = label(label1.constData(), Form1::tr("Frequency (Hz) :"), w.frame);
    w.frequency = textBox(frequencyName.constData(), QStringLiteral("1"), w.frame,
                          Form1::tr("Wave %1 frequency (Hz)").arg(wave));
    w.amplitudeLabel = label(label2.constData(), Form1::tr("Amplitude :"), w.frame);
    w.amplitude = textBox(amplitudeName.constData(), QStringLiteral("1"), w.frame,
                          Form1::tr("Wave %1 amplitude").arg(wave));
    w.plot = place(new QCheckBox(Form1::tr("Plot this wave"), w.frame), checkName.constData(),
                   Form1::tr("Plot wave %1").arg(wave));
    w.plot->setChecked(true);
    return w;
}

// Liberation Sans has Arial's metrics, so the captions fit their boxes as they
// were laid out; where it is missing fontconfig picks the nearest sans.
QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The readout's "Arial Narrow" is rarely installed on Linux; its
// metric-compatible twin is, and must be what Qt falls back to.
QFont readoutFont()
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                                  QStringLiteral("Liberation Sans Narrow"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    return font;
}

// The scalable icon rendered at the sizes window systems ask for. Read as
// PNG with the format named, so that no image plug-in is loaded to guess it:
// the SVG, or a file left to detection, would load several at every start.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/wave-interference-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void showWarningBox(QWidget *parent, const QString &title, const QString &message)
{
    QMessageBox::warning(parent, title, message);
}

} // namespace

Form1::Form1(QWidget *parent) : Form1(*new WaveDocument, parent)
{
    m_document.setParent(this);
}

Form1::Form1(WaveDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_showWarning(showWarningBox)
{
    setWindowTitle(tr(Caption));
    setWindowIcon(programIcon());
    resize(FormLayout::clientSize());
    // Larger leaves the controls where they are; smaller would hide them.
    setMinimumSize(FormLayout::clientSize());
    setFont(windowFont());

    Picture1 = place(new PictureBox(m_document, FormLayout::plotSize(), this), "Picture1",
                     tr("Plot area"));

    describePicture();

    // No accessible name of its own: then a label's text is its name, so a
    // screen reader reads the coordinates it shows, and Qt tells it of each
    // new text (as it tells of each new description of the plot area).
    Label3 = place(new QLabel(QStringLiteral("X,Y"), Picture1), "Label3", QString());
    Label3->setAccessibleDescription(tr("Pointer position in the plot's units"));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setFont(readoutFont());
    QPalette readoutPalette = Label3->palette();
    readoutPalette.setColor(QPalette::WindowText, QColor(redOf(ScreenStyle::ReadoutColour),
                                                         greenOf(ScreenStyle::ReadoutColour),
                                                         blueOf(ScreenStyle::ReadoutColour)));
    Label3->setPalette(readoutPalette);
    // The readout sits on the plot: pointer moves over it belong to the plot.
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);

    const WaveFrame wave1 = waveFrame(this, 1);
    Frame1 = wave1.frame;
    Label1[0] = wave1.frequencyLabel;
    Text1 = wave1.frequency;
    Label2[0] = wave1.amplitudeLabel;
    Text2 = wave1.amplitude;
    Check1 = wave1.plot;

    const WaveFrame wave2 = waveFrame(this, 2);
    Frame2 = wave2.frame;
    Label1[1] = wave2.frequencyLabel;
    Text3 = wave2.frequency;
    Label2[1] = wave2.amplitudeLabel;
    Text4 = wave2.amplitude;
    Check2 = wave2.plot;

    Label4 = label("Label4", tr("Phase difference (pi values) ="), this);
    Label4->setWordWrap(true);
    Text5 = textBox("Text5", QStringLiteral("0.5"), this, tr("Phase difference (pi values)"));
    Command1 = button("Command1", tr("Plot"), this);
    Command2 = button("Command2", tr("Exit"), this);

    // Focus moves through the controls that take it in the table's tab order.
    auto byTabIndex = FormLayout::Controls;
    std::sort(byTabIndex.begin(), byTabIndex.end(),
              [](const auto &a, const auto &b) { return a.tabIndex < b.tabIndex; });
    QWidget *previous = nullptr;
    for (const FormLayout::Place &p : byTabIndex) {
        auto *widget = findChild<QWidget *>(QLatin1String(p.name.data(), qsizetype(p.name.size())));
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    Picture1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Picture1, &PictureBox::MouseMove, this, &Form1::Picture1_MouseMove);
    for (const auto changed : {&WaveDocument::pictureChanged, &WaveDocument::layersChanged,
                               &WaveDocument::playingChanged, &WaveDocument::spanChanged})
        connect(&m_document, changed, this, &Form1::describePicture);
    m_save = new SaveService(m_document, this, Picture1);
    connect(m_save, &SaveService::failed, this, &Form1::showWarning);
    m_plotMenu = new PlotMenu(m_document, *m_save, Picture1);
    m_markerTool = new MarkerTool(m_document, Picture1);
}

Form1::~Form1() = default;

std::string Form1::text(Field field) const
{
    const std::array<const QLineEdit *, 5> boxes{Text1, Text2, Text3, Text4, Text5};
    return boxes[static_cast<std::size_t>(field)]->text().toStdString();
}

int Form1::value(Switch which) const
{
    const QCheckBox *box = which == Switch::Check1 ? Check1 : Check2;
    return box->isChecked() ? 1 : 0;
}

void Form1::setWarningPresenter(WarningPresenter presenter)
{
    m_showWarning = std::move(presenter);
}

void Form1::showWarning(const QString &message)
{
    m_showWarning(this, windowTitle(), message);
}

void Form1::Command1_Click()
{
    PlotSurface &surface = m_document.surface();
    const auto before = surface.revision();
    QString failure;
    try {
        Module1::PlotWaves(*this, surface);
    } catch (const PlotError &error) {
        failure = plotMessage(error);
    }
    m_document.plotPressed(
        {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text()},
        {Check1->isChecked(), Check2->isChecked()}, surface.revision() != before);
    // What was drawn before a refusal shows, and is described, before the
    // message that explains it.
    if (surface.revision() != before) {
        m_commaNotice = ::commaNotice(*this);
        m_document.pictureDrawn();
    }
    if (!failure.isEmpty())
        showWarning(failure);
}

// The one writer of the plot area's description: the picture, its layers
// and, while a sound plays, what is heard.
void Form1::describePicture()
{
    QString description = pictureDescription(m_document.picture(), m_document.layers());
    if (zoomedTo(m_document.picture(), m_document.span()))
        description += QLatin1Char(' ') + SpanView::spokenText(m_document.span());
    if (!m_document.playing().isEmpty())
        description += QLatin1Char(' ') + m_document.playing() + QLatin1Char('.');
    if (!m_commaNotice.isEmpty())
        description += QLatin1Char(' ') + m_commaNotice + QLatin1Char('.');
    Picture1->setAccessibleDescription(description);
}

void Form1::Command2_Click()
{
    QCoreApplication::exit(0);
}

void Form1::Picture1_MouseMove(int /*button*/, int /*shift*/, float x, float y)
{
    // Zoomed in, the time takes the digits that tell the pixels apart, more
    // than a single holds.
    const TimeSpan &span = m_document.span();
    const QString time =
        zoomedTo(m_document.picture(), span)
            ? QString::number(Picture1->pointerTime(), 'f', span.decimalsToTell(Picture1->width()))
            : singleText(x);
    Label3->setText(QLatin1Char('(') + time + QStringLiteral(", ") + singleText(y) +
                    QLatin1Char(')'));
}
