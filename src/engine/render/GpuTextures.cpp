/*
 * Keeps OpenGL textures in step with the pictures that a draw list names, and binds them for
 * drawing. Prepare comes before Bind in a frame: it frees, refreshes pictures with a texture of
 * their own, brings the atlas pages up to date and adds new glyphs, and Bind then looks up what it
 * left. The helpers work on whichever texture is bound, so the order of binding and uploading
 * matters throughout.
 */
#include "engine/render/GpuTextures.h"

#include "engine/platform/Platform.h"
#include "engine/render/Gl.h"
#include "engine/text/GlyphAtlas.h"

#include <bit>

namespace Tavelorin {
namespace {

/// Backgrounds are never shown at much less than their size, so they save the third that mipmaps cost.
constexpr int LargestMipmappedArea = 1280 * 720;
/// Returning free memory takes milliseconds, so a scene that shows its pictures one after another does it once.
constexpr int QuietFramesBeforeRelease = 30;

// Leaves the new texture bound, which Refresh and Grow rely on. Its storage is immutable, so a
// page that gets taller needs a new texture.
GLuint CreateTexture(GLenum format, int width, int height, int levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return name;
}

// Must come before Halved, so that the colour of transparent pixels does not bleed into the
// smaller levels. Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.Pixels) {
        if (pixel.A == 255) continue;
        for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) *channel = (*channel * pixel.A + 127) / 255;
    }
    return bitmap;
}

/// The picture with its edge pixels repeated into the atlas padding.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(Atlas::Padded(picture.Width), Atlas::Padded(picture.Height));
    for (int y = 0; y < padded.Height; ++y)
        for (int x = 0; x < padded.Width; ++x)
            padded.At(x, y) = picture.At(Clamp(x - Atlas::Padding, 0, picture.Width - 1),
                                         Clamp(y - Atlas::Padding, 0, picture.Height - 1));
    return padded;
}

// An odd last row or column is left out: a width of 5 gives 2, read from columns 0 to 3. At a
// width of 1 the clamp reads the same column twice, so a long thin picture can still shrink along
// its other side.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(std::max(1, bitmap.Width / 2), std::max(1, bitmap.Height / 2));
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, bitmap.Width - 1), top = std::min(2 * y + 1, bitmap.Height - 1);
            const Pixel a = bitmap.At(2 * x, 2 * y), b = bitmap.At(right, 2 * y);
            const Pixel c = bitmap.At(2 * x, top), d = bitmap.At(right, top);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

/// Writes a picture and its mipmaps into the bound texture.
void Upload(Bitmap bitmap, int x, int y, int levels) {
    for (int level = 0; level < levels; ++level) {
        if (level > 0) bitmap = Halved(bitmap);
        // The corner shrinks with the picture: (64, 32) becomes (16, 8) on level 2.
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, bitmap.Width, bitmap.Height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    }
}

} // namespace

GpuTextures::GpuTextures() : glyphs(CreateTexture(GL_R8, GlyphAtlas::Width, GlyphAtlas::Height, 1)) {}

bool GpuTextures::FreeUnneeded(const DrawList& list) {
    // Taking the flag also clears it, so one request sweeps one frame.
    const bool sweeps = std::exchange(sweeping, false);
    for (; sweeps && !pages.empty(); pages.pop_back()) glDeleteTextures(1, &pages.back().Name);

    for (auto& [texture, resident] : residents) resident.Shown = false;
    for (const DrawList::Batch& batch : list.Batches)
        if (const auto found = residents.find(batch.Source.Own.get()); found != residents.end())
            found->second.Shown = true;

    // The map's key is a bare address that does not keep its texture alive, so an expired source
    // goes even if its address was marked as shown above. A live picture goes only in a sweep that
    // does not show it, and names that came from Render are not deleted here.
    const auto forgotten = std::erase_if(residents, [sweeps](const auto& entry) {
        const Resident& resident = entry.second;
        if (!resident.Source.expired() && (resident.Shown || !sweeps)) return false;
        if (resident.Owned) glDeleteTextures(1, &resident.Name);
        return true;
    });
    return sweeps || forgotten > 0;
}

