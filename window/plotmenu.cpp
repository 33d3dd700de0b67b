/*
 * Offers the plotted picture as an image, data, a PDF page, a clipboard copy or a print, from a
 * context menu on the plot area. The actions follow the picture: each pictureChanged from the form
 * runs updateActions(), and the slots do nothing while their action is disabled. Saving goes from
 * a slot through askForPath() to saveFile(), which reports success by a signal and failure by a
 * warning on the form. Printing goes through a module fetched when needed, whose outcome
 * finishPrinting() turns into a signal, a warning or a PDF file.
 */
#include "plotmenu.h"

#include "displaylist.h"
#include "form1.h"
#include "formlayout.h"
#include "pdffigure.h"
#include "picturebox.h"
#include "safefile.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

bool hasLines(const DisplayList &list)
{
    // A single line is enough; a picture that was just erased has none.
    const auto &ops = list.operations();
    return std::any_of(ops.begin(), ops.end(), [](const DrawOperation &op) {
        return op.kind == DrawOperation::Kind::Line;
    });
}

} // namespace

PlotMenu::PlotMenu(Form1 *form)
    : QObject(form), m_form(form), m_plot(form->Picture1),
      m_saveImage(new QAction(tr("Save Image…"), this)),
      m_copyImage(new QAction(tr("Copy Image"), this)),
      m_saveData(new QAction(tr("Save Data…"), this)),
      m_exportPdf(new QAction(tr("Export PDF…"), this)), m_print(new QAction(tr("Print…"), this)),
      m_printPreview(new QAction(tr("Print Preview…"), this)),
      m_askForPath(&PlotMenu::showFileDialog), m_folder(QDir::homePath())
{
    // The Save key works anywhere in the window, not only in the menu.
    m_saveImage->setShortcut(QKeySequence::Save);
    m_saveImage->setShortcutContext(Qt::WindowShortcut);
    // The menu is not built until it is first asked for, so the form carries the action and with
    // it the shortcut.
    form->addAction(m_saveImage);

    connect(m_saveImage, &QAction::triggered, this, &PlotMenu::saveImage);
    connect(m_copyImage, &QAction::triggered, this, &PlotMenu::copyImage);
    connect(m_saveData, &QAction::triggered, this, &PlotMenu::saveData);
    connect(m_exportPdf, &QAction::triggered, this, &PlotMenu::exportPdf);
    connect(m_print, &QAction::triggered, this, &PlotMenu::print);
    connect(m_printPreview, &QAction::triggered, this, &PlotMenu::printPreview);
    m_plot->installEventFilter(this);
    connect(form, &Form1::pictureChanged, this, &PlotMenu::updateActions);
    // Sets the first state, since no pictureChanged has come yet.
    updateActions();
}

void PlotMenu::offerPdf()
{
    m_offerPdf = true;
    // The tooltip of Save Image names PDF among the formats once this is on.
    updateActions();
}

void PlotMenu::setFileDialogPresenter(FileDialogPresenter presenter)
{
    // A presenter must keep to what showFileDialog() returns: an empty path for a cancelled
    // choice, and a type that is the index into the list it was given.
    m_askForPath = std::move(presenter);
}

PlotMenu::FileChoice PlotMenu::showFileDialog(QWidget *parent, const QString &caption,
                                              const QString &path, const QList<FileType> &types)
{
    QFileDialog dialog(parent, caption, path);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog adds the default suffix to a typed name before it asks
    // whether to replace the file; a platform's dialog may ask about the name
    // as typed and have the suffix added only to what it returns.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const FileType &type : types)
        filters << type.filter;
    dialog.setNameFilters(filters);
    const auto typeOf = [&filters](const QString &filter) {
        // A filter that is not in the list gives -1, which becomes 0, the first type.
        return std::max<qsizetype>(0, filters.indexOf(filter));
    };
    // value() gives an empty suffix for an empty list, where an index would run past the end.
    dialog.setDefaultSuffix(types.value(0).suffix);
    // Choosing another filter changes an extension already typed, but Qt
    // 6.4 keeps the default suffix it was given.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(types.value(typeOf(filter)).suffix);
    });
    // The very file the dialog accepted, after any question about replacing it.
    QString accepted;
    connect(&dialog, &QFileDialog::fileSelected, &dialog,
            [&accepted](const QString &file) { accepted = file; });
    // The empty path of this result is how the callers know that the user cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {accepted, typeOf(dialog.selectedNameFilter())};
}

