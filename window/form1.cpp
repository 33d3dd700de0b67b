#include "form1.h"

#include "module1form.h"
#include "picturebox.h"
#include "ploterror.h"
#include "singletext.h"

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

#include <utility>

namespace {

Form1 *theForm = nullptr;

// The layout is given in twips; at 96 dpi fifteen of them make a pixel.
QRect twips(int left, int top, int width, int height)
{
    constexpr int perPixel = 15;
    return {left / perPixel, top / perPixel, width / perPixel, height / perPixel};
}

template <typename Widget>
Widget *place(Widget *widget, const QRect &geometry, const QString &accessibleName)
{
    widget->setGeometry(geometry);
    widget->setAccessibleName(accessibleName);
    return widget;
}

QLabel *label(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *l = place(new QLabel(text, parent), geometry, text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *textBox(const QString &text, QWidget *parent, const QRect &geometry,
                   const QString &accessibleName)
{
    return place(new QLineEdit(text, parent), geometry, accessibleName);
}

QCheckBox *checkBox(QWidget *parent, const QRect &geometry, const QString &accessibleName)
{
    auto *box =
        place(new QCheckBox(QStringLiteral("Plot this wave"), parent), geometry, accessibleName);
    box->setChecked(true);
    return box;
}

QPushButton *button(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *b = place(new QPushButton(text, parent), geometry, text);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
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

Form1::Form1(QWidget *parent) : QWidget(parent), m_showWarning(showWarningBox)
{
    theForm = this;
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowIcon(programIcon());
    resize(969, 543);
    setFont(windowFont());

    Picture1 = new PictureBox(twips(0, 0, 14535, 6255).size(), this);
    Picture1->setAccessibleName(QStringLiteral("Plot area"));

    Label3 = place(new QLabel(QStringLiteral("X,Y"), Picture1), twips(0, 0, 2175, 375),
                   QStringLiteral("Pointer position"));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setFont(readoutFont());
    QPalette readoutPalette = Label3->palette();
    readoutPalette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    Label3->setPalette(readoutPalette);
    // The readout sits on the plot: pointer moves over it belong to the plot.
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);

    Frame1 = place(new QGroupBox(QStringLiteral("Wave 1"), this), twips(120, 6360, 4455, 1695),
                   QStringLiteral("Wave 1"));
    Label1[0] = label(QStringLiteral("Frequency (Hz) :"), Frame1, twips(120, 360, 1335, 255));
    Text1 = textBox(QStringLiteral("1"), Frame1, twips(1560, 360, 2055, 285),
                    QStringLiteral("Wave 1 frequency (Hz)"));
    Label2[0] = label(QStringLiteral("Amplitude :"), Frame1, twips(120, 840, 1215, 255));
    Text2 = textBox(QStringLiteral("1"), Frame1, twips(1560, 840, 2055, 285),
                    QStringLiteral("Wave 1 amplitude"));
    Check1 = checkBox(Frame1, twips(1560, 1320, 2055, 255), QStringLiteral("Plot wave 1"));

    Frame2 = place(new QGroupBox(QStringLiteral("Wave 2"), this), twips(4800, 6360, 4455, 1695),
                   QStringLiteral("Wave 2"));
    Label1[1] = label(QStringLiteral("Frequency (Hz) :"), Frame2, twips(120, 360, 1335, 255));
    Text3 = textBox(QStringLiteral("1"), Frame2, twips(1680, 360, 1935, 285),
                    QStringLiteral("Wave 2 frequency (Hz)"));
    Label2[1] = label(QStringLiteral("Amplitude :"), Frame2, twips(120, 840, 1215, 255));
    Text4 = textBox(QStringLiteral("1"), Frame2, twips(1680, 840, 1935, 285),
                    QStringLiteral("Wave 2 amplitude"));
    Check2 = checkBox(Frame2, twips(1680, 1320, 1935, 255), QStringLiteral("Plot wave 2"));

    Label4 =
        label(QStringLiteral("Phase difference (pi values) ="), this, twips(9360, 6360, 2295, 375));
    Label4->setWordWrap(true);
    Text5 = textBox(QStringLiteral("0.5"), this, twips(11760, 6360, 2175, 375),
                    QStringLiteral("Phase difference (pi values)"));
    Command1 = button(QStringLiteral("Plot"), this, twips(9360, 6840, 5055, 615));
    Command2 = button(QStringLiteral("Exit"), this, twips(9360, 7440, 5055, 615));

    const std::array<std::pair<QWidget *, const char *>, 18> names{{
        {Picture1, "Picture1"},
        {Label3, "Label3"},
        {Frame1, "Frame1"},
        {Label1[0], "Label1(0)"},
        {Text1, "Text1"},
        {Label2[0], "Label2(0)"},
        {Text2, "Text2"},
        {Check1, "Check1"},
        {Frame2, "Frame2"},
        {Label1[1], "Label1(1)"},
        {Text3, "Text3"},
        {Label2[1], "Label2(1)"},
        {Text4, "Text4"},
        {Check2, "Check2"},
        {Label4, "Label4"},
        {Text5, "Text5"},
        {Command1, "Command1"},
        {Command2, "Command2"},
    }};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    const std::array<QWidget *, 10> tabOrder{Picture1, Text1,  Text2,    Text3,    Text4,
                                             Check1,   Check2, Command1, Command2, Text5};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Picture1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Picture1, &PictureBox::MouseMove, this, &Form1::Picture1_MouseMove);
}

Form1::~Form1()
{
    if (theForm == this)
        theForm = nullptr;
}

Form1 *Form1::instance()
{
    return theForm;
}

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

void Form1::Command1_Click()
{
    try {
        Module1::PlotWaves();
    } catch (const PlotError &error) {
        m_showWarning(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

void Form1::Command2_Click()
{
    QCoreApplication::exit(0);
}

void Form1::Picture1_MouseMove(int /*button*/, int /*shift*/, float x, float y)
{
    Label3->setText(QLatin1Char('(') + singleText(x) + QStringLiteral(", ") + singleText(y) +
                    QLatin1Char(')'));
}
