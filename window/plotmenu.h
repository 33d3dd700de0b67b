#pragma once

#include "exportformat.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class Form1;
class QAction;
class QMenu;

// The plot area's context menu (right click, the Menu key or Shift+F10):
// Save Image…, Copy Image and Save Data…. Save Image… is also on the
// window's Save key. What is saved is the plot area's retained picture,
// written from its display list by the exporters.
class PlotMenu : public QObject
{
    Q_OBJECT

public:
    explicit PlotMenu(Form1 *form);

    // Made when first needed: the window starts without it.
    QMenu *menu();
    QAction *saveImageAction() const { return m_saveImage; }
    QAction *copyImageAction() const { return m_copyImage; }
    QAction *saveDataAction() const { return m_saveData; }

    // How a file name is asked for: returns the chosen path, or an empty
    // string when cancelled. Tests put their own here.
    using FileDialogPresenter =
        std::function<QString(QWidget *parent, const QString &caption, const QString &path,
                              const QString &filters, QString *selectedFilter)>;
    void setFileDialogPresenter(FileDialogPresenter presenter);

    // Opens the menu at a position on screen.
    void popup(QPoint globalPosition);

    void saveImage();
    void copyImage();
    void saveData();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateActions();
    QString askForPath(const QString &caption, const QString &fileName, const QString &filters,
                       QString *selectedFilter);
    void save(const QString &path, ExportFormat format);

    Form1 *m_form;
    QWidget *m_plot;
    QMenu *m_menu = nullptr;
    QAction *m_saveImage;
    QAction *m_copyImage;
    QAction *m_saveData;
    FileDialogPresenter m_askForPath;
    QString m_folder; // where the last file went, while the program runs
};