QMenu *PlotMenu::menu()
{
    // Built on first use. Actions handed to addMenuAction() before then were kept in m_moreActions
    // and go in here, below a separator.
    if (!m_menu) {
        m_menu = new QMenu(m_form);
        m_menu->setToolTipsVisible(true);
        m_menu->addAction(m_saveImage);
        m_menu->addAction(m_copyImage);
        m_menu->addAction(m_saveData);
        if (!m_moreActions.isEmpty())
            m_menu->addSeparator();
        m_menu->addActions(m_moreActions);
    }
    return m_menu;
}

void PlotMenu::addMenuAction(QAction *action)
{
    // The separator belongs before the first extra action alone, so this test must come before the
    // append below. Without a menu yet, the action just waits in the list for menu().
    if (m_menu && m_moreActions.isEmpty())
        m_menu->addSeparator();
    if (m_menu)
        m_menu->addAction(action);
    m_moreActions.append(action);
}

PlotMenu::FileChoice PlotMenu::askForFile(const QString &caption, const QString &fileName,
                                          const QList<FileType> &types)
{
    // Goes the same way as the menu's own saving, so both share the remembered folder.
    return askForPath(caption, fileName, types);
}

void PlotMenu::popup(QPoint globalPosition)
{
    // Calling menu() also builds the menu, so m_menu is set below. A request while it is open
    // leaves it where it is.
    if (menu()->isVisible())
        return;
    m_menu->popup(globalPosition);
}

bool PlotMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Only the plot area's pointer: hide events reach it while the window
    // is being destroyed, when the window's own members are gone.
    QWidget *plot = m_plot;
    if (watched != plot)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // Asked for with the mouse, the menu opens at the pointer; otherwise the position may mean
        // nothing, so it opens at the middle of the plot area.
        const QPoint at = menuEvent->reason() == QContextMenuEvent::Mouse
                              ? menuEvent->globalPos()
                              : plot->mapToGlobal(plot->rect().center());
        popup(at);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must match exactly: Ctrl+Shift+F10, for one, goes on to the plot area.
        // Should a context menu event follow the same key press, popup() finds the menu already
        // open.
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            popup(plot->mapToGlobal(plot->rect().center()));
            return true;
        }
    }
    return false;
}

// A picture without a curve (none drawn yet, or erased by a Plot refused
// before its first line) is nothing worth saving, in any form.
void PlotMenu::updateActions()
{
    // The enabled state does double duty: it greys the menu items, and the slots test it before
    // they do anything.
    const bool plotted = hasLines(m_form->picture());
    const QString nothing = tr("Nothing is plotted: press Plot first.");
    m_saveImage->setEnabled(plotted);
    m_saveImage->setToolTip(!plotted     ? nothing
                            : m_offerPdf ? tr("Save the picture as a PNG or SVG image, or a PDF")
                                         : tr("Save the picture as a PNG or SVG image"));
    m_copyImage->setEnabled(plotted);
    m_copyImage->setToolTip(plotted ? tr("Copy the picture to the clipboard") : nothing);
    m_saveData->setEnabled(plotted);
    m_saveData->setToolTip(plotted ? tr("Save the plotted samples as CSV") : nothing);
    m_exportPdf->setEnabled(plotted);
    m_exportPdf->setToolTip(plotted ? tr("Save the picture as a PDF page") : nothing);
    m_print->setEnabled(plotted);
    m_print->setToolTip(plotted ? tr("Print the picture on one page") : nothing);
    m_printPreview->setEnabled(plotted);
    m_printPreview->setToolTip(plotted ? tr("See the printed page before printing it") : nothing);
    // The status bar shows what a menu item does while the pointer is on it.
    for (QAction *action :
         {m_saveImage, m_copyImage, m_saveData, m_exportPdf, m_print, m_printPreview})
        action->setStatusTip(action->toolTip());
}

