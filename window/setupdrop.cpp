/*
 * Filters the events of the window and the given widgets, so a drag of one local file is claimed
 * before the widget under it reacts. The dropped path goes to SetupFiles; other drags pass
 * through.
 */
#include "setupdrop.h"

#include "setupfiles.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

SetupDrop::SetupDrop(SetupFiles &files, QWidget *window, const QList<QWidget *> &also)
    : QObject(window), m_files(files)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QWidget *widget : also)
        widget->installEventFilter(this);
}

std::optional<QString> SetupDrop::localFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile())
        return std::nullopt;
    return urls[0].toLocalFile();
}

bool SetupDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // An enter event derives from the move event, so one cast serves both.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!localFile(drag->mimeData()))
            return false;
        // A copy is reported, since a source told of a move may delete its file.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // The path is taken out now because the mime data belongs to the drag; the timer's lambda
        // carries its own copy.
        const std::optional<QString> path = localFile(drop->mimeData());
        if (!path)
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Opened once the drag is over: a message box, or Plot, must not
        // run inside the drag's own event loop, where the source waits.
        QTimer::singleShot(0, &m_files, [files = &m_files, file = *path] { files->open(file); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
