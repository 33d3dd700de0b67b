// The setup reader on any bytes, as a setup file and as a figure: whatever
// it accepts, written back and read again, gives the same setup and text.
#include "figuresetup.h"
#include "setupfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void roundTrip(QByteArrayView bytes)
{
    const SetupResult first = SetupFile::read(bytes);
    if (!first)
        return;
    const QByteArray written = SetupFile::write(*first.setup);
    const SetupResult second = SetupFile::read(written);
    if (!second || !(*second.setup == *first.setup) || !second.notes.isEmpty() ||
        SetupFile::write(*second.setup) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    roundTrip(bytes);
    if (const auto kind = FigureSetup::kindOf(bytes))
        if (const auto text = FigureSetup::textIn(*kind, bytes))
            roundTrip(*text);
    return 0;
}
