#pragma once

#include "setup.h"

#include <QByteArray>
#include <QString>

class QXmlStreamWriter;

// The setup a figure was made from, put where each format keeps such
// things (setup/figuresetup.h finds it again): the same text as a setup
// file, which names no other file and runs nothing.
namespace FigureMetadata {

// The PNG with an uncompressed iTXt chunk, the program's keyword and the
// setup as UTF-8, before its IEND; unchanged if it does not end in one.
QByteArray pngWithSetup(const QByteArray &png, const Setup &setup);

// A <metadata> element holding the setup in the program's namespace, for an
// SVG's root.
void writeSvgMetadata(QXmlStreamWriter &xml, const Setup &setup);

// A PDF's XMP packet: its title, subject and creator tool, and the setup.
QByteArray xmp(const QString &title, const Setup &setup);
// The subject a PDF gives: the setup's description, or its waves.
QString subjectOf(const Setup &setup);

// A WAV's LIST chunk of type INFO with the setup as its ICMT comment, to be
// appended after the samples.
QByteArray wavInfo(const Setup &setup);

} // namespace FigureMetadata
