#pragma once

#include "setup.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class MainWindow;
class SetupExamples;
class QAction;

// Setup files in a main window: File ▸ Open… and Save Setup…, and the one
// way a setup or a figure of the program's own is opened, whether chosen
// in the dialog, dropped, picked from Open Recent or given as an example.
// Opening fills the fields and the check boxes, sets the views and presses
// Plot, as a user would; a file that cannot be read leaves the window as it
// was and says why. Files dropped on the window are opened here too.
class SetupFiles : public QObject
{
    Q_OBJECT

public:
    explicit SetupFiles(MainWindow *window);

    QAction *openAction() const { return m_open; }
    QAction *saveSetupAction() const { return m_saveSetup; }
    // File ▸ Examples.
    SetupExamples *examples() const { return m_examples; }

    // How the file to open is asked for: `folder` to start in, the name
    // filters offered, the first chosen; an empty path when cancelled.
    // Tests put their own here.
    using OpenDialogPresenter =
        std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                              const QStringList &filters)>;
    void setOpenDialogPresenter(OpenDialogPresenter presenter);
    static QString showOpenDialog(QWidget *parent, const QString &caption, const QString &folder,
                                  const QStringList &filters);

    // Opens a setup file or a figure holding one; opened() when it did.
    bool open(const QString &path);
    // Puts a setup read elsewhere into the window; `name` is what the status
    // bar calls it.
    void show(const Setup &setup, const QString &name);

    // Asks for a file and opens it.
    void openFromDialog();
    // Asks for a file and writes the setup of the picture shown to it.
    void saveSetup();

signals:
    void opened(const QString &path);

private:
    void apply(const Setup &setup);

    MainWindow *m_window;
    QAction *m_open;
    QAction *m_saveSetup;
    SetupExamples *m_examples;
    OpenDialogPresenter m_askForFile;
};
