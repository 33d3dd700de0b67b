#include "printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintPreviewDialog>

namespace {

void setUp(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("wave-interference"));
    // The figure is wider than high.
    printer.setPageOrientation(QPageLayout::Landscape);
}

QRectF printableArea(const QPrinter &printer)
{
    return {QPointF(), printer.pageRect(QPrinter::DevicePixel).size()};
}

class CupsPrinting final : public Printing::Module
{
public:
    Printing::Outcome print(QWidget *parent, const QString &title,
                            const Printing::PagePainter &paint,
                            const Printing::PrinterChooser &choose) override
    {
        using Kind = Printing::Outcome::Kind;
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, title);
        const bool chosen = choose ? choose(printer, parent)
                                   : QPrintDialog(&printer, parent).exec() == QDialog::Accepted;
        Printing::Outcome outcome;
        outcome.printer = printer.printerName();
        if (!chosen)
            return outcome;
        // A file is the program's to write, whole or not at all; the printer
        // would write it as it goes.
        if (!printer.outputFileName().isEmpty()) {
            outcome.kind = Kind::ToFile;
            outcome.file = printer.outputFileName();
            outcome.layout = printer.pageLayout();
            outcome.resolution = printer.resolution();
            return outcome;
        }
        // Qt hands the job to CUPS only as the painter ends, and does not
        // say whether CUPS took it: a printer that went away while the
        // dialog was open is caught here.
        if (QPrinterInfo::printerInfo(outcome.printer).isNull()) {
            outcome.kind = Kind::PrinterMissing;
            return outcome;
        }
        QPainter painter;
        if (!painter.begin(&printer)) {
            outcome.kind = Kind::PrinterFailed;
            return outcome;
        }
        paint(painter, printableArea(printer));
        const bool ended = painter.end();
        outcome.kind = ended && printer.printerState() != QPrinter::Error ? Kind::Printed
                                                                          : Kind::PrinterFailed;
        return outcome;
    }

    void preview(QWidget *parent, const QString &title, const Printing::PagePainter &paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, title);
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter *target) {
                             QPainter painter(target);
                             paint(painter, printableArea(*target));
                         });
        dialog.exec();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT Printing::Module *wave_printing_module()
{
    static CupsPrinting module;
    return &module;
}
