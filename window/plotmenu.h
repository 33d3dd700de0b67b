#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;
class SaveService;
class WaveDocument;

// The picture's actions, enabled while a curve is drawn: Save Image…, Copy
// Image and Save Data…, and Export PDF…, Print… and Print Preview… for the
// main window's menu bar, which shows these same actions; each goes to the
// window's saving. The plot area's context menu (right click, the Menu key
// or Shift+F10) holds the first three and what other features add. Save
// Image… is also on the window's Save key.
class PlotMenu : public QObject
{
    Q_OBJECT

public:
    PlotMenu(const WaveDocument &document, SaveService &save, QWidget *plot);

    // Made when first needed: the window starts without it.
    QMenu *menu();
    QAction *saveImageAction() const { return m_saveImage; }
    QAction *copyImageAction() const { return m_copyImage; }
    QAction *saveDataAction() const { return m_saveData; }
    QAction *exportPdfAction() const { return m_exportPdf; }
    QAction *printAction() const { return m_print; }
    QAction *printPreviewAction() const { return m_printPreview; }

    // Save Image… offers PDF beside PNG and SVG (the main window's does).
    void offerPdf();

    // Opens the menu at a position on screen.
    void popup(QPoint globalPosition);

    // Another feature's entries at the end of the menu, after a separator
    // for each group.
    void addMenuAction(QAction *action);
    void addMenuSeparator();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateActions();

    const WaveDocument &m_document;
    // The plot area, kept apart from the window: while the window is being
    // destroyed, events still reach the filter.
    QWidget *m_plot;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_moreActions; // a null one for a separator
    QAction *m_saveImage;
    QAction *m_copyImage;
    QAction *m_saveData;
    QAction *m_exportPdf;
    QAction *m_print;
    QAction *m_printPreview;
    bool m_offerPdf = false;
};
