// The date-time parser and the offline payment on any text: a time either parses to a real date
// or is refused, and what it pays is never negative, NaN or beyond the range of an amount.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/SavedGame.hpp"
#include "platform/system/DateTimeText.hpp"
#include "platform/base/ManualClock.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = engine::DateTimeText::parse(text)) {
        if (engine::DateTimeText::format(*parsed) != text) std::abort();  // one form, both ways
        (void)engine::DateTimeText::toTimePoint(*parsed);
    }
    static const engine::ManualClock clock(std::chrono::sys_days{std::chrono::year{2024} / 6 / 15});
    const auto payment = game::SavedGame::OfflinePayment(1e6f, text, clock);
    if (!std::isfinite(payment) || payment < 0 || payment > std::numeric_limits<float>::max()) std::abort();
    return 0;
}
