#include "printing.h"

#include <QAction>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintPreviewDialog>

#include <cups/cups.h>

namespace {

using Kind = Printing::Outcome::Kind;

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

bool choosePrinter(QPrinter &printer, QWidget *parent, const Printing::PrinterChooser &choose)
{
    return choose ? choose(printer, parent)
                  : QPrintDialog(&printer, parent).exec() == QDialog::Accepted;
}

// What becomes of the page once the printer is chosen, from File ▸ Print…
// and from the preview alike.
Printing::Outcome send(QPrinter &printer, const Printing::PagePainter &paint)
{
    Printing::Outcome outcome;
    outcome.printer = printer.printerName();
    // A file is the program's to write, whole or not at all; the printer
    // would write it as it goes.
    if (!printer.outputFileName().isEmpty()) {
        outcome.kind = Kind::ToFile;
        outcome.file = printer.outputFileName();
        outcome.layout = printer.pageLayout();
        outcome.resolution = printer.resolution();
        return outcome;
    }
    // A printer that went away while a dialog was open.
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
    // Qt hands the job to CUPS as the painter ends and drops CUPS's answer,
    // which libcups keeps for the thread: a queue that refuses jobs, or
    // went away since the check above, shows there.
    const bool refused = cupsLastError() > IPP_STATUS_OK_CONFLICTING;
    if (refused)
        outcome.reason = QString::fromLocal8Bit(cupsLastErrorString());
    outcome.kind = ended && !refused && printer.printerState() != QPrinter::Error
                       ? Kind::Printed
                       : Kind::PrinterFailed;
    return outcome;
}

// The preview's own Print action: Qt gives it no name, only its caption.
QAction *printActionOf(const QPrintPreviewDialog &dialog)
{
    const QString caption = QPrintPreviewDialog::tr("Print");
    for (QAction *action : dialog.findChildren<QAction *>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

class CupsPrinting final : public Printing::Module
{
public:
    Printing::Outcome print(QWidget *parent, const QString &title,
                            const Printing::PagePainter &paint,
                            const Printing::PrinterChooser &choose) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, title);
        if (!choosePrinter(printer, parent, choose)) {
            Printing::Outcome cancelled;
            cancelled.printer = printer.printerName();
            return cancelled;
        }
        return send(printer, paint);
    }

    Printing::Outcome preview(QWidget *parent, const QString &title,
                              const Printing::PagePainter &paint,
                              const Printing::PrinterChooser &choose) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, title);
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter *target) {
                             QPainter painter(target);
                             paint(painter, printableArea(*target));
                         });
        Printing::Outcome outcome;
        outcome.printer = printer.printerName();
        // Qt's own Print would have the printer write a file as it goes and
        // say nothing of a printer that is gone.
        if (QAction *printAction = printActionOf(dialog)) {
            QObject::disconnect(printAction, &QAction::triggered, &dialog, nullptr);
            QObject::connect(printAction, &QAction::triggered, &dialog, [&] {
                // Cancelled, the print dialog leaves the preview open, as Qt's does.
                if (!choosePrinter(printer, &dialog, choose))
                    return;
                outcome = send(printer, paint);
                dialog.accept();
            });
        }
        dialog.exec();
        return outcome;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT Printing::Module *wave_printing_module()
{
    static CupsPrinting module;
    return &module;
}
