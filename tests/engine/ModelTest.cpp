#include "engine/core/Strings.h"
#include "engine/model/ModelPicture.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Tavelorin {
namespace {

/// A green triangle in the plane z = 0, and a clip that slides it from x = 1 to x = 3 in two seconds.
constexpr std::string_view Triangle = R"({"asset":{"version":"2.0"},"scenes":[{"name":"Flag","nodes":[0]}],
    "nodes":[{"children":[1]},{"mesh":0,"translation":[1,0,0]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
    "materials":[{"pbrMetallicRoughness":{"baseColorFactor":[0,1,0,1]}}],
    "animations":[{"name":"Slide","samplers":[{"input":1,"output":2}],
                   "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
                 {"bufferView":0,"componentType":5126,"type":"SCALAR","count":2,"byteOffset":36},
                 {"bufferView":0,"componentType":5126,"type":"VEC3","count":2,"byteOffset":44}],
    "bufferViews":[{"buffer":0,"byteLength":68}],"buffers":[{"byteLength":68}]})";

std::string Pack(std::string json) {
    const float numbers[] = {-2, -1, 0, 0, -1, 0, -1, 1, 0, 0, 2, 1, 0, 0, 3, 0, 0};
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string body = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                             std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + body.size()) + body;
}

std::shared_ptr<const Model> Parse(const std::string& file) {
    std::string error;
    return ParseModel(file, error);
}

TEST(Model, IsReadIntoLeftHandedSpaceAndPosedByItsClip) {
    const auto model = Parse(Pack(std::string(Triangle)));
    ASSERT_TRUE(model);
    const auto slideAt = [&](float seconds) { return model->Sample(model->FindClip("Slide"), seconds)[1][0][0]; };
    EXPECT_THAT((std::array{slideAt(-1), slideAt(0.5f), slideAt(9)}), ElementsAre(-1, -1.5f, -3));

    const Bounds bounds =
        ModelInstance{.Source = model, .Position = {0, 5, 0}, .EulerAngles = {0, 90, 0}}.RestBounds().value();
    EXPECT_LT((bounds.Centre - Vec3{0, 5, 0}).Length() + (bounds.HalfSize - Vec3{0, 1, 1}).Length(), 1e-5f);
}

TEST(Model, DamagedFilesAreRefused) {
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("count":3)", R"("count":6)"},
        {R"("count":3)", R"("count":1537228672809129302)"},
        {R"("byteOffset":44)", R"("byteOffset":18446744073709551608)"},
        {R"("children":[1])", R"("children":[0])"},
        {R"("mesh":0)", R"("mesh":4)"},
        {R"("node":1)", R"("node":7)"},
        {R"("output":2)", R"("output":0)"},
    };
    for (const auto& [sound, damaged] : damages)
        EXPECT_FALSE(Parse(Pack(Replace(Triangle, sound, damaged)))) << "damaged to " << damaged;

    const std::string whole = Pack(std::string(Triangle));
    for (size_t size = 0; size < whole.size(); size += 7)
        EXPECT_FALSE(Parse(whole.substr(0, size))) << "the first " << size << " bytes";
}

TEST(Model, CannotReadOtherFiles) {
    const TempFolder folder;
    const std::string path = folder.Path() / "numbers.bin";
    std::ofstream(path) << std::string(68, '\0');
    EXPECT_FALSE(Parse(Pack(Replace(Triangle, R"("buffers":[{)", R"("buffers":[{"uri":")" + path + "\","))));
}

TEST_F(EngineTest, AModelIsDrawnOverWhatLiesBehindItInItsOwnColourOrItsSkin) {
    SceneObject& canvas = CreateCanvas("Canvas", {}, 0).Object();
    AddImage(canvas, "Behind", Color{0, 0, 1}).Object().Stretch();
    const auto picture = std::make_shared<ModelPicture>(128, 128);
    canvas.CreateChild("Preview").Add<RawImage>().Source = picture;

    ModelShot shot{.Subject = {.Source = Parse(Pack(std::string(Triangle)))}};
    const auto channelsAt = [&](int x, int y) {
        picture->SetShot(shot);
        const Pixel pixel = GetPlayer().GetEngine().Screenshot().At(800 + x, 360 + y);
        return std::array{pixel.R > 100, pixel.G > 100, pixel.B > 100};
    };
    EXPECT_THAT(channelsAt(25, -30), ElementsAre(false, true, false));
    EXPECT_THAT(channelsAt(25, 30), ElementsAre(false, false, true));

    const auto red = std::make_shared<PixelTexture>(1, 1);
    red->Set(0, 0, {1, 0, 0});
    shot.Subject.Skin = ModelSkin{.Picture = red};
    EXPECT_THAT(channelsAt(0, 0), ElementsAre(true, false, false));
}

} // namespace
} // namespace Tavelorin
