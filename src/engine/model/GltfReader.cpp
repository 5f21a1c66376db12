/*
 * Turns the bytes of a binary glTF file into a Model. ParseModel lets tinygltf parse them, then
 * GltfReader walks the scene's nodes depth first, making each a part and its triangles surfaces.
 * Animations come last, since their channels find their parts through the node table which that
 * walk fills. Whatever the reader cannot accept is thrown as an exception, which ParseModel turns
 * into an error text and a null result.
 */
#include "engine/model/ModelMath.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

namespace Tavelorin {
namespace {

// Bounds the recursion of AddPart. Root nodes have depth 0, so 64 levels pass and a node at depth
// 64 is refused.
constexpr int MaxDepth = 64;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// glTF's "none" is -1 here and fails too, so optional references must be tested before they are
// looked up.
template <class T>
const T& At(const std::vector<T>& table, int index) {
    Require(index >= 0 && static_cast<size_t>(index) < table.size(), "an index is out of range");
    return table[index];
}

// Copies the bytes because they may not be aligned for T. A normalized number is divided by the
// largest of its type: byte 255 gives 1, byte 51 gives 0.2.
template <class T>
double Load(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes, false);
        // Signed bytes and shorts end up here as well.
        default: throw std::runtime_error("a number format is not supported");
    }
}

/// glTF is right-handed; mirroring x brings a value into model space.
Model::Value Mirrored(Model::Value value, Model::Property property) {
    if (property == Model::Translation) return {-value[0], value[1], value[2]};
    // A mirror in x keeps turns about x and reverses those about y and z: (0, 0.7, 0, 0.7) becomes
    // (0, -0.7, 0, 0.7).
    if (property == Model::Rotation) return {value[0], -value[1], -value[2], value[3]};
    return value;
}

std::array<float, 3> Direction(const Model::Value& value) { return {-value[0], value[1], value[2]}; }

// Begins with the identity placement, so whatever the node leaves out keeps its default. A matrix
// is split into the three properties first, and separately given ones then replace them. Mirroring
// comes last and so covers both sources.
Model::Placement RestOf(const tinygltf::Node& node) {
    Model::Placement rest = Model::Part().Rest;
    if (node.matrix.size() == 16) {
        glm::vec3 scale(1), position(0), skew;
        glm::quat turn(1, 0, 0, 0);
        glm::vec4 perspective;
        glm::decompose(glm::mat4(glm::make_mat4(node.matrix.data())), scale, turn, position, skew, perspective);
        rest = {{{position.x, position.y, position.z}, {turn.x, turn.y, turn.z, turn.w}, {scale.x, scale.y, scale.z}}};
    }
    const std::vector<double>* given[] = {&node.translation, &node.rotation, &node.scale};
    for (const auto property : {Model::Translation, Model::Rotation, Model::Scale}) {
        // The limit of 4 keeps an overlong list from running past the Value.
        std::copy_n(given[property]->begin(), std::min<size_t>(given[property]->size(), 4), rest[property].begin());
        rest[property] = Mirrored(rest[property], property);
    }
    return rest;
}

/// A picture that came inside a model's file.
class ModelTexture final : public Texture {
public:
    explicit ModelTexture(const tinygltf::Image& image)
        : Texture(image.width, image.height), bitmap(Width(), Height()) {
        // Rows are stored bottom up: of three rows, row 0 lands in row 2. The row size counts on
        // four channels of eight bits, which Picture requires before it builds a texture.
        const size_t rowBytes = sizeof(Pixel) * Width();
        for (int row = 0; row < Height(); ++row)
            std::memcpy(&bitmap.At(0, Height() - 1 - row), &image.image.at(row * rowBytes), rowBytes);
    }

    Bitmap Read() const override { return bitmap; }

private:
    Bitmap bitmap;
};

/// Turns a parsed file into a model, trusting none of its indices and sizes.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file)
        : file(file), partOfNode(file.nodes.size(), -1), pictures(file.images.size()) {}

    Model Read() {
        // The default scene is negative when the file names none; the first one is taken then.
        const tinygltf::Scene& scene = At(file.scenes, std::max(file.defaultScene, 0));
        model.Name = scene.name;
        for (const int node : scene.nodes) AddPart(node, -1, 0);
        for (const tinygltf::Animation& animation : file.animations) AddClip(animation);
        // Moves the model out, so one reader serves for one Read.
        return std::move(model);
    }

