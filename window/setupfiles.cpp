/*
 * Puts setups into the main window and saves the current one. A path from the dialog goes through
 * openFromDialog to open, which loads the file and reports on it, while show takes a setup already
 * in memory. Both end in apply, which sets the views, fills the form and clicks its plot button.
 * Saving runs the other way: the document's setup becomes bytes that the form's save service
 * writes.
 */
#include "setupfiles.h"

#include "form1.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "presets.h"
#include "saveservice.h"
#include "setupdrop.h"
#include "setupexamples.h"
#include "setupfile.h"
#include "setupmessage.h"
#include "setuppicture.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

// The examples receive *this while it is still being built, with m_askForFile not yet initialised.
// This works because their constructor only keeps the reference for its connections and calls
// nothing on it.
SetupFiles::SetupFiles(MainWindow *window)
    : QObject(window), m_window(window), m_open(new QAction(tr("&Open…"), this)),
      m_saveSetup(new QAction(tr("Save Setup…"), this)),
      m_examples(new SetupExamples(*this, new QMenu(tr("&Examples"), window))),
      m_askForFile(&SetupFiles::showOpenDialog)
{
    m_open->setShortcut(QKeySequence::Open);
    m_open->setStatusTip(tr("Open a setup file, or a figure this program saved, and plot it"));
    m_saveSetup->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_saveSetup->setStatusTip(
        tr("Save the values last plotted and the views as a setup file to open again"));
    // Open… above Open Recent, which with a separator heads the File menu,
    // the examples below it, and Save Setup… heading the saves.
    QMenu *file = window->fileMenu();
    // The list is taken before anything is inserted, so the indexes count the old entries: A, B, C
    // becomes Open, A, Examples, B, Save Setup, C. Past the end, value() gives null and Qt appends
    // instead.
    const QList<QAction *> entries = file->actions();
    file->insertAction(entries.value(0), m_open);
    file->insertMenu(entries.value(1), m_examples->menu());
    file->insertAction(entries.value(2), m_saveSetup);
    window->addActions({m_open, m_saveSetup});
    connect(m_open, &QAction::triggered, this, &SetupFiles::openFromDialog);
    connect(m_saveSetup, &QAction::triggered, this, &SetupFiles::saveSetup);
    Form1 *form = window->form();
    new SetupDrop(*this, window, {form->Text1, form->Text2, form->Text3, form->Text4, form->Text5});
}

// The presenter must be callable: openFromDialog invokes it unchecked, and an empty std::function
// would throw.
void SetupFiles::setOpenDialogPresenter(OpenDialogPresenter presenter)
{
    m_askForFile = std::move(presenter);
}

QString SetupFiles::showOpenDialog(QWidget *parent, const QString &caption, const QString &folder,
                                   const QStringList &filters)
{
    return QFileDialog::getOpenFileName(parent, caption, folder,
                                        filters.join(QStringLiteral(";;")));
}

// The result is tested before apply, which is what keeps the window unchanged on a failed load.
// Notes are no failure: the setup is still applied, and they follow the path in the status text.
bool SetupFiles::open(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const SetupResult read = SetupFile::load(path);
    if (!read) {
        m_window->form()->showWarning(setupMessage(name, read.error));
        return false;
    }
    apply(*read.setup);
    // The notes are sentences of their own after the one that names the file.
    QStringList notes;
    for (const SetupNote &note : read.notes)
        notes << setupNoteText(name, note);
    // The two-argument arg() below fills both places in one pass, so a path that itself contains
    // %2 is not expanded.
    const QString shown = QDir::toNativeSeparators(path);
    //: %2 is one sentence or more on what the file held that this version passed over.
    const QString status = notes.isEmpty()
                               ? tr("Opened %1").arg(shown)
                               : tr("Opened %1. %2").arg(shown, notes.join(QLatin1Char(' ')));
    m_window->showStatus(status);
    // Emitted last, so that slots find the window already holding the setup.
    emit opened(path);
    return true;
}

void SetupFiles::show(const Setup &setup, const QString &name)
{
    apply(setup);
    m_window->showStatus(tr("Opened %1").arg(name));
}

void SetupFiles::apply(const Setup &setup)
{
    WaveDocument &document = m_window->document();
    const PictureLayers layers = SetupPicture::layersOf(setup);
    m_window->measuring()->trueCurveAction()->setChecked(layers.trueCurve);
    m_window->measuring()->envelopeAction()->setChecked(layers.envelope);
    document.setStyle(SetupPicture::styleOf(setup));
    m_window->detailAction()->setChecked(setup.detail);
    // A Plot keeps the span shown and the markers placed, so they are set
    // first and the picture is drawn once, with them.
    document.setSpan(SetupPicture::spanOf(setup));
    document.setMarkers(layers.markers);
    Form1 &form = *m_window->form();
    // All five optionals get a value, so the setup supplies every text. The element-wise copy
    // converts each QString to an optional, which assigning one array to the other would not do.
    std::array<std::optional<QString>, 5> texts;
    std::copy(setup.texts.begin(), setup.texts.end(), texts.begin());
    presetWindow(form, texts, {setup.waves[0], setup.waves[1]}, false);
    form.Command1->click();
    // Set after the click, because WaveDocument::plotPressed clears the description when texts or
    // waves change; set earlier, it could be lost.
    document.setDescription(setup.description);
}

void SetupFiles::openFromDialog()
{
    const QStringList filters{
        tr("Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)"),
        tr("Setup files (*.wave)"), tr("All files (*)")};
    FileFolders &folders = m_window->form()->saveService()->folders();
    const QString path =
        m_askForFile(m_window, tr("Open"), folders.folderFor(FileFolders::Kind::Setup), filters);
    if (path.isEmpty())
        return;
    // Told before the file is opened, so a chosen file counts here even if it then fails to load;
    // a cancelled dialog does not.
    folders.used(FileFolders::Kind::Setup, path);
    open(path);
}

void SetupFiles::saveSetup()
{
    SaveService *save = m_window->form()->saveService();
    const SaveService::FileChoice choice =
        save->askForFile(FileFolders::Kind::Setup, tr("Save Setup"), QStringLiteral("setup.wave"),
                         {{tr("Setup file (*.wave)"), "wave"}});
    if (choice.path.isEmpty())
        return;
    const QByteArray text = SetupFile::write(m_window->document().setup());
    // A device may take fewer bytes than offered or return -1, so anything but the full size
    // counts as a failed write.
    save->saveFile(choice.path,
                   [&text](QIODevice &device) { return device.write(text) == text.size(); });
}
