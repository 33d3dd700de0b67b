#pragma once

#include "exportformat.h"
#include "filefolders.h"
#include "printing.h"
#include "printingmodule.h"
#include "safefile.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DisplayList;
class QWidget;
class WaveDocument;

// The window's saving: every file dialog, every file the picture and its
// sound are written to (whole or not at all), the copied image, Export PDF…,
// printing and what comes of it. It follows the document for what to write;
// what it did it says by its signals, and the window says it to the user.
class SaveService : public QObject
{
    Q_OBJECT

public:
    // `dialogParent` is what the dialogs stand over; `plot` gives the device
    // pixel ratio images are made at.
    SaveService(const WaveDocument &document, QWidget *dialogParent, const QWidget *plot);
    ~SaveService() override;

    // A kind of file the dialog offers, and the extension it gives a name
    // typed without one while that kind is chosen.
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

    // Where the file dialogs of each kind start.
    FileFolders &folders() { return m_folders; }
    // The file dialog in the folder of that kind of file.
    FileChoice askForFile(FileFolders::Kind kind, const QString &caption, const QString &fileName,
                          const QList<FileType> &types);
    // Whether a file written holds the setup it was made from, and so can be
    // opened again (every one but the CSV).
    enum class Reopenable
    {
        No,
        Yes
    };
    // Writes a file whole or not at all: saved() once it is, and
    // savedToReopen() too if it can be opened again; failed() with the
    // sentence that says why if not. True when written. The writer runs
    // on a thread of its own while the event loop goes on turning (the
    // window repaints, timers fire) without the user's input, which waits
    // until the file is written.
    bool saveFile(const QString &path, const SafeFile::Writer &writer,
                  Reopenable reopenable = Reopenable::Yes);

    // Each asks for its file first; nothing happens while nothing is plotted.
    // Save Image… offers PDF beside PNG and SVG when `withPdf`.
    void saveImage(bool withPdf);
    void saveData();
    // The report figure first, the plot area's look the other choice.
    void exportPdf();
    void print();
    void printPreview();

    // The picture in the document's style onto the clipboard. It is drawn
    // off the event loop, and put on the clipboard when drawn: copied() then.
    // A copy asked for while one is drawn is drawn after it, in its place.
    void copyImage();
    bool isCopying() const;

    // The kinds Export PDF… offers, in order.
    static QList<FileType> pdfTypes();

signals:
    void saved(const QString &path);
    void savedToReopen(const QString &path);
    void printed(const QString &printer);
    void copied();
    // A sentence for the user: what could not be done, and why.
    void failed(const QString &message);

private:
    struct Copying;
    void savePdf(const QString &path, ExportStyle style);
    void save(const QString &path, ExportFormat format);
    // For a report figure, with the document's detail where it has one.
    ExportPicture exportPicture(const DisplayList &picture, bool report) const;
    Printing::Module *printingModule();
    Printing::PagePainter pagePainter() const;
    void finishPrinting(const Printing::Outcome &outcome);
    void startCopy();
    static void offTheEventLoop(const std::function<void()> &work);
    void copyDrawn(const QImage &image);

    const WaveDocument &m_document;
    QWidget *m_parent;
    const QWidget *m_plot;
    PrintingModule m_printing;
    Printing::PrinterChooser m_choosePrinter;
    FileDialogPresenter m_askForPath;
    FileFolders m_folders;
    std::unique_ptr<Copying> m_copying;
};
