/*
 * Gives the plot widget its context menu and keeps the save, copy and print actions in step with
 * whether anything is plotted. The actions are made at once, but the menu is built when first
 * asked for. Until then, entries added by others wait in a list that menu() replays in order. The
 * event filter opens the menu by mouse or keyboard, and a triggered action goes on to the save
 * service.
 */
#include "plotmenu.h"

#include "saveservice.h"
#include "wavedocument.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

PlotMenu::PlotMenu(const WaveDocument &document, SaveService &save, QWidget *plot)
    : QObject(plot), m_document(document), m_plot(plot),
      m_saveImage(new QAction(tr("Save Image…"), this)),
      m_copyImage(new QAction(tr("Copy Image"), this)),
      m_saveData(new QAction(tr("Save Data…"), this)),
      m_exportPdf(new QAction(tr("Export PDF…"), this)), m_print(new QAction(tr("Print…"), this)),
      m_printPreview(new QAction(tr("Print Preview…"), this))
{
    // The Save key works anywhere in the window, not only in the menu.
    m_saveImage->setShortcut(QKeySequence::Save);
    // The action is added to the plot's parent so that the shortcut works while the menu is still
    // unbuilt. The plot must therefore have a parent when it is passed in.
    m_saveImage->setShortcutContext(Qt::WindowShortcut);
    plot->parentWidget()->addAction(m_saveImage);

    // The flag is read when the action fires, so a call to offerPdf() after construction still
    // counts. The captured this stays valid because the action is a child of this object and dies
    // with it.
    connect(m_saveImage, &QAction::triggered, &save, [this, &save] { save.saveImage(m_offerPdf); });
    connect(m_copyImage, &QAction::triggered, &save, &SaveService::copyImage);
    connect(m_saveData, &QAction::triggered, &save, &SaveService::saveData);
    connect(m_exportPdf, &QAction::triggered, &save, &SaveService::exportPdf);
    connect(m_print, &QAction::triggered, &save, &SaveService::print);
    connect(m_printPreview, &QAction::triggered, &save, &SaveService::printPreview);
    m_plot->installEventFilter(this);
    connect(&document, &WaveDocument::pictureChanged, this, &PlotMenu::updateActions);
    // Sets the first state, as pictureChanged has not been heard yet.
    updateActions();
}

void PlotMenu::offerPdf()
{
    m_offerPdf = true;
    // The tool tip of Save Image names the PDF once it is offered, so it has to be written again.
    updateActions();
}

QMenu *PlotMenu::menu()
{
    if (!m_menu) {
        // The PDF and print actions are not among these three fixed entries. In the list of added
        // entries, a null pointer stands for a separator.
        m_menu = new QMenu(m_plot);
        m_menu->setToolTipsVisible(true);
        m_menu->addAction(m_saveImage);
        m_menu->addAction(m_copyImage);
        m_menu->addAction(m_saveData);
        for (QAction *action : m_moreActions) {
            if (action)
                m_menu->addAction(action);
            else
                m_menu->addSeparator();
        }
    }
    return m_menu;
}

void PlotMenu::addMenuSeparator()
{
    // An existing menu is extended directly, because menu() does not read the list again after
    // building. The entry is recorded in either case.
    if (m_menu)
        m_menu->addSeparator();
    m_moreActions.append(nullptr);
}

void PlotMenu::addMenuAction(QAction *action)
{
    // The first added action brings its own separator unless one was asked for already, so calling
    // addMenuSeparator() beforehand does not produce two.
    if (m_moreActions.isEmpty())
        addMenuSeparator();
    if (m_menu)
        m_menu->addAction(action);
    m_moreActions.append(action);
}

void PlotMenu::popup(QPoint globalPosition)
{
    // menu() builds the menu if needed, so m_menu can be used directly below. An open menu stays
    // where it is, so a key that brings both a key press and a context menu event opens it once.
    if (menu()->isVisible())
        return;
    m_menu->popup(globalPosition);
}

bool PlotMenu::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *plot = m_plot;
    if (watched != plot)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // A request from the keyboard has no useful pointer position, so the menu opens at the
        // middle of the plot.
        const QPoint at = menuEvent->reason() == QContextMenuEvent::Mouse
                              ? menuEvent->globalPos()
                              : plot->mapToGlobal(plot->rect().center());
        popup(at);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Modifiers must match exactly: Ctrl+Shift+F10 is left to the plot widget.
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            popup(plot->mapToGlobal(plot->rect().center()));
            return true;
        }
    }
    return false;
}

void PlotMenu::updateActions()
{
    const bool plotted = m_document.plotted();
    // One text serves as the tool tip of all six actions while they are disabled, telling the user
    // what to do first.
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
