#pragma once

#include "exportformat.h"
#include "figure.h"
#include "pdffigure.h"
#include "printing.h"
#include "printingmodule.h"
#include "safefile.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class Form1;
class QAction;
class QMenu;

// What can be done with the picture: the plot area's context menu (right
// click, the Menu key or Shift+F10) with Save Image…, Copy Image and Save
// Data…, and Export PDF…, Print… and Print Preview… beside them for the main
// window's menu bar, which shows these same actions. Save Image… is also on the window's Save key.
// What is saved is the plot area's retained picture, written from its
// display list by the exporters, in the figure style chosen.
class PlotMenu : public QObject
{
    Q_OBJECT

public:
    explicit PlotMenu(Form1 *form);

    // Made when first needed: the window starts without it.
    QMenu *menu();
    QAction *saveImageAction() const { return m_saveImage; }
    QAction *copyImageAction() const { return m_copyImage; }
    QAction *saveDataAction() const { return m_saveData; }
    QAction *exportPdfAction() const { return m_exportPdf; }
    QAction *printAction() const { return m_print; }
    QAction *printPreviewAction() const { return m_printPreview; }

    // The style Save Image…, Copy Image and Export PDF… use; the screen's
    // at start.
    FigureStyle figureStyle() const { return m_style; }
    void setFigureStyle(FigureStyle style) { m_style = style; }
    // Save Image… offers PDF beside PNG and SVG (the main window's does).
    void offerPdf();

    // A kind of file the dialog offers, and the extension it gives a name
    // typed without a dot while that kind is chosen.
    struct FileType
    {
        QString filter; // "PNG image (*.png)"
        QString suffix; // "png"
    };
    struct FileChoice
    {
        QString path;       // empty when cancelled
        qsizetype type = 0; // the type chosen, an index into those offered
    };
    // How a file name is asked for: `path` is the folder and the name
    // proposed, the first type is chosen at start. The dialog adds the chosen
    // type's extension before it asks whether to replace a file, so the path
    // returned is the file it asked about, and is written as it is. Tests
    // put their own here.
    using FileDialogPresenter =
        std::function<FileChoice(QWidget *parent, const QString &caption, const QString &path,
                                 const QList<FileType> &types)>;
    void setFileDialogPresenter(FileDialogPresenter presenter);
    // The program's own: Qt's save dialog.
    static FileChoice showFileDialog(QWidget *parent, const QString &caption, const QString &path,
                                     const QList<FileType> &types);

    // How the printer is chosen, by Print… and by the preview's Print: Qt's
    // print dialog unless a test puts its own here. The printing module is
    // the program's own unless a test names another, before the first print.
    void setPrinterChooser(Printing::PrinterChooser chooser);
    void setPrintingModulePath(const QString &path) { m_printing.setPath(path); }

    // Opens the menu at a position on screen.
    void popup(QPoint globalPosition);

    // Another feature's entry at the end of the menu, after a separator.
    void addMenuAction(QAction *action);

    // The file dialog as Save Image… asks (the tests' presenter, the last
    // folder), for another feature's file; and a file written as the
    // picture's are (whole or not at all, a message if it fails, saved()
    // if it is written). True when written.
    FileChoice askForFile(const QString &caption, const QString &fileName,
                          const QList<FileType> &types);
    bool saveFile(const QString &path, const SafeFile::Writer &writer);

    void saveImage();
    void copyImage();
    void saveData();
    void exportPdf();
    void print();
    void printPreview();

signals:
    // A file was written, a page sent to a printer: the main window says
    // so in its status bar.
    void saved(const QString &path);
    void printed(const QString &printer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateActions();
    FileChoice askForPath(const QString &caption, const QString &fileName,
                          const QList<FileType> &types);
    void save(const QString &path, ExportFormat format);
    // In the style chosen in the View menu unless another is given.
    void savePdf(const QString &path, const QPageLayout &layout = PdfFigure::defaultLayout(),
                 int resolution = 1200, std::optional<FigureStyle> style = std::nullopt);
    Printing::Module *printingModule();
    Printing::PagePainter pagePainter() const;
    // File ▸ Print… and the preview's Print end the same way.
    void finishPrinting(const Printing::Outcome &outcome);

    Form1 *m_form;
    QWidget *m_plot;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_moreActions;
    QAction *m_saveImage;
    QAction *m_copyImage;
    QAction *m_saveData;
    QAction *m_exportPdf;
    QAction *m_print;
    QAction *m_printPreview;
    PrintingModule m_printing;
    Printing::PrinterChooser m_choosePrinter;
    FigureStyle m_style = FigureStyle::Screen;
    bool m_offerPdf = false;
    FileDialogPresenter m_askForPath;
    QString m_folder; // where the last file went, while the program runs
};
