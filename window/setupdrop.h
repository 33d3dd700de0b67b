#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QMimeData;
class SetupFiles;
class QWidget;

// A file dropped on the window opens as File ▸ Open… opens it. A drag is
// taken only when it carries one file on this computer; a web address, a
// text or several files are left to the widget under the pointer.
class SetupDrop : public QObject
{
    Q_OBJECT

public:
    // Takes drops on `window` and on each of `also`, whose own drops (a
    // field's text) still go to them.
    SetupDrop(SetupFiles &files, QWidget *window, const QList<QWidget *> &also);

    // The local file a drag carries, if it carries just one.
    static std::optional<QString> localFile(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SetupFiles &m_files;
};