private:
    // Gives one Value per element, with the missing columns left at 0. A key time or a vertex
    // index is thus found in column 0.
    std::vector<Model::Value> Values(int index) const {
        const tinygltf::Accessor& accessor = At(file.accessors, index);
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = At(file.buffers, view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        Require(width > 0 && width <= 4 && size > 0 && stride > 0, "an accessor is not supported");
        // Each term is bounded first, so that the sum cannot wrap.
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last row needs only its own bytes, not a whole stride: three rows of three floats at
        // a stride of 16 take 2 * 16 + 12 = 44 bytes. Refusing an empty accessor also lets AddClip
        // rely on a last key time.
        Require(accessor.count > 0 && std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size() &&
                    start + (accessor.count - 1) * stride + width * size <= data.size(),
                "an accessor does not fit its buffer");

        std::vector<Model::Value> values(accessor.count);
        for (size_t row = 0; row < values.size(); ++row)
            for (int column = 0; column < width; ++column)
                values[row][column] = ReadNumber(&data[start + row * stride + column * size], accessor);
        return values;
    }

    // An absent attribute gives an empty table, for which AddSurface has a default or skips the
    // surface. One that is present but damaged throws.
    std::vector<Model::Value> Attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Model::Value>() : Values(found->second);
    }

    TexturePtr Picture(int texture) {
        const int source = At(file.textures, texture).source;
        const tinygltf::Image& image = At(file.images, source);
        Require(image.component == 4 && image.bits == 8, "a picture format is not supported");
        // Surfaces with the same image share one texture. `pictures` is as long as the file's
        // image table, so the lookup above has already checked this index.
        if (!pictures[source]) pictures[source] = std::make_shared<ModelTexture>(image);
        return pictures[source];
    }

    void AddSurface(const tinygltf::Primitive& primitive, int part) {
        const auto positions = Attribute(primitive, "POSITION"), normals = Attribute(primitive, "NORMAL");
        const auto colors = Attribute(primitive, "COLOR_0"), uvs = Attribute(primitive, "TEXCOORD_0");
        // Lines, points and meshes without positions are left out without failing the whole model.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions.empty()) return;

        Model::Surface& surface = model.Surfaces.emplace_back();
        surface.Part = part;
        // White unless a material sets it. It is multiplied with the vertex colour: 0.5 and 0.8
        // give 0.4.
        std::vector<double> tint(3, 1);
        if (primitive.material >= 0) {
            const auto& material = At(file.materials, primitive.material).pbrMetallicRoughness;
            tint = material.baseColorFactor;
            if (material.baseColorTexture.index >= 0) surface.Picture = Picture(material.baseColorTexture.index);
        }

        // Indices are resolved here, since a Surface has none: a square of four positions and six
        // indices becomes six vertices. Without normals a vertex points up, and v is turned over
        // to match the bottom-up rows of ModelTexture.
        const auto addVertex = [&](int index) {
            Model::Vertex& vertex = surface.Vertices.emplace_back();
            vertex.Position = Direction(At(positions, index));
            vertex.Normal = normals.empty() ? std::array{0.f, 1.f, 0.f} : Direction(At(normals, index));
            if (!uvs.empty()) vertex.Uv = {At(uvs, index)[0], 1 - At(uvs, index)[1]};
            for (int channel = 0; channel < 3; ++channel)
                vertex.LinearColor[channel] = At(tint, channel) * (colors.empty() ? 1 : At(colors, index)[channel]);
        };
        if (primitive.indices >= 0)
            for (const Model::Value& index : Values(primitive.indices)) addVertex(ToInt(index[0]));
        else
            for (int index = 0; index < std::ssize(positions); ++index) addVertex(index);
    }

    void AddPart(int index, int parent, int depth) {
        const tinygltf::Node& node = At(file.nodes, index);
        // A node that already has a part was reached twice, through a second parent or a cycle.
        Require(partOfNode[index] < 0 && depth < MaxDepth, "the nodes do not form a tree");
        const int part = partOfNode[index] = static_cast<int>(model.Parts.size());
        // The parent goes in before its children, which keeps Parent an earlier index.
        // PartMatrices depends on that order.
        model.Parts.push_back({parent, RestOf(node)});
        if (node.mesh >= 0)
            for (const tinygltf::Primitive& primitive : At(file.meshes, node.mesh).primitives)
                AddSurface(primitive, part);
        for (const int child : node.children) AddPart(child, part, depth + 1);
    }

    void AddClip(const tinygltf::Animation& animation) {
        static constexpr std::string_view Paths[] = {"translation", "rotation", "scale"};
        Model::Clip& clip = model.Clips.emplace_back();
        clip.Name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto path = std::ranges::find(Paths, channel.target_path);
            // Other paths, such as morph weights, and nodes outside the scene have no part to
            // move, so their channels are skipped.
            if (path == std::end(Paths) || At(partOfNode, channel.target_node) < 0) continue;

            const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
            Model::Track& track = clip.Tracks.emplace_back();
            track.Part = partOfNode[channel.target_node];
            // The place in Paths is used as the Property, so both must keep the same order.
            track.Moves = static_cast<Model::Property>(path - Paths);
            for (const Model::Value& time : Values(sampler.input)) track.Times.push_back(time[0]);
            for (const Model::Value& value : Values(sampler.output))
                track.Values.push_back(Mirrored(value, track.Moves));
            // ValueAt needs one value per key and ascending times. Cubic splines store three
            // values per key and are therefore refused.
            Require(track.Times.size() == track.Values.size() && std::ranges::is_sorted(track.Times),
                    "a clip's keys are not supported");
            // A clip lasts until the latest key of its tracks; shorter tracks hold their last
            // value.
            clip.Length = std::max(clip.Length, track.Times.back());
        }
    }

    // Borrowed: the parsed file must outlive the reader, as it does in ParseModel.
    const tinygltf::Model& file;
    Model model;
    // Indexed by glTF node; -1 until AddPart has given the node a part.
    std::vector<int> partOfNode;
    std::vector<TexturePtr> pictures;
};

/// A model must not make the game read other files.
tinygltf::FsCallbacks NoFiles() {
    tinygltf::FsCallbacks files{};
    files.FileExists = [](const std::string&, void*) { return false; };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    files.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; };
    return files;
}

} // namespace

// When parsing fails, tinygltf writes the error itself; when the reader throws, the text comes
// from the exception.
std::shared_ptr<const Model> ParseModel(std::string_view bytes, std::string& error) {
    try {
        tinygltf::TinyGLTF parser;
        parser.SetFsCallbacks(NoFiles());
        tinygltf::Model file;
        std::string warnings;
        if (parser.LoadBinaryFromMemory(&file, &error, &warnings, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<unsigned>(bytes.size())))
            return std::make_shared<Model>(GltfReader(file).Read());
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    return nullptr;
}

} // namespace Tavelorin
