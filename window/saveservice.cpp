#include "saveservice.h"

#include "displaylist.h"
#include "figure.h"
#include "formlayout.h"
#include "pdfwriter.h"
#include "picturerenderer.h"
#include "wavedocument.h"

#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

struct SaveService::Copying
{
    std::unique_ptr<QThread> thread;
    QImage drawn; // written by the thread, read once it has finished
    bool again = false;
};

SaveService::SaveService(const WaveDocument &document, QWidget *dialogParent, const QWidget *plot)
    : QObject(dialogParent), m_document(document), m_parent(dialogParent), m_plot(plot),
      m_askForPath(&SaveService::showFileDialog), m_copying(std::make_unique<Copying>())
{}

SaveService::~SaveService()
{
    // The image being drawn is of no use now, but the thread must end
    // before what it draws with goes.
    if (m_copying->thread)
        m_copying->thread->wait();
}

void SaveService::setFileDialogPresenter(FileDialogPresenter presenter)
{
    m_askForPath = std::move(presenter);
}

SaveService::FileChoice SaveService::showFileDialog(QWidget *parent, const QString &caption,
                                                    const QString &path,
                                                    const QList<FileType> &types)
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
        return std::max<qsizetype>(0, filters.indexOf(filter));
    };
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
    // Qt 6.4's dialog asks whether a typed name is a folder relative to the
    // working folder, not to its own: a name typed without an extension that
    // names a folder where the program started went out as it was typed,
    // with no extension and no question. While it is open, its folder is
    // the working one.
    const QString working = QDir::currentPath();
    QDir::setCurrent(dialog.directory().absolutePath());
    connect(&dialog, &QFileDialog::directoryEntered, &dialog,
            [](const QString &folder) { QDir::setCurrent(folder); });
    const int result = dialog.exec();
    QDir::setCurrent(working);
    if (result != QDialog::Accepted)
        return {};
    return {accepted, typeOf(dialog.selectedNameFilter())};
}

SaveService::FileChoice SaveService::askForFile(FileFolders::Kind kind, const QString &caption,
                                                const QString &fileName,
                                                const QList<FileType> &types)
{
    FileChoice choice =
        m_askForPath(m_parent, caption, QDir(m_folders.folderFor(kind)).filePath(fileName), types);
    m_folders.used(kind, choice.path);
    return choice;
}

void SaveService::offTheEventLoop(const std::function<void()> &work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the program is asked to quit.
    thread->wait();
}

