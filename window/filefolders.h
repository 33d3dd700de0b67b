#pragma once

#include <QString>

#include <array>

// Where each kind of file dialog starts: the first time in the user's own
// folder for that kind (Pictures, Documents, Music), after that in the folder
// a file of that kind last went to or came from, remembered across runs.
// While the program runs it remembers them itself as well, for a settings
// file that cannot be written.
class FileFolders
{
public:
    enum class Kind
    {
        Image, // PNG and SVG
        Data,  // CSV
        Pdf,
        Setup,
        Sound,
    };

    // The folder the dialog for that kind starts in; one that exists.
    QString folderFor(Kind kind) const;
    // `path` is a file of that kind just chosen in a dialog.
    void used(Kind kind, const QString &path);
    // The user's folder for the kind, or the home folder if it does not exist.
    static QString firstFolder(Kind kind);

private:
    std::array<QString, 5> m_used;
};
