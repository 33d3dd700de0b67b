#pragma once

#include "wavedocument.h"

#include <QMainWindow>

class FieldStepper;
class Form1;
class MeasuringView;
class RecentMenu;
class SetupFiles;
class SoundControl;
class SpanView;
class StatusBar;
class ZoomTool;
class QAction;
class QActionGroup;
class QMenu;

// The program's window: the form, unchanged, with a menu bar above it and a
// status bar below, all following the document it owns. The picture's
// actions in the menus are the plot area's own (PlotMenu), so both are
// enabled alike. It builds all its parts: the measuring view and the sound
// add their menus with addMenu() and their entries to the menus below.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    WaveDocument &document() { return m_document; }
    Form1 *form() const { return m_form; }

    QMenu *fileMenu() const { return m_file; }
    QMenu *editMenu() const { return m_edit; }
    QMenu *viewMenu() const { return m_view; }
    QMenu *helpMenu() const { return m_help; }
    // File ▸ Open Recent; a file opened is added with RecentFiles::add().
    RecentMenu *recentMenu() const { return m_recent; }
    // A menu of its own for a feature, placed before Help.
    QMenu *addMenu(const QString &title);

    QAction *quitAction() const { return m_quit; }
    QAction *aboutAction() const { return m_about; }
    QAction *screenStyleAction() const { return m_screenStyle; }
    QAction *reportStyleAction() const { return m_reportStyle; }
    // View ▸ Report ▸ Detail of the Span Shown, enabled in the report style.
    QAction *detailAction() const { return m_detail; }
    // View ▸ True Curve, Envelope and the markers, and their status.
    MeasuringView *measuring() const { return m_measuring; }
    // View ▸ Zoom In, Zoom Out and Whole Span, and the plot area's zooming.
    ZoomTool *zoom() const { return m_zoom; }
    // The span shown, in the status bar.
    SpanView *spanView() const { return m_spanView; }
    // Up, Down and the wheel in the fields, and View ▸ Plot While Stepping.
    FieldStepper *stepper() const { return m_stepper; }
    // Sound ▸ Play, Stop and File ▸ Save Sound….
    SoundControl *sound() const { return m_sound; }
    // File ▸ Open…, Save Setup… and Examples, and files dropped on the window.
    SetupFiles *setupFiles() const { return m_setupFiles; }
    // Opens a setup file, or a figure holding one, into the window: the
    // fields, the views and a Plot. False, with a message, when it cannot
    // be read; the window is then as it was.
    bool openFile(const QString &path);
    StatusBar *status() const { return m_status; }
    // Shows a message in the status bar for a while.
    void showStatus(const QString &message);

    // What Help ▸ About says: the program, its version and its licence.
    static QString aboutText();

signals:
    // A file opened as a setup (not an example).
    void opened(const QString &path);

private:
    void about();

    WaveDocument m_document;
    Form1 *m_form;
    StatusBar *m_status;
    QMenu *m_file;
    QMenu *m_edit;
    QMenu *m_view;
    QMenu *m_help;
    RecentMenu *m_recent;
    QAction *m_quit;
    QAction *m_about;
    QActionGroup *m_styles;
    QAction *m_screenStyle;
    QAction *m_reportStyle;
    QAction *m_detail;
    MeasuringView *m_measuring = nullptr;
    ZoomTool *m_zoom = nullptr;
    SpanView *m_spanView = nullptr;
    FieldStepper *m_stepper = nullptr;
    SoundControl *m_sound = nullptr;
    SetupFiles *m_setupFiles = nullptr;
};
