#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace Tavelorin::Platform {

/// Empty when the file cannot be read.
Bitmap LoadPicture(const std::filesystem::path& file);
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Tavelorin::Platform
