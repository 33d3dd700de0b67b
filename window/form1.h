#pragma once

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
class SaveService;
class WaveDocument;

// The program's only window: the plot area, the two waves' settings, the
// phase difference and the Plot and Exit buttons. It is also where PlotWaves
// reads its seven values from, at the moment of the call; PlotWaves draws on
// the document's surface. The plot area's own parts are made here with it:
// its context menu, its markers' keys and pointer, the saving they use and
// its accessible description, each following the document.
class Form1 : public QWidget, public WaveSource
{
    Q_OBJECT

public:
    // On a document of its own, or on the window's.
    explicit Form1(QWidget *parent = nullptr);
    explicit Form1(WaveDocument &document, QWidget *parent = nullptr);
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

    WaveDocument &document() const { return m_document; }
    // The plot area's context menu and the window's Save key.
    PlotMenu *plotMenu() const { return m_plotMenu; }
    SaveService *saveService() const { return m_save; }
    // The markers' keys and pointer on the plot area.
    MarkerTool *markerTool() const { return m_markerTool; }
    // After a Plot, the fields whose number stopped at a comma; empty if none.
    const QString &commaNotice() const { return m_commaNotice; }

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

    static constexpr const char *Caption = QT_TR_NOOP("Simulating Wave interference");

private:
    void Command1_Click();
    void Command2_Click();
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void describePicture();

    WaveDocument &m_document;
    WarningPresenter m_showWarning;
    QString m_commaNotice;
    SaveService *m_save = nullptr;
    PlotMenu *m_plotMenu = nullptr;
    MarkerTool *m_markerTool = nullptr;
};
