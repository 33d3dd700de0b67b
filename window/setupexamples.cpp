#include "setupexamples.h"

#include "setupfile.h"
#include "setupfiles.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace {

struct Entry
{
    const char *file;
    const char *title;
};

// From the plainest to the one that needs the views.
constexpr std::array Entries{
    Entry{"constructive.wave", QT_TRANSLATE_NOOP("SetupExamples", "Constructive Interference")},
    Entry{"destructive.wave", QT_TRANSLATE_NOOP("SetupExamples", "Destructive Interference")},
    Entry{"beats.wave", QT_TRANSLATE_NOOP("SetupExamples", "Beats")},
    Entry{"tuning-forks.wave", QT_TRANSLATE_NOOP("SetupExamples", "Tuning Forks")},
    Entry{"aliasing.wave", QT_TRANSLATE_NOOP("SetupExamples", "Aliasing")},
};

} // namespace

SetupExamples::SetupExamples(SetupFiles &files, QMenu *menu) : QObject(menu), m_menu(menu)
{
    for (const Entry &entry : Entries) {
        const SetupResult read =
            SetupFile::load(QStringLiteral(":/examples/") + QLatin1String(entry.file));
        // Built in and tested: one that does not read is left out, not shown broken.
        if (!read)
            continue;
        const QString title = tr(entry.title);
        m_examples.push_back({title, *read.setup});
        QAction *action = m_menu->addAction(title);
        action->setStatusTip(read.setup->description);
        connect(action, &QAction::triggered, &files,
                [&files, title, setup = *read.setup] { files.show(setup, title); });
    }
}
