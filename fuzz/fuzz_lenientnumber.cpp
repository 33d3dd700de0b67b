// Any bytes as a field's text.
#include "lenientnumber.h"
#include "ploterror.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The number read, or nothing when it raised the program's error. Anything
// else escaping is a fault.
std::optional<double> read(std::string_view text)
{
    try {
        const double value = readNumber(text, WaveSource::Field::Text1);
        if (!std::isfinite(value))
            std::abort();
        return value;
    } catch (const PlotError &error) {
        if (error.reason() != PlotError::Reason::NumberOutOfRange || error.excerpt().empty())
            std::abort();
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> value = read(text);

    // Trailing text is ignored, and an x can never extend a number.
    const std::optional<double> extended = read(text + "x");
    if (value.has_value() != extended.has_value())
        std::abort();
    if (value && std::signbit(*value) != std::signbit(*extended))
        std::abort();
    if (value && *value != *extended)
        std::abort();

    // Text that does not begin with a sign, digit or period reads 0.
    std::size_t i = text.find_first_not_of(" \t\n\r\v\f");
    const char first = i == std::string::npos ? '\0' : text[i];
    const bool mayBeNumber =
        first == '+' || first == '-' || first == '.' || (first >= '0' && first <= '9');
    if (!mayBeNumber && (!value || *value != 0.0))
        std::abort();
    // A negative number needs a leading minus.
    if (value && *value < 0 && first != '-')
        std::abort();
    return 0;
}
