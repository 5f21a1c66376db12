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
    // The QOI reader always gives four bytes a pixel in our order, with full alpha where the file has none.
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface || surface->format->BytesPerPixel != sizeof(Pixel)) return {};

    Bitmap bitmap;
    bitmap.Width = surface->w;
    bitmap.Height = surface->h;
    bitmap.Pixels.reserve(std::size_t(bitmap.Width) * bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        const auto* row = static_cast<const Pixel*>(RowOf(surface, y));
        bitmap.Pixels.insert(bitmap.Pixels.end(), row, row + bitmap.Width);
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
