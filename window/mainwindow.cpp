/*
 * Builds the menus, the status bar and the helper objects around one form and ties them to one
 * document. The form comes first, because its plot menu supplies the save, copy and print actions
 * shown here. Style and detail choices go round a loop: an action changes the document, and the
 * document's signal sets the check marks, so a change made elsewhere shows as well. Opening a
 * file, from the recent list or by a direct call, goes through the setup files object, whose
 * signal then updates the recent list.
 */
#include "mainwindow.h"

#include "fieldstepper.h"
#include "form1.h"
#include "licence.h"
#include "measuringview.h"
#include "menubarstyle.h"
#include "picturebox.h"
#include "plotmenu.h"
#include "recentfiles.h"
#include "recentmenu.h"
#include "saveservice.h"
#include "setupfiles.h"
#include "soundcontrol.h"
#include "spanview.h"
#include "statusbar.h"
#include "zoomtool.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

// The comma expression runs MenuBarStyle::install() before the form is made. Members are
// initialised in the order the header declares them, so m_document is ready for the form, and
// m_styles exists before the two style actions that take it as parent.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_form((MenuBarStyle::install(), new Form1(m_document, this))),
      m_status(new StatusBar(this)), m_quit(new QAction(tr("&Quit"), this)),
      m_about(new QAction(tr("&About"), this)), m_styles(new QActionGroup(this)),
      m_screenStyle(new QAction(tr("&Screen Style"), m_styles)),
      m_reportStyle(new QAction(tr("&Report Style"), m_styles)),
      m_detail(new QAction(tr("&Detail of the Span Shown"), this))
{
    setWindowTitle(Form1::tr(Form1::Caption));
    setWindowIcon(m_form->windowIcon());
    // The bars in the form's font, so that the form's place in the window is
    // the same wherever it runs (the scripts that click it rely on that).
    setFont(m_form->font());
    setCentralWidget(m_form);
    setStatusBar(m_status);

    PlotMenu *picture = m_form->plotMenu();
    picture->offerPdf();

    m_file = menuBar()->addMenu(tr("&File"));
    m_file->setToolTipsVisible(true);
    m_recent = new RecentMenu(m_file);
    m_file->addMenu(m_recent);
    m_file->addSeparator();
    m_file->addAction(picture->saveImageAction());
    m_file->addAction(picture->saveDataAction());
    m_file->addAction(picture->exportPdfAction());
    m_file->addSeparator();
    picture->printAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_file->addAction(picture->printAction());
    m_file->addAction(picture->printPreviewAction());
    m_file->addSeparator();
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quit->setStatusTip(tr("End the program"));
    m_file->addAction(m_quit);
    // Quitting goes through close(), so the window gets its close event as it does from the title
    // bar.
    connect(m_quit, &QAction::triggered, this, &QWidget::close);

    m_edit = menuBar()->addMenu(tr("&Edit"));
    m_edit->setToolTipsVisible(true);
    QAction *copy = picture->copyImageAction();
    // Only where no field has the focus: a field's own Copy takes the key
    // first (QLineEdit accepts it in its shortcut override), so Ctrl+C in a
    // field copies its text.
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    m_edit->addAction(copy);

    m_view = menuBar()->addMenu(tr("&View"));
    m_styles->setExclusive(true);
    // Having the group as parent has already put both actions in it; this only makes them
    // checkable and lists them.
    for (QAction *style : {m_screenStyle, m_reportStyle}) {
        style->setCheckable(true);
        m_view->addAction(style);
    }
    m_screenStyle->setStatusTip(tr("Save, copy and print the picture as the plot area shows it"));
    m_reportStyle->setStatusTip(
        tr("Save, copy and print the picture on white, with axes and a legend"));
    m_screenStyle->setChecked(true);
    // The group emits triggered when an action is activated, not on setChecked(), so the slot
    // below can set the check mark from the document without calling setStyle() again.
    connect(m_styles, &QActionGroup::triggered, this, [this](QAction *chosen) {
        m_document.setStyle(chosen == m_reportStyle ? ExportStyle::Report : ExportStyle::Screen);
    });
    connect(&m_document, &WaveDocument::styleChanged, this, [this] {
        (m_document.style() == ExportStyle::Report ? m_reportStyle : m_screenStyle)
            ->setChecked(true);
        m_detail->setEnabled(m_document.style() == ExportStyle::Report);
    });
    QMenu *report = m_view->addMenu(tr("Re&port"));
    report->setToolTipsVisible(true);
    m_detail->setCheckable(true);
    // Matches the screen style checked above. Disabling leaves the check mark alone, so a detail
    // choice survives a change to the screen style and back.
    m_detail->setEnabled(false);
    m_detail->setStatusTip(
        tr("Zoomed in, save, copy and print the whole span with the span shown in a second frame "
           "under it"));
    report->addAction(m_detail);
    // Unlike triggered, toggled also fires on setChecked(). The round trip still ends, because
    // setChecked() with the value the action already has emits nothing.
    connect(m_detail, &QAction::toggled, &m_document, &WaveDocument::setDetailShown);
    connect(&m_document, &WaveDocument::detailShownChanged, this,
            [this] { m_detail->setChecked(m_document.detailShown()); });

    m_help = menuBar()->addMenu(tr("&Help"));
    m_about->setStatusTip(tr("The program's version and licence"));
    m_help->addAction(m_about);
    connect(m_about, &QAction::triggered, this, &MainWindow::about);

    // The menus' shortcuts work while their menus are closed.
    addActions({picture->saveImageAction(), copy, picture->printAction(), m_quit});

    const SaveService *save = m_form->saveService();
    connect(save, &SaveService::saved, this, [this](const QString &path) {
        showStatus(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    });
    // Just the files announced by savedToReopen join the recent list; the saved signal above gives
    // no more than a status message.
    connect(save, &SaveService::savedToReopen, this, &RecentFiles::add);
    connect(save, &SaveService::printed, this, [this](const QString &printer) {
        showStatus(tr("Sent to the printer %1").arg(printer));
    });
    // The helpers are made after the menus because addMenu() places a new menu before m_help,
    // which has to exist by then.
    m_measuring = new MeasuringView(this);
    m_zoom = new ZoomTool(m_document, m_form->Picture1);
    m_spanView = new SpanView(this);
    m_view->addSeparator();
    for (QAction *zoom :
         {m_zoom->zoomInAction(), m_zoom->zoomOutAction(), m_zoom->wholeSpanAction()}) {
        m_view->addAction(zoom);
        addAction(zoom);
    }
    picture->addMenuSeparator();
    for (QAction *zoom :
         {m_zoom->zoomInAction(), m_zoom->zoomOutAction(), m_zoom->wholeSpanAction()})
        picture->addMenuAction(zoom);
    m_stepper = new FieldStepper(*m_form);
    m_view->addSeparator();
    m_view->addAction(m_stepper->plotWhileSteppingAction());
    m_sound = new SoundControl(this);
    m_setupFiles = new SetupFiles(this);
    // A signal connected to a signal: the window emits its own opened with the same path.
    connect(m_setupFiles, &SetupFiles::opened, this, &MainWindow::opened);
    connect(m_setupFiles, &SetupFiles::opened, this, &RecentFiles::add);
    connect(m_recent, &RecentMenu::openRequested, this, &MainWindow::openFile);
    // The form's own minimum, and the bars' heights, bound the window.
    resize(sizeHint());
}

MainWindow::~MainWindow()
{
    // The parts that follow the document go before it does.
    delete m_sound;
    // Left to the base class, the form would be deleted as a child only after the member
    // m_document was destroyed, while still holding a reference to it.
    delete m_form;
}

void MainWindow::showStatus(const QString &message)
{
    // The timeout is in milliseconds, so the message goes after ten seconds, or sooner if another
    // replaces it.
    statusBar()->showMessage(message, 10'000);
}

bool MainWindow::openFile(const QString &path)
{
    return m_setupFiles->open(path);
}

QMenu *MainWindow::addMenu(const QString &title)
{
    auto *menu = new QMenu(title, this);
    // Each new menu lands directly before Help, so menus keep the order of the calls: adding A and
    // then B gives File, Edit, View, A, B, Help.
    menuBar()->insertMenu(m_help->menuAction(), menu);
    return menu;
}

QString MainWindow::aboutText()
{
    // Name and version go in through one arg() call, so a percent sign and digit inside the name
    // cannot be taken for the second place marker.
    QString text =
        tr("<p>%1 %2</p><p>The interference of two cosine waves.</p>")
            .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    // A blank line in the licence text separates paragraphs. Each is escaped before it is wrapped,
    // so an angle bracket in the text is shown and not read as markup.
    for (const QString &paragraph : QString::fromUtf8(licenceText).split(QStringLiteral("\n\n")))
        text += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    text += QStringLiteral("<p><a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">%1</a></p>")
                .arg(tr("The GNU General Public License, version 3"));
    return text;
}

void MainWindow::about()
{
    QMessageBox::about(this, tr("About %1").arg(QCoreApplication::applicationName()), aboutText());
}
