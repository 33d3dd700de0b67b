#pragma once

#include <QString>

// The program's texts in the user's language. The command line, the export
// and the sound speak before any application object exists, and Qt
// translates only through one, so the translators live here and every text
// reaches them whether an application is running or not.
namespace Translation {

// The first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// that is English or has a translation; nothing is loaded for English, so
// that English costs nothing at start-up. Looked for once, when first
// needed: the window, which loads its own, must not pay for the command
// line's. Returns the language loaded, such as "fr" or "pt_BR", or "".
QString load();

// The decimal mark of the language loaded: a period unless a translation
// writes its numbers otherwise. For figures only: fields, readout and CSV
// keep the period.
QString decimalMark();

// Hands the program's translator, loaded if need be, to the application
// object now running, so that tr() in the widgets speaks the language too.
void install();

// Qt's own translation for the language (Debian's qt6-translations-l10n),
// for its dialogs and menus. Loading it costs a few milliseconds, so the
// window asks for it once it is shown.
void installQt();

// The translation of a text, or the text itself.
QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                  int n = -1);

} // namespace Translation
