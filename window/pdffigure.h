#pragma once

#include "figure.h"

#include <QPageLayout>

class DisplayList;
class QIODevice;

// A figure on one PDF page, in vectors, through Qt Gui's PDF writer: the
// page as `layout` says, the figure fitted to its printable area with its
// shape kept.
namespace PdfFigure {

// A4 across, with margins of 10 mm.
QPageLayout defaultLayout();

// False when the writer could not begin or finish the page.
bool write(const DisplayList &picture, FigureStyle style, QIODevice &device,
           const QPageLayout &layout = defaultLayout(), int resolution = 1200,
           const PictureLayers &layers = {});

} // namespace PdfFigure
