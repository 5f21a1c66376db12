/*
 * Turns the written story table into the store's runtime data: first a tile template for each
 * face, then a pack for each level, numbered from 1 in table order. The packs pick their kinds out
 * of the templates, so the templates must come first. Phrases are resolved to plain strings here,
 * so packs already filled keep their wording if the language changes.
 */
#include "puzzle/story/StoryPacks.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "mahjong/TileArt.h"
#include "puzzle/board/Tile.h"
#include "puzzle/story/StoryTable.h"
#include "puzzle/story/TileStore.h"

#include <fmt/format.h>

namespace Tavelorin::DadaradAdid {
namespace {

TileData MakeKind(std::string_view id) {
    SceneObject& object = SceneObject::CreateTemplate(std::string(id));
    object.Add<Button>();
    const Sprite shadow = Resources::LoadSprite("Mahjong/Sprites/TileShadow");
    AddIcon(object, "Shadow", shadow).Object().Place(Align::TopLeft, {}, shadow.Size());
    // The side and the shadow lie under the neighbours' faces, so only the face may take taps.
    AddImage(object, "Hit", Color::Clear).Object().Place(Align::TopLeft, {}, {TileArt::FaceWidth, TileArt::FaceHeight});

    Tile& tile = object.Add<Tile>();
    tile.faceSprite = Resources::LoadSprite(TileArt::FacePath(id));
    tile.size = {TileArt::Width, TileArt::Height};
    tile.blockedColor = {0.65f, 0.66f, 0.62f, 1};
    return {std::string(id), tile};
}

LevelPack MakePack(int number, const StoryLevel& level, const std::vector<TileData>& kinds) {
    LevelPack pack;
    pack.LevelNumber = number;
    pack.LevelId = fmt::format("level_{:02}", number);
    pack.DisplayName = level.Name.Current();
    pack.Music = Resources::LoadSound(fmt::format("Mahjong/Music/{}", level.Tune));
    // The run wraps round the list: with 34 kinds, a first face of 32 and 4 kinds wanted, it takes
    // 32, 33, 0 and 1. `kinds` must not be empty.
    for (int i = 0; i < level.Kinds; ++i) pack.Tiles.push_back(kinds[(level.FirstFace + i) % kinds.size()]);

    const Sprite background = Resources::LoadSprite(fmt::format("Mahjong/Backgrounds/{}", level.Scenery));
    // The size before each push gives the index, so the first stage gets 1.
    for (const StoryStage& stage : level.Stages)
        pack.Stages.push_back({.StageIndex = static_cast<int>(pack.Stages.size()) + 1,
                               .LayoutLevel = number,
                               .UseCustomLayout = !stage.Shape.empty(),
                               .CustomSlots = SlotsOfShape(stage.Shape),
                               .Background = background,
                               .Title = stage.Title.Current(),
                               .Description = stage.Description.Current()});
    return pack;
}

} // namespace

// `FirstFace` counts from the start of `baseTiles`, and both lists are appended to, so they should
// be empty on entry.
void FillWithStory(TileStore& store) {
    for (std::string_view id : TileArt::Faces) store.baseTiles.push_back(MakeKind(id));
    int number = 0;
    for (const StoryLevel& level : StoryLevels())
        store.levelPacks.push_back(MakePack(++number, level, store.baseTiles));
}

} // namespace Tavelorin::DadaradAdid
