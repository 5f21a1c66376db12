#include "engine/platform/Pictures.h"

#include <SDL_image.h>

namespace Tavelorin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Surfaces run from the top down, bitmaps from the bottom up.
void* RowOf(const Surface& surface, int y) {
    return static_cast<char*>(surface->pixels) + std::size_t(surface->h - 1 - y) * surface->pitch;
}

} // namespace

Bitmap Platform::LoadPicture(const std::filesystem::path& file) {
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.Height; ++y) {
        if (SDL_ConvertPixels(bitmap.Width, 1, surface->format->format, RowOf(surface, y), surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, y), bitmap.Width * sizeof(Pixel)) != 0)
            return {};
    }
    return bitmap;
}

bool Platform::SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width, bitmap.Height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    for (int y = 0; y < bitmap.Height; ++y)
        SDL_memcpy(RowOf(surface, y), &bitmap.Pixels[std::size_t(y) * bitmap.Width], bitmap.Width * sizeof(Pixel));
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace Tavelorin
