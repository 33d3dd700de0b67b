#pragma once

#include "picturelayers.h"
#include "plotsurface.h"
#include "wavesource.h"

#include <QWidget>

#include <array>
#include <functional>

class MarkerTool;
class PictureBox;
class PlotMenu;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The program's only window: the plot area, the two waves' settings, the
// phase difference and the Plot and Exit buttons. It is also where PlotWaves
// reads its seven values from, at the moment of the call, and it owns the
// picture PlotWaves draws and the layers it is shown with: the plot area,
// the menu and the accessible description all follow them when they change.
class Form1 : public QWidget, public WaveSource
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    std::string text(Field field) const override;
    int value(Switch which) const override;

    // How a failed Plot is reported; tests put their own here so no modal box
    // waits for a click.
    using WarningPresenter =
        std::function<void(QWidget *parent, const QString &title, const QString &message)>;
    void setWarningPresenter(WarningPresenter presenter);
    // A message through that presenter, under the window's caption.
    void showWarning(const QString &message);

    // The plot area's context menu and the window's Save key.
    PlotMenu *plotMenu() const { return m_plotMenu; }

    // What the plot area shows, and the surface Plot draws it on.
    const DisplayList &picture() const { return m_surface.displayList(); }
    const PlotSurface &surface() const { return m_surface; }

    // What the picture is shown, saved, copied and printed with: the true
    // curve, the envelope and the markers, none at start.
    const PictureLayers &layers() const { return m_layers; }
    void setTrueCurve(bool shown);
    void setEnvelope(bool shown);
    void setMarkers(const std::vector<Marker> &markers);
    // The markers' keys and pointer on the plot area.
    MarkerTool *markerTool() const { return m_markerTool; }

    PictureBox *Picture1 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<QLabel *, 2> Label1{};
    std::array<QLabel *, 2> Label2{};
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    static constexpr const char *Caption = "Simulating Wave interference";

signals:
    // The picture was drawn on (wholly, or in part before a refusal).
    void pictureChanged();
    // A layer was shown or hidden, or a marker moved.
    void layersChanged();

private:
    void Command1_Click();
    void Command2_Click();
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void describePicture();

    PlotSurface m_surface;
    PictureLayers m_layers;
    WarningPresenter m_showWarning;
    PlotMenu *m_plotMenu = nullptr;
    MarkerTool *m_markerTool = nullptr;
};
