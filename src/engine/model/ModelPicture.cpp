/*
 * Draws a model shot into a studio's renderbuffers, then copies it into a texture whose name goes
 * back to the caller. ModelPicture makes its Renderer on the first Render and drops it when the
 * smoothing changes. Renderers of one size and sample count share a Studio, which works because
 * Draw clears the shared buffers first and copies them out before it returns. The vertices and
 * pictures of a model stay on the GPU until a shot names another model. Making, drawing and
 * destroying all call OpenGL, so they need its context to be current.
 */
#include "engine/model/ModelPicture.h"

#include "engine/model/ModelMath.h"
#include "engine/render/Gl.h"

#include <map>
#include <tuple>

namespace Tavelorin {
namespace {

/// Where the picture is shown at its own size or near it. Shown much smaller, its pixels blend enough by themselves.
constexpr int SmoothingSamples = 4;

// The light is worked out per vertex on linear values: the skin's colour is raised to 2.2 first,
// and the sum goes back through 1 / 2.2. The key light is 1 for a face towards the light, (0 +
// 0.25) / 1.25 = 0.2 for one at right angles to it, and reaches 0 where the dot product is -0.25.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 linearColor;
layout(location = 3) in vec2 uv;
uniform mat4 toClip;
uniform mat3 normalToWorld;
uniform vec3 toLight, toCamera, lightColor;
uniform vec4 skin;   // A colour, and 1 where it replaces the model's own.
uniform vec4 tiling; // Scale and offset.
out vec3 shade;
out vec2 texel;

void main() {
    vec3 facing = normalize(normalToWorld * normal);
    // A cool ambient and a key light that wraps past the edge keep the shaded side readable on a dark screen.
    vec3 ambient = mix(vec3(0.25, 0.23, 0.27), vec3(0.36, 0.38, 0.44), facing.y * 0.5 + 0.5);
    float key = max(dot(facing, toLight) + 0.25, 0.0) / 1.25;
    float rim = pow(1.0 - min(abs(dot(facing, toCamera)), 1.0), 3.0);
    vec3 color = mix(linearColor, pow(skin.rgb, vec3(2.2)), skin.a);
    shade = pow(color * (ambient + lightColor * (0.85 * key + 0.3 * rim)), vec3(1.0 / 2.2));
    texel = uv * tiling.xy + tiling.zw;
    gl_Position = toClip * vec4(position, 1.0);
})";

// The picture multiplies a shade that is already gamma-encoded, so its pixels are used as stored.
// Alpha is fixed at 1: the model covers the background fully, even where its picture is
// transparent.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform bool textured;
in vec3 shade;
in vec2 texel;
out vec4 pixel;

void main() {
    pixel = vec4(textured ? shade * texture(picture, texel).rgb : shade, 1.0);
})";