PlotMenu::FileChoice PlotMenu::askForPath(const QString &caption, const QString &fileName,
                                          const QList<FileType> &types)
{
    // The dialog starts in the folder of the last file chosen, at first the home folder. A
    // cancelled dialog leaves that folder as it was.
    FileChoice choice = m_askForPath(m_form, caption, QDir(m_folder).filePath(fileName), types);
    if (!choice.path.isEmpty())
        m_folder = QFileInfo(choice.path).absolutePath();
    return choice;
}

namespace {

bool isPdfPath(const QString &path)
{
    // The last extension counts, in either case: "waves.old.PDF" is a PDF path.
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

void PlotMenu::saveImage()
{
    if (!m_saveImage->isEnabled())
        return;
    // The order matters: the choice comes back as an index, read below as 1 for SVG and 2 for PDF.
    // PDF goes last so that the other two keep their places whether it is offered or not.
    QList<FileType> types{{tr("PNG image (*.png)"), exportSuffix(ExportFormat::Png)},
                          {tr("SVG image (*.svg)"), exportSuffix(ExportFormat::Svg)}};
    if (m_offerPdf)
        types.append({tr("PDF document (*.pdf)"), QStringLiteral("pdf")});
    const FileChoice choice = askForPath(tr("Save Image"), QStringLiteral("waves.png"), types);
    if (choice.path.isEmpty())
        return;
    // An image extension says the format; any other name is written as it
    // is, in the chosen type's format.
    std::optional<ExportFormat> format = exportFormatOfPath(choice.path);
    const bool image = format == ExportFormat::Png || format == ExportFormat::Svg;
    // With PDF offered, "a.pdf" becomes a PDF whatever type was chosen, "a.svg" stays an SVG even
    // under the PDF type, and "a" or "a.txt" becomes a PDF when that type was chosen.
    if (m_offerPdf && (isPdfPath(choice.path) || (!image && choice.type == 2))) {
        savePdf(choice.path);
        return;
    }
    // Covers a name with no format of its own as well as one with a format that is not an image.
    // After this the format has a value, which the dereference below needs.
    if (!image)
        format = choice.type == 1 ? ExportFormat::Svg : ExportFormat::Png;
    save(choice.path, *format);
}

void PlotMenu::exportPdf()
{
    if (!m_exportPdf->isEnabled())
        return;
    const FileChoice choice = askForPath(tr("Export PDF"), QStringLiteral("waves.pdf"),
                                         {{tr("PDF document (*.pdf)"), QStringLiteral("pdf")}});
    if (!choice.path.isEmpty())
        savePdf(choice.path);
}

void PlotMenu::copyImage()
{
    if (!m_copyImage->isEnabled())
        return;
    // In the screen's style the plot area's own image is copied, markers included. Another style
    // is drawn anew at the same device pixel ratio.
    if (m_style == FigureStyle::Screen) {
        QGuiApplication::clipboard()->setImage(m_form->Picture1->image());
        return;
    }
    QGuiApplication::clipboard()->setImage(Figure::image(
        m_form->picture(), m_style, m_form->Picture1->devicePixelRatioF(), m_form->layers()));
}

void PlotMenu::saveData()
{
    if (!m_saveData->isEnabled())
        return;
    const FileChoice choice =
        askForPath(tr("Save Data"), QStringLiteral("waves.csv"),
                   {{tr("CSV file (*.csv)"), exportSuffix(ExportFormat::Csv)}});
    if (!choice.path.isEmpty())
        save(choice.path, ExportFormat::Csv);
}

void PlotMenu::save(const QString &path, ExportFormat format)
{
    // CSV takes this path as well as the images; the format passed to Figure::write tells them
    // apart.
    const ExportPicture picture{m_form->picture(), FormLayout::plotSize(),
                                m_form->Picture1->devicePixelRatioF(), m_form->layers()};
    saveFile(path,
             [&](QIODevice &device) { return Figure::write(format, m_style, picture, device); });
}

void PlotMenu::savePdf(const QString &path, const QPageLayout &layout, int resolution,
                       std::optional<FigureStyle> style)
{
    saveFile(path, [&](QIODevice &device) {
        // A style given by the caller wins over the one the window saves in: finishPrinting()
        // passes the report's, so that a page printed to a file looks like one on paper.
        return PdfFigure::write(m_form->picture(), style.value_or(m_style), device, layout,
                                resolution, m_form->layers());
    });
}

void PlotMenu::setPrinterChooser(Printing::PrinterChooser chooser)
{
    // Handed to the module by both print() and printPreview().
    m_choosePrinter = std::move(chooser);
}

Printing::Module *PlotMenu::printingModule()
{
    QString error;
    Printing::Module *module = m_printing.get(&error);
    // The warning is given here, so callers only have to stop when they get null.
    if (!module)
        m_form->showWarning(tr("Printing is not available: %1.").arg(error));
    return module;
}

// The function returned refers to the picture but holds its own copy of the layers. A marker moved
// later does not change the page, while a new plot would, and the picture must outlive the
// function.
Printing::PagePainter PlotMenu::pagePainter() const
{
    // Paper is white: a page is the figure for a report whatever the window
    // saves and copies in.
    return [&picture = m_form->picture(), layers = m_form->layers()](QPainter &painter,
                                                                     const QRectF &area) {
        constexpr FigureStyle style = FigureStyle::Report;
        Figure::draw(painter, picture, Figure::fitted(Figure::size(style), area), style, layers);
    };
}

void PlotMenu::print()
{
    if (!m_print->isEnabled())
        return;
    // The module returns once the outcome is known, and what follows from it is done in
    // finishPrinting(), for a print and a preview alike.
    if (Printing::Module *module = printingModule())
        finishPrinting(module->print(m_form, QString::fromLatin1(Form1::Caption), pagePainter(),
                                     m_choosePrinter));
}

void PlotMenu::printPreview()
{
    if (!m_printPreview->isEnabled())
        return;
    if (Printing::Module *module = printingModule())
        finishPrinting(module->preview(m_form, QString::fromLatin1(Form1::Caption), pagePainter(),
                                       m_choosePrinter));
}

namespace {

// CUPS's sentence, to stand inside another.
QString withoutFullStop(QString reason)
{
    // Takes off every full stop at the end, so "Out of paper..." becomes "Out of paper".
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

} // namespace

void PlotMenu::finishPrinting(const Printing::Outcome &outcome)
{
    using Kind = Printing::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Printed:
        emit printed(outcome.printer);
        break;
    // The user chose this, so nothing is said.
    case Kind::Cancelled:
        break;
    case Kind::ToFile:
        // For a file the module hands back the path, layout and resolution, and the page is
        // written here. It is then reported as any saved file is, by saved() or a warning, and not
        // by printed().
        savePdf(outcome.file, outcome.layout, outcome.resolution, FigureStyle::Report);
        break;
    case Kind::PrinterMissing:
        m_form->showWarning(
            tr("The printer %1 is not available; nothing was printed.").arg(outcome.printer));
        break;
    case Kind::PrinterFailed:
        // The reason stands in brackets inside the sentence, so it loses its own full stop;
        // without one the shorter sentence avoids empty brackets.
        m_form->showWarning(
            outcome.reason.isEmpty()
                ? tr("The printer %1 did not take the picture; nothing was printed.")
                      .arg(outcome.printer)
                : tr("The printer %1 did not take the picture (%2); nothing was printed.")
                      .arg(outcome.printer, withoutFullStop(outcome.reason)));
        break;
    }
}

bool PlotMenu::saveFile(const QString &path, const SafeFile::Writer &writer)
{
    // An empty string means the file was written; anything else is the reason, which goes into the
    // warning.
    const QString failure = SafeFile::write(path, writer);
    if (!failure.isEmpty()) {
        m_form->showWarning(
            tr("The file %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    // Sent after the write has succeeded, so a listener does not hear of a file that failed.
    emit saved(path);
    return true;
}