void GpuTextures::Prepare(const DrawList& list, Atlas& atlas) {
    // Freeing comes first, so that two scenes' pictures are never held at once.
    bool heapChanged = FreeUnneeded(list);
    for (const DrawList::Batch& batch : list.Batches) {
        const TexturePtr& texture = batch.Source.Own;
        if (!texture) continue;
        Resident& resident = residents[texture.get()];
        resident.Source = texture;
        // A new entry starts at revision 0, so a picture is read at first sight if its own
        // revision is any other number. Later frames read it again only when that number changes.
        if (std::exchange(resident.Revision, texture->Revision()) != texture->Revision())
            heapChanged |= Refresh(resident, *texture);
    }
    heapChanged |= UploadPages(atlas);
    UploadGlyphs();
    // Decoding and dropping pictures leaves megabytes of free heap behind. A menu whose ambient effects never let the
    // screen rest would keep them until the next scene, so they go back once a run of new pictures has ended.
    framesSinceDecoding = heapChanged ? 0 : std::min(framesSinceDecoding + 1, QuietFramesBeforeRelease + 1);
    // The count stops one past the mark, at 31, so this equality holds on one frame of a quiet run
    // and not on all that follow.
    if (framesSinceDecoding == QuietFramesBeforeRelease) Platform::ReleaseFreeMemory();
}

bool GpuTextures::Refresh(Resident& resident, const Texture& texture) {
    if (const unsigned rendered = texture.Render()) {
        resident.Name = rendered;
        return false;
    }
    Bitmap bitmap = Premultiplied(texture.Read());
    // The caller has already noted the revision, so a picture that gave no pixels is not read
    // again until its revision changes.
    if (bitmap.Pixels.empty()) return false;

    // The number of levels down to one pixel: a longer side of 300 gives 9, from 300, 150 and 75
    // down to 1. Storage with more levels than that would be refused.
    const int fullChain = std::bit_width(unsigned(std::max(bitmap.Width, bitmap.Height)));
    const int levels = std::ssize(bitmap.Pixels) > LargestMipmappedArea ? 1 : std::min(fullChain, Atlas::MipLevels);
    // Only the first upload creates storage. Later revisions are written into the same texture,
    // which relies on the picture keeping its size.
    if (std::exchange(resident.Owned, true))
        glBindTexture(GL_TEXTURE_2D, resident.Name);
    else
        resident.Name = CreateTexture(GL_RGBA8, bitmap.Width, bitmap.Height, levels);
    Upload(std::move(bitmap), 0, 0, levels);
    return true;
}

void GpuTextures::Grow(Page& page, int height) {
    // The new texture is now the bound one, so it receives the copies below, while the old one is
    // read through a framebuffer. Copying each level on the card keeps the pictures already placed
    // without decoding them again.
    const Page old = std::exchange(page, {CreateTexture(GL_RGBA8, Atlas::PageSize, height, Atlas::MipLevels), height});
    if (old.Height == 0) return;

    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (int level = 0; level < Atlas::MipLevels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old.Name, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, Atlas::PageSize >> level, old.Height >> level);
    }
    // Deleting the bound framebuffer also sets the read binding back to the default one.
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &old.Name);
}

bool GpuTextures::UploadPages(Atlas& atlas) {
    // Pages added here have height 0, so Grow creates them without copying. All growing comes
    // before the uploads, since a slot may lie in rows that the old texture lacked.
    pages.resize(atlas.PageCount());
    for (int page = 0; page < atlas.PageCount(); ++page)
        if (atlas.UsedHeight(page) > pages[page].Height) Grow(pages[page], atlas.UsedHeight(page));

    const std::vector<Atlas::Slot> uploads = atlas.TakeUploads();
    for (const Atlas::Slot& slot : uploads) {
        glBindTexture(GL_TEXTURE_2D, pages[slot.Page].Name);
        Upload(Padded(Premultiplied(slot.Picture->Read())), slot.Corner.X, slot.Corner.Y, Atlas::MipLevels);
    }
    return !uploads.empty();
}

void GpuTextures::UploadGlyphs() const {
    glBindTexture(GL_TEXTURE_2D, glyphs);
    // Rows are expected to start at multiples of four bytes by default, so a glyph 5 texels wide
    // would be read as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [glyph, x, y] : GlyphAtlas::TakeUploads())
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, glyph->Width, glyph->Height, GL_RED, GL_UNSIGNED_BYTE,
                        glyph->Field.data());
}

void GpuTextures::BindGlyphs() const {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphs);
    // Unit 0 must be active again, because Bind and the uploads bind to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
}

float GpuTextures::Bind(const DrawList::Surface& surface) const {
    if (surface.Page >= 0) {
        glBindTexture(GL_TEXTURE_2D, pages[surface.Page].Name);
        // A page filled to a quarter of PageSize gives 4, which takes a vertical coordinate of 0.1
        // to 0.4 of the texture.
        return float(Atlas::PageSize) / pages[surface.Page].Height;
    }
    // A picture that Prepare has not seen makes `at` throw. Plain colour has no surface, and the
    // glyphs stand in so that a texture is bound.
    glBindTexture(GL_TEXTURE_2D, surface.Own ? residents.at(surface.Own.get()).Name : glyphs);
    // Wrapping is stored in the texture and outlasts the draw, so it is set each time: one picture
    // may be drawn both tiled and not.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, surface.Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return 1;
}

} // namespace Tavelorin
