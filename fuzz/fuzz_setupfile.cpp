// The setup reader on any bytes: whatever it accepts, written back and read
// again, gives the same setup and the same text.
#include "figuresetup.h"
#include "setupfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SetupResult first = SetupFile::read(bytes);
    if (const auto kind = FigureSetup::kindOf(bytes))
        (void)FigureSetup::textIn(*kind, bytes);
    if (!first)
        return 0;
    const QByteArray written = SetupFile::write(*first.setup);
    const SetupResult second = SetupFile::read(written);
    if (!second || !(*second.setup == *first.setup) || !second.notes.isEmpty() ||
        SetupFile::write(*second.setup) != written)
        std::abort();
    return 0;
}