/// Owns one OpenGL object of the kind that the two functions make and delete.
template <auto Make, auto Delete>
class GlName {
public:
    GlName() { Make(1, &name); }
    // This rules out moving as well, so a name has one owner and the object must be built where it
    // stays.
    GlName(const GlName&) = delete;
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

// Leaves the texture bound, which UsePicture relies on for the draw that follows. Null pixels
// reserve the storage without filling it. The minifying filter must be set because OpenGL's
// default expects mipmaps, and only level 0 is given here.
void Store(GLuint texture, int width, int height, const Pixel* pixels, GLint wrap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// The program and the buffers drawn into, which all pictures of one size and sampling take turns to use.
class Studio {
public:
    const GLuint Program = BuildProgram(VertexShader, FragmentShader);
    const GlFramebuffer Stage;

    // The map holds weak pointers, so a studio and its buffers go with the last renderer that uses
    // them. The expired entry stays and is filled again on the next request for that size.
    static std::shared_ptr<Studio> OfSize(int width, int height, int samples) {
        static std::map<std::tuple<int, int, int>, std::weak_ptr<Studio>> inUse;
        auto studio = inUse[{width, height, samples}].lock();
        if (!studio) inUse[{width, height, samples}] = studio = std::make_shared<Studio>(width, height, samples);
        return studio;
    }

    Studio(int width, int height, int samples) {
        // Must stay bound while the buffers are attached, since attaching acts on the bound
        // framebuffer. Both buffers get the same sample count, without which the framebuffer would
        // be incomplete.
        glBindFramebuffer(GL_FRAMEBUFFER, Stage);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    ~Studio() { glDeleteProgram(Program); }

    // Setting a uniform acts on the program in use, so glUseProgram has to come before any use of
    // this.
    GLint Uniform(const char* name) const { return glGetUniformLocation(Program, name); }
    void Set(const char* name, glm::vec3 value) const { glUniform3fv(Uniform(name), 1, glm::value_ptr(value)); }

private:
    GlRenderbuffer color, depth;
};

} // namespace

// Holds what pictures cannot share: the finished texture, the vertex buffer and its layout, and
// the uploaded pictures.
class ModelPicture::Renderer {
public:
    Renderer(int width, int height, int samples)
        : width(width), height(height), studio(Studio::OfSize(width, height, samples)) {
        Store(result, width, height, nullptr, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, result, 0);

        glBindVertexArray(layout);
        // The buffer has to be bound before the attributes are described, because the layout
        // records the buffer bound at that moment. Upload can then refill it without describing
        // them again.
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        const auto attribute = [](GLuint location, int size, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Model::Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(Model::Vertex, Position));
        attribute(1, 3, offsetof(Model::Vertex, Normal));
        attribute(2, 3, offsetof(Model::Vertex, LinearColor));
        attribute(3, 2, offsetof(Model::Vertex, Uv));
    }

    // Without a model the picture is just the background. The framebuffer bindings and the depth
    // test stay as set here, so code that draws next has to choose its own.
    GLuint Draw(const ModelShot& shot) {
        glBindFramebuffer(GL_FRAMEBUFFER, studio->Stage);
        glViewport(0, 0, width, height);
        // Clearing obeys the scissor test, so one left on would keep old pixels of the shared
        // buffers outside its box.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        const Color clear = shot.Background.Shaded(shot.Background.A);
        glClearColor(clear.R, clear.G, clear.B, clear.A);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        glEnable(GL_DEPTH_TEST);
        if (shot.Subject.Source) DrawSubject(shot);

        // Only the drawing side is rebound; the studio's buffers remain the source to read.
        // Copying from multisampled buffers blends each pixel's samples, and needs both rectangles
        // to have the same size.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return result;
    }

private:
    void DrawSubject(const ModelShot& shot) {
        const auto& [subject, camera, light, background] = shot;
        // Compares pointers, so a new pose or skin uploads no vertices. As the renderer shares
        // ownership of the model, no other model can turn up at the same address meanwhile.
        if (uploaded != subject.Source) Upload(subject.Source);
        glUseProgram(studio->Program);
        glBindVertexArray(layout);

        // Without a skin the default one still supplies a tiling of 1, and the last 0 of the
        // colour makes the shader keep the vertex colours.
        const ModelSkin skin = subject.Skin.value_or(ModelSkin());
        glUniform4f(studio->Uniform("skin"), skin.Tint.R, skin.Tint.G, skin.Tint.B, subject.Skin ? 1 : 0);
        glUniform4f(studio->Uniform("tiling"), skin.Tiling.X, skin.Tiling.Y, skin.Offset.X, skin.Offset.Y);
        // The light shines along +z until turned, so the way towards it is -z, turned alike.
        studio->Set("toLight", FromEulerAngles(light.EulerAngles) * glm::vec3(0, 0, -1));
        // One direction serves the whole model. With the camera on its target it is zero, and the
        // rim light is then full everywhere.
        studio->Set("toCamera", ToGlm((camera.Position - camera.Target).Normalized()));
        studio->Set("lightColor", glm::vec3(light.Tint.R, light.Tint.G, light.Tint.B) * light.Intensity);

        // The cast comes before the division to keep the fraction: 300 by 200 gives 1.5, not 1.
        const float aspect = static_cast<float>(width) / height;
        const glm::mat4 worldToClip =
            glm::perspectiveLH_NO(Radians(camera.FieldOfView), aspect, camera.Near, camera.Far) *
            glm::lookAtLH(ToGlm(camera.Position), ToGlm(camera.Target), glm::vec3(0, 1, 0));
        const auto parts = PartMatrices(subject, uploaded->Sample(subject.Animation.Clip, subject.Animation.Seconds));
        GLint first = 0;
        for (const Model::Surface& surface : uploaded->Surfaces) {
            const glm::mat4 toClip = worldToClip * parts[surface.Part];
            // The inverse transpose keeps normals at right angles to surfaces under uneven
            // scaling: a part stretched by 2 along x has its normals' x halved. The shader
            // restores their length.
            const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(parts[surface.Part])));
            glUniformMatrix4fv(studio->Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
            glUniformMatrix3fv(studio->Uniform("normalToWorld"), 1, GL_FALSE, glm::value_ptr(normalToWorld));
            // A skin without a picture also hides the surface's own, which leaves the plain tint.
            UsePicture(subject.Skin ? skin.Picture : surface.Picture);
            const auto count = static_cast<GLsizei>(surface.Vertices.size());
            glDrawArrays(GL_TRIANGLES, first, count);
            // Upload lays the surfaces end to end in this same order: with 36 and 24 vertices, the
            // second starts at 36.
            first += count;
        }
    }

    void Upload(std::shared_ptr<const Model> model) {
        uploaded = std::move(model);
        pictures.clear();
        std::vector<Model::Vertex> all;
        for (const Model::Surface& surface : uploaded->Surfaces)
            all.insert(all.end(), surface.Vertices.begin(), surface.Vertices.end());
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(Model::Vertex), all.data(), GL_STATIC_DRAW);
    }

