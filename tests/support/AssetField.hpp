#pragma once
#include <functional>

namespace test {

/// A number of a data asset, for a table of them: its key in the JSON, how the loaded asset
/// reads it (a member or a lambda: some are read through a base or as a count), and the
/// value the asset's constructor gives it.
template <class Asset>
struct AssetField {
    const char* key;
    std::function<float(const Asset&)> read;
    float constructorValue;
};

}  // namespace test
