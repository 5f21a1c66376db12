/*
 * Draws a list of textured, tinted quads with one vertex buffer and three shader programs,
 * repainting only the parts of the picture that changed. Draw picks the target and asks Damage for
 * the parts; DrawInto then readies the textures, sets the GL state, uploads the corners and
 * repaints one part after another under a scissor. Capture takes the same path into a buffer of
 * its own, with the whole picture as the single part. Corners come in fours, one quad each, and
 * the index arithmetic rests on that. The vertex shader premultiplies the tint, which the blend
 * function relies on.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Damage.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace Tavelorin {
namespace {

// Positions are pixels from the bottom left: on a screen 200 wide, x = 50 becomes 50 / 200 * 2 - 1
// = -0.5. Only corners with a positive cornerEdge.y, the glyphs, keep their uv as it is; the
// others have v scaled by pictureStretch, which DrawInto sets for each batch it draws.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec2 cornerEdge;
uniform vec2 screen;
uniform float pictureStretch;
out vec2 uv;
out vec4 tint;
flat out vec2 edge;

void main() {
    uv = cornerUv * vec2(1.0, cornerEdge.y > 0.0 ? 1.0 : pictureStretch);
    tint = vec4(cornerTint.rgb * cornerTint.a, cornerTint.a);
    edge = cornerEdge;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

/// What both fragment shaders take. The negative bias in their reads leans towards the larger mipmap, which keeps
/// scaled tiles crisp.
constexpr const char* FragmentInputs = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in vec2 edge;
out vec4 color;
)";

// The sign of edge.y picks the kind of quad: positive for a glyph, negative for plain colour, zero
// for a picture. For a glyph, edge.x is the value at the outline and edge.y the steepness: with
// 0.5 and 8, a sample of 0.5 covers half and 0.5625 covers fully. The picture is read before the
// branch because its mipmap choice needs derivatives, which are undefined inside a branch that
// varies between pixels.
constexpr const char* FragmentShader = R"(
uniform sampler2D glyphs;

void main() {
    vec4 texel = texture(picture, uv, -0.6);
    if (edge.y > 0.0)
        texel = vec4(clamp((textureLod(glyphs, uv, 0.0).r - edge.x) * edge.y + 0.5, 0.0, 1.0));
    else if (edge.y < 0.0)
        texel = vec4(1.0);
    color = tint * texel;
})";

/// The same for batches without glyphs, and for those with nothing but glyphs and plain colour. A software rasteriser
/// runs both ways of a branch, and a second texture read for every pixel would nearly double what a layer costs.
constexpr const char* GlyphShader = R"(
uniform sampler2D glyphs;

void main() {
    float cover = clamp((textureLod(glyphs, uv, 0.0).r - edge.x) * edge.y + 0.5, 0.0, 1.0);
    color = tint * (edge.y > 0.0 ? vec4(cover) : vec4(1.0));
})";

constexpr const char* PictureShader = R"(
void main() {
    vec4 texel = texture(picture, uv, -0.6);
    color = tint * (edge.y < 0.0 ? vec4(1.0) : texel);
})";

unsigned BuildQuadProgram(const char* fragmentMain) {
    return BuildProgram(VertexShader, (std::string(FragmentInputs) + fragmentMain).c_str());
}

constexpr int QuadIndices[] = {0, 1, 2, 0, 2, 3};

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

Renderer::Renderer()
    : program(BuildQuadProgram(FragmentShader)), glyphProgram(BuildQuadProgram(GlyphShader)),
      pictureProgram(BuildQuadProgram(PictureShader)) {
    // The glyphs sampler reads texture unit 1, while picture stays on unit 0, the default of a
    // sampler uniform.
    for (const unsigned each : {program, glyphProgram}) {
        glUseProgram(each);
        glUniform1i(glGetUniformLocation(each, "glyphs"), 1);
    }

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so it has to be bound first; UploadGeometry and
    // DrawInto then get the index buffer back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    using Corner = DrawList::Corner;
    // Each call takes the next location, so the calls below must keep the order of the shader's
    // inputs. Types other than float are normalised: a tint byte of 255 arrives as 1.0.
    auto attribute = [location = 0u](int count, GLenum type, std::size_t offset) mutable {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Corner), Offset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Corner, Position));
    attribute(2, GL_FLOAT, offsetof(Corner, Uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Corner, Tint));
    attribute(2, GL_FLOAT, offsetof(Corner, Threshold));
    glBindVertexArray(0);
}

void Renderer::UploadGeometry(const DrawList& list) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Corners).size_bytes(), list.Corners.data(), GL_STREAM_DRAW);
    // Indices depend only on the number of quads, so they are rebuilt only when the corners
    // outgrow them, with room to spare: 100 corners give indices for 200, which is 50 quads and
    // 300 indices.
    if (list.Corners.size() <= indexedCorners) return;

    indexedCorners = list.Corners.size() * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedCorners; first += 4)
        for (const int corner : QuadIndices) indices.push_back(first + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Renderer::DrawInto(unsigned framebuffer, const DrawList& list, Atlas& atlas, Vec2 size,
                        std::span<const Box> parts) {
    // Pictures that render themselves do so in here and leave any state behind, so all of ours is set afterwards.
    textures.Prepare(list, atlas);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, ToInt(size.X), ToInt(size.Y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const unsigned each : {program, glyphProgram, pictureProgram}) {
        glUseProgram(each);
        glUniform2f(glGetUniformLocation(each, "screen"), size.X, size.Y);
    }
    // Must name the program that the loop above left in use, or the first switch below could be
    // wrongly skipped.
    unsigned used = pictureProgram;
    textures.BindGlyphs();
    UploadGeometry(list);

    const auto endOf = [&](std::size_t index) {
        return index + 1 < list.Batches.size() ? list.Batches[index + 1].FirstCorner : int(list.Corners.size());
    };
    std::vector<Box> reaches, quadReaches;
    for (std::size_t index = 0; index < list.Batches.size(); ++index) reaches.push_back(BatchBounds(list, index));
    for (std::size_t corner = 0; corner + 4 <= list.Corners.size(); corner += 4) {
        Box box{list.Corners[corner].Position, list.Corners[corner].Position};
        for (std::size_t other = corner + 1; other < corner + 4; ++other)
            box = box.Including(list.Corners[other].Position);
        quadReaches.push_back(box);
    }
    const auto scissor = [](Box box) {
        glScissor(ToInt(box.Min.X), ToInt(box.Min.Y), ToInt(box.Width()), ToInt(box.Height()));
    };
    // Turns corner numbers into index positions: from 8 to 16 draws 12 indices, starting at index
    // 12, or byte 48.
    const auto drawQuads = [](int from, int to) {
        glDrawElements(GL_TRIANGLES, (to - from) / 4 * 6, GL_UNSIGNED_INT, Offset(from / 4 * 6 * sizeof(GLuint)));
    };
    glEnable(GL_SCISSOR_TEST);
    for (const Box part : parts) {
        // What lies under an opaque cover is never seen, and a clear fills faster than a quad.
        const std::optional<Cover> cover = LastCover(list, part);
        const Color ground = cover ? Color::FromBytes(cover->Tint.R, cover->Tint.G, cover->Tint.B) : Color::Black;
        const int from = cover ? cover->FirstCorner + 4 : 0;
        // The clear obeys the scissor, which a batch of the part before may have left narrower or
        // elsewhere.
        scissor(part);
        glClearColor(ground.R, ground.G, ground.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        bool anyDrawn = false;
        for (std::size_t index = 0; index < list.Batches.size(); ++index) {
            const Box drawn = ScissorOf(list.Batches[index].Clip).Intersection(part);
            const int end = endOf(index);
            // A cover can lie inside a batch: for corners 0 to 80 and a cover at 40, drawing
            // starts at 44. Batches that end before that point are skipped.
            const int first = std::max(list.Batches[index].FirstCorner, from);
            if (first >= end || drawn.IsEmpty() || reaches[index].Intersection(part).IsEmpty()) continue;
            const DrawList::Batch& batch = list.Batches[index];
            bool bound = false;
            // Only the runs of quads that reach the part are drawn: a small part need not shade the whole screen's
            // corners again.
            const auto reachesPart = [&](int corner) { return !quadReaches[corner / 4].Intersection(drawn).IsEmpty(); };
            for (int runStart = first; runStart < end; runStart += 4) {
                if (!reachesPart(runStart)) continue;
                int runEnd = runStart + 4;
                while (runEnd < end && reachesPart(runEnd)) runEnd += 4;
                // Done only once a run is known to reach the part, so batches out of sight cost no
                // state changes. The uniform has to follow glUseProgram, as it goes to the program
                // in use.
                if (!bound) {
                    scissor(drawn);
                    const unsigned wanted = !batch.Glyphs                                ? pictureProgram
                                            : batch.Source.Page < 0 && !batch.Source.Own ? glyphProgram
                                                                                         : program;
                    if (wanted != used) glUseProgram(used = wanted);
                    glUniform1f(glGetUniformLocation(used, "pictureStretch"), textures.Bind(batch.Source));
                    bound = true;
                }
                if (!anyDrawn && ground == Color::Black) {
                    // Blended over black, the first quad gives its own colour and leaves the cleared alpha, so it
                    // need not read the frame: under a software rasteriser that is a sixth of a full-screen layer's
                    // cost.
                    glDisable(GL_BLEND);
                    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
                    drawQuads(runStart, runStart + 4);
                    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                    glEnable(GL_BLEND);
                    if (runStart + 4 < runEnd) drawQuads(runStart + 4, runEnd);
                } else {
                    drawQuads(runStart, runEnd);
                }
                anyDrawn = true;
                // The quad at runEnd is either past the batch or known not to reach the part, so
                // the loop's own step may skip it.
                runStart = runEnd;
            }
        }
    }
    // Left on, the scissor would also cut the copy that Draw makes into the window.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

bool Renderer::KeepFrameOfSize(Vec2 size) {
    if (keptFramebuffer && size == keptSize) return false;
    // Storage from glTexStorage2D cannot be resized, so another size needs a new texture. Its
    // contents are undefined, and the true given back makes Draw repaint the whole. On the first
    // call the names are 0, which the delete calls ignore.
    glDeleteFramebuffers(1, &keptFramebuffer);
    glDeleteTextures(1, &keptColors);
    glGenFramebuffers(1, &keptFramebuffer);
    glGenTextures(1, &keptColors);
    glBindTexture(GL_TEXTURE_2D, keptColors);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, ToInt(size.X), ToInt(size.Y));
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keptColors, 0);
    keptSize = size;
    return true;
}

void Renderer::Draw(const DrawList& list, const DrawList& before, Atlas& atlas, Vec2 size, bool windowKeepsFrame) {
    if (windowKeepsFrame) {
        const bool fresh = std::exchange(windowSize, size) != size;
        DrawInto(0, list, atlas, size, Damage(fresh ? DrawList() : before, list, size));
        return;
    }
    const bool fresh = KeepFrameOfSize(size);
    DrawInto(keptFramebuffer, list, atlas, size, Damage(fresh ? DrawList() : before, list, size));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int width = ToInt(size.X), height = ToInt(size.Y);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::Capture(const DrawList& list, Atlas& atlas, Vec2 size) {
    Bitmap shot(ToInt(size.X), ToInt(size.Y));
    GLuint framebuffer = 0, colors = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, shot.Width, shot.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);

    const Box whole{{0, 0}, size};
    DrawInto(framebuffer, list, atlas, size, {&whole, 1});
    // Reads from the framebuffer that DrawInto left bound. OpenGL gives the bottom row first,
    // which is the order a Bitmap keeps.
    glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colors);
    return shot;
}

} // namespace Tavelorin
