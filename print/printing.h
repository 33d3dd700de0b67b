#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

// Printing lives in a module of its own (printing.so, in the program's
// private folder for modules), loaded the first time something is printed:
// Qt's print support linked into the program would be loaded at every start.
// This is all the program and the module share; the module knows printers
// and dialogs, the program what goes on the page.
namespace Printing {

// Paints the one page. `area` is the printable area in the painter's
// coordinates.
using PagePainter = std::function<void(QPainter &painter, const QRectF &area)>;

// Sets the printer up as the user wants it; false when cancelled. The
// module's own shows Qt's print dialog; tests put theirs here.
using PrinterChooser = std::function<bool(QPrinter &printer, QWidget *parent)>;

struct Outcome
{
    enum class Kind
    {
        Printed,        // handed to the printer
        Cancelled,      // nothing chosen
        ToFile,         // the user chose a PDF file instead: the program writes it
        PrinterMissing, // the printer chosen is not (or no longer) there
        PrinterFailed   // it would not take the page
    };
    Kind kind = Kind::Cancelled;
    QString printer;       // the printer's name
    QString reason;        // PrinterFailed: what the print system said, if anything
    QString file;          // ToFile: the file asked for
    QPageLayout layout;    // ToFile: the page chosen
    int resolution = 1200; // ToFile: dots per inch
};

class Module
{
public:
    virtual ~Module() = default;
    // One page, titled `title` in the printer's queue.
    virtual Outcome print(QWidget *parent, const QString &title, const PagePainter &paint,
                          const PrinterChooser &choose) = 0;
    // Qt's preview dialog. Its Print button chooses the printer as print()
    // does, and what it prints goes the same way: a file is handed back to
    // the program, a printer is checked for and then given the page. The
    // preview closes once a printer is chosen, Cancelled when closed without.
    virtual Outcome preview(QWidget *parent, const QString &title, const PagePainter &paint,
                            const PrinterChooser &choose) = 0;
};

// The name of the module's one entry point: a function taking nothing and
// returning the module's Module, which lives as long as the program.
inline constexpr const char *EntryPoint = "wave_printing_module";
using Entry = Module *(*)();

} // namespace Printing