bool SaveService::saveFile(const QString &path, const SafeFile::Writer &writer,
                           Reopenable reopenable)
{
    QString failure;
    offTheEventLoop([&] { failure = SafeFile::write(path, writer); });
    if (!failure.isEmpty()) {
        emit failed(
            tr("The file %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    emit saved(path);
    if (reopenable == Reopenable::Yes)
        emit savedToReopen(path);
    return true;
}

ExportPicture SaveService::exportPicture(const DisplayList &picture, bool report) const
{
    // The report's page is the command line's default, so that the window's
    // PDF and --export's are the same page.
    return {picture,
            FormLayout::plotSize(),
            m_plot->devicePixelRatioF(),
            m_document.layers(),
            ReportRenderer::DefaultSize,
            defaultReportPage(),
            m_document.pictureSetup(),
            report ? m_document.reportSpan() : m_document.span(),
            report ? m_document.reportDetail() : std::nullopt};
}

namespace {

bool isPdfPath(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

void SaveService::saveImage(bool withPdf)
{
    if (!m_document.plotted())
        return;
    QList<FileType> types{{tr("PNG image (*.png)"), exportSuffix(ExportFormat::Png)},
                          {tr("SVG image (*.svg)"), exportSuffix(ExportFormat::Svg)}};
    if (withPdf)
        types.append({tr("PDF document (*.pdf)"), exportSuffix(ExportFormat::Pdf)});
    const FileChoice choice =
        askForFile(FileFolders::Kind::Image, tr("Save Image"), QStringLiteral("waves.png"), types);
    if (choice.path.isEmpty())
        return;
    // An image extension says the format; any other name is written as it
    // is, in the chosen type's format.
    std::optional<ExportFormat> format = exportFormatOfPath(choice.path);
    const bool image = format == ExportFormat::Png || format == ExportFormat::Svg;
    if (withPdf && (isPdfPath(choice.path) || (!image && choice.type == 2))) {
        savePdf(choice.path, m_document.style());
        return;
    }
    if (!image)
        format = choice.type == 1 ? ExportFormat::Svg : ExportFormat::Png;
    save(choice.path, *format);
}

QList<SaveService::FileType> SaveService::pdfTypes()
{
    const QString pdf = exportSuffix(ExportFormat::Pdf);
    return {{tr("PDF, the figure for a report (*.pdf)"), pdf},
            {tr("PDF, as the plot area shows it (*.pdf)"), pdf}};
}

void SaveService::exportPdf()
{
    if (!m_document.plotted())
        return;
    const FileChoice choice = askForFile(FileFolders::Kind::Pdf, tr("Export PDF"),
                                         QStringLiteral("waves.pdf"), pdfTypes());
    if (!choice.path.isEmpty())
        savePdf(choice.path, choice.type == 1 ? ExportStyle::Screen : ExportStyle::Report);
}

void SaveService::saveData()
{
    if (!m_document.plotted())
        return;
    const FileChoice choice =
        askForFile(FileFolders::Kind::Data, tr("Save Data"), QStringLiteral("waves.csv"),
                   {{tr("CSV file (*.csv)"), exportSuffix(ExportFormat::Csv)}});
    if (!choice.path.isEmpty())
        save(choice.path, ExportFormat::Csv);
}

void SaveService::save(const QString &path, ExportFormat format)
{
    // The writer's own copy, whatever the document does meanwhile.
    const DisplayList shown = m_document.picture();
    const ExportStyle style = m_document.style();
    const ExportPicture picture =
        exportPicture(shown, format != ExportFormat::Csv && style == ExportStyle::Report);
    saveFile(
        path, [&](QIODevice &device) { return Figure::write(format, style, picture, device); },
        format == ExportFormat::Csv ? Reopenable::No : Reopenable::Yes);
}

void SaveService::savePdf(const QString &path, ExportStyle style)
{
    const DisplayList shown = m_document.picture();
    const ExportPicture picture = exportPicture(shown, style == ExportStyle::Report);
    saveFile(path, [&](QIODevice &device) { return PdfWriter::write(style, picture, device); });
}

bool SaveService::isCopying() const
{
    return m_copying->thread != nullptr;
}

void SaveService::copyImage()
{
    if (!m_document.plotted())
        return;
    if (isCopying()) {
        m_copying->again = true;
        return;
    }
    startCopy();
}

void SaveService::startCopy()
{
    // The thread draws from values of its own: the document may change, or
    // go, while it draws.
    DisplayList picture = m_document.picture();
    const PictureLayers layers = m_document.layers();
    const TimeSpan span = m_document.span();
    const TimeSpan reportSpan = m_document.reportSpan();
    const std::optional<TimeSpan> detail = m_document.reportDetail();
    const ExportStyle style = m_document.style();
    const qreal ratio = m_plot->devicePixelRatioF();
    QImage *drawn = &m_copying->drawn;
    m_copying->thread.reset(QThread::create([=, picture = std::move(picture)] {
        *drawn = style == ExportStyle::Screen
                     ? PictureRenderer::image(picture, FormLayout::plotSize(), ratio, layers, span)
                     : Figure::image(picture, style, ratio, layers, reportSpan, detail);
    }));
    connect(m_copying->thread.get(), &QThread::finished, this, [this] {
        m_copying->thread->wait();
        m_copying->thread.reset();
        QImage image = std::exchange(m_copying->drawn, QImage());
        if (std::exchange(m_copying->again, false))
            startCopy();
        else
            copyDrawn(image);
    });
    m_copying->thread->start();
}

void SaveService::copyDrawn(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
    emit copied();
}

void SaveService::setPrinterChooser(Printing::PrinterChooser chooser)
{
    m_choosePrinter = std::move(chooser);
}

Printing::Module *SaveService::printingModule()
{
    QString error;
    Printing::Module *module = m_printing.get(&error);
    if (!module)
        emit failed(tr("Printing is not available: %1.").arg(error));
    return module;
}

Printing::PagePainter SaveService::pagePainter() const
{
    // Paper is white: a page is the figure for a report whatever the window
    // saves and copies in.
    return [picture = m_document.picture(), layers = m_document.layers(),
            span = m_document.reportSpan(),
            detail = m_document.reportDetail()](QPainter &painter, const QRectF &area) {
        constexpr ExportStyle style = ExportStyle::Report;
        Figure::draw(painter, picture, PdfWriter::fitted(Figure::size(style), area), style, layers,
                     span, detail);
    };
}

void SaveService::print()
{
    if (!m_document.plotted())
        return;
    if (Printing::Module *module = printingModule())
        finishPrinting(module->print(m_parent, m_parent->window()->windowTitle(), pagePainter(),
                                     m_choosePrinter));
}

void SaveService::printPreview()
{
    if (!m_document.plotted())
        return;
    if (Printing::Module *module = printingModule())
        finishPrinting(module->preview(m_parent, m_parent->window()->windowTitle(), pagePainter(),
                                       m_choosePrinter));
}

namespace {

// CUPS's sentence, to stand inside another.
QString withoutFullStop(QString reason)
{
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

} // namespace

void SaveService::finishPrinting(const Printing::Outcome &outcome)
{
    using Kind = Printing::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Printed:
        emit printed(outcome.printer);
        break;
    case Kind::Cancelled:
        break;
    case Kind::ToFile: {
        const DisplayList shown = m_document.picture();
        const ExportPicture picture = exportPicture(shown, true);
        const PdfWriter::Page page{outcome.layout, outcome.resolution, true};
        saveFile(outcome.file, [&](QIODevice &device) {
            return PdfWriter::write(ExportStyle::Report, picture, device, page);
        });
        break;
    }
    case Kind::PrinterMissing:
        emit failed(
            tr("The printer %1 is not available; nothing was printed.").arg(outcome.printer));
        break;
    case Kind::PrinterFailed:
        emit failed(outcome.reason.isEmpty()
                        ? tr("The printer %1 did not take the picture; nothing was printed.")
                              .arg(outcome.printer)
                        : tr("The printer %1 did not take the picture (%2); nothing was printed.")
                              .arg(outcome.printer, withoutFullStop(outcome.reason)));
        break;
    }
}
