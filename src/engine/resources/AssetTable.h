#pragma once

#include "engine/storage/Json.h"

namespace Tavelorin {

/// One key of the asset catalogue.
struct AssetEntry {
    std::string Key;
    /// Relative to the table, among the resources or on the content server.
    std::string File;
    std::string Label;
    std::int64_t Size = 0;
    /// In lower-case hexadecimal.
    std::string Sha256;

    void Fields(JsonFields& field);
    bool Matches(std::string_view bytes) const;
};

/// The asset catalogue's table, as "catalogue.json" holds it.
struct AssetTable {
    int Version = 0;
    std::vector<AssetEntry> Assets;

    /// None unless every entry is sound: a hash becomes a file's name, and a size is what a download may take.
    static std::optional<AssetTable> Parse(std::string_view json);

    void Fields(JsonFields& field);
    /// The first entry whose field has this value.
    const AssetEntry* Find(std::string AssetEntry::*field, std::string_view value) const;
};

std::string Sha256Of(std::string_view bytes);

} // namespace Tavelorin
