/*
 * Fills the examples menu from setup files built into the program as resources. The constructor
 * walks a fixed table once, loads each file, translates its title and description, keeps the
 * result and adds a menu action for it. Triggering an action hands a copy of the setup to
 * SetupFiles::show, so no file is read at that moment.
 */
#include "setupexamples.h"

#include "setupfile.h"
#include "setupfiles.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace {

// QT_TRANSLATE_NOOP only marks the strings for extraction and leaves them plain literals, which a
// constexpr table can hold. The lookup happens later through tr(), in the same SetupExamples
// context.
struct Entry
{
    const char *file;
    const char *title;
    // The file's own description, so that the teacher's sentence is said in
    // the user's language too.
    const char *sentence;
};

// From the plainest to the one that needs the views.
constexpr std::array Entries{
    Entry{"constructive.wave", QT_TRANSLATE_NOOP("SetupExamples", "Constructive Interference"),
          QT_TRANSLATE_NOOP("SetupExamples",
                            "Constructive interference: two equal waves in step add up to one "
                            "wave twice as tall.")},
    Entry{"destructive.wave", QT_TRANSLATE_NOOP("SetupExamples", "Destructive Interference"),
          QT_TRANSLATE_NOOP("SetupExamples",
                            "Destructive interference: shift one wave by half a cycle (a phase "
                            "difference of 1, that is pi) and the two cancel: the sum is flat.")},
    Entry{"beats.wave", QT_TRANSLATE_NOOP("SetupExamples", "Beats"),
          QT_TRANSLATE_NOOP("SetupExamples",
                            "Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their "
                            "sum swells and fades; it beats at the difference of the "
                            "frequencies, once every ten seconds.")},
    Entry{"tuning-forks.wave", QT_TRANSLATE_NOOP("SetupExamples", "Tuning Forks"),
          QT_TRANSLATE_NOOP("SetupExamples",
                            "Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by "
                            "cycle, but the true curve and the envelope show the sound growing "
                            "loud and soft twice a second, the beat a musician tunes away.")},
    Entry{"aliasing.wave", QT_TRANSLATE_NOOP("SetupExamples", "Aliasing"),
          QT_TRANSLATE_NOOP("SetupExamples",
                            "Aliasing: drawn from 20 samples a second, the 21 Hz wave looks "
                            "just like the 1 Hz wave beside it, only taller; View ▸ True Curve "
                            "shows it as it really is.")},
};

} // namespace

// The menu becomes the QObject parent, so it deletes this object along with itself.
SetupExamples::SetupExamples(SetupFiles &files, QMenu *menu) : QObject(menu), m_menu(menu)
{
    for (const Entry &entry : Entries) {
        const SetupResult read =
            SetupFile::load(QStringLiteral(":/examples/") + QLatin1String(entry.file));
        // Built in and tested: one that does not read is left out, not shown broken.
        if (!read)
            continue;
        const QString title = tr(entry.title);
        Setup setup = *read.setup;
        // Only a description equal to the table's sentence is translated; one that differs by a
        // single character stays as the file has it.
        if (setup.description == QString::fromUtf8(entry.sentence))
            setup.description = tr(entry.sentence);
        m_examples.push_back({title, setup});
        QAction *action = m_menu->addAction(title);
        action->setStatusTip(setup.description);
        // The lambda copies title and setup, since the loop's own end with each pass. With files
        // as the context object, the connection ends when files is destroyed, so the captured
        // reference is not used after that.
        connect(action, &QAction::triggered, &files,
                [&files, title, setup] { files.show(setup, title); });
    }
}