    void UsePicture(const TexturePtr& picture) {
        glUniform1i(studio->Uniform("textured"), picture != nullptr);
        if (!picture) return glBindTexture(GL_TEXTURE_2D, 0);
        // The texture is made in place, and only for a picture not yet in the map, so each is read
        // once until Upload clears the map. The shader's sampler keeps its default unit 0, which
        // must be the active one here.
        const auto [entry, isNew] = pictures.try_emplace(picture);
        if (!isNew) return glBindTexture(GL_TEXTURE_2D, entry->second);
        const Bitmap bitmap = picture->Read();
        Store(entry->second, bitmap.Width, bitmap.Height, bitmap.Pixels.data(), GL_REPEAT);
    }

    int width, height;
    std::shared_ptr<Studio> studio;
    GlTexture result;
    GlFramebuffer resolved;
    GlName<glGenVertexArrays, glDeleteVertexArrays> layout;
    GlName<glGenBuffers, glDeleteBuffers> vertices;
    std::shared_ptr<const Model> uploaded;
    std::map<TexturePtr, GlTexture> pictures;
};

ModelPicture::ModelPicture(int width, int height) : Texture(width, height) {}
// Defined here because destroying the renderer needs its complete type.
ModelPicture::~ModelPicture() = default;

void ModelPicture::SetShot(const ModelShot& value) {
    if (value == shot) return;
    shot = value;
    MarkChanged();
}

void ModelPicture::SetSmoothed(bool value) {
    if (value == smoothed) return;
    smoothed = value;
    // The sample count is fixed when a renderer is made, so the next Render has to build another.
    renderer.reset();
    MarkChanged();
}

// The returned name still belongs to the renderer: it is valid until the smoothing changes or the
// picture is destroyed.
unsigned ModelPicture::Render() const {
    if (!renderer) renderer = std::make_unique<Renderer>(Width(), Height(), smoothed ? SmoothingSamples : 0);
    return renderer->Draw(shot);
}

} // namespace Tavelorin
