/*
 * Rebuilds the menu from the stored list whenever it is about to show, with the Clear Menu action
 * kept as the fixed end that entries are inserted before. Choosing an entry only emits its path.
 */
#include "recentmenu.h"

#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>

RecentMenu::RecentMenu(QWidget *parent)
    : QMenu(tr("Open &Recent"), parent), m_clear(new QAction(tr("&Clear Menu"), this))
{
    setToolTipsVisible(true);
    m_clear->setStatusTip(tr("Forget the files opened and saved lately"));
    connect(m_clear, &QAction::triggered, this, [] { RecentFiles::clear(); });
    // The settings are read only once the menu is opened, not as the window
    // starts.
    connect(this, &QMenu::aboutToShow, this, &RecentMenu::fill);
    addAction(m_clear);
    m_clear->setEnabled(false);
}

void RecentMenu::fill()
{
    for (QAction *action : actions())
        if (action != m_clear) {
            removeAction(action);
            // Deleted later, not at once, as an entry may still be delivering its signal.
            if (action->parent() == this)
                action->deleteLater();
        }
    const QStringList files = RecentFiles::files();
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString native = QDir::toNativeSeparators(files[i]);
        // Two files of the same name are told apart by their folders.
        QString shown = names.count(names[i]) > 1 ? native : names[i];
        // A single ampersand would mark a mnemonic: "A&B.svg" becomes "A&&B.svg". This comes
        // before the number's own ampersand is added.
        shown.replace(u'&', QLatin1String("&&"));
        // The first nine get a digit key, as in "&1 waves.png". Filling both places in one call
        // keeps a "%1" in a file name literal.
        auto *entry = new QAction(
            i < 9 ? QStringLiteral("&%1 %2").arg(QString::number(i + 1), shown) : shown, this);
        entry->setStatusTip(native);
        entry->setToolTip(native);
        connect(entry, &QAction::triggered, this,
                [this, file = files[i]] { emit openRequested(file); });
        insertAction(m_clear, entry);
    }
    if (!files.isEmpty())
        insertSeparator(m_clear);
    m_clear->setEnabled(!files.isEmpty());
}
