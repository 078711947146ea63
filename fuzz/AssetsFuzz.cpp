// The asset readers on any bytes: the JSON of a data asset, then each reader of the game's
// assets on it. Each either reads its values or throws AssetError naming the file and field.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "core/Bonuses.hpp"
#include "core/BuildSettings.hpp"
#include "core/Settings.hpp"
#include "platform/store/AssetError.hpp"
#include "platform/store/JsonDocument.hpp"

namespace {

template <class Asset>
void read(const nlohmann::json& document) {
    try {
        (void)Asset::FromJson(document, "fuzz.json");
    } catch (const engine::AssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::JsonDocument::Result parsed = engine::JsonDocument::parse(text);
    const auto* document = std::get_if<nlohmann::json>(&parsed);
    if (!document) return 0;
    read<game::Settings>(*document);
    read<game::Bonuses>(*document);
    read<game::BuildSettings>(*document);
    return 0;
}
