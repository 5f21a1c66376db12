/*
 * Chooses the position offset, rotation and vertical frame offset that a model needs in a given
 * context. Profile uses one rotation for every model, while Battle and Lobby look the name up in
 * their own tables. The tables are built from the fields on each call, so a changed field counts
 * from the next call on.
 */
#include "characters/preview/ModelPoses.h"

namespace Tavelorin::DadaradAdid {
namespace {

using NamedPose = std::pair<std::string_view, ModelPose>;

constexpr Vec3 QuarterTurn{0, 90, 0};

// The whole name must match, including case, and the first of two equal names would win. The pose
// is returned by value because the table lasts only for the call.
ModelPose Find(std::string_view modelName, std::initializer_list<NamedPose> table, ModelPose otherwise) {
    const auto named = std::ranges::find(table, modelName, &NamedPose::first);
    return named != table.end() ? named->second : otherwise;
}

} // namespace

// The values in a pose stand in the order position, rotation, vertical frame offset, and those
// left out keep their defaults. A name missing from the battle table therefore gets a default
// pose, without the quarter turn.
ModelPose ModelPoses::Of(std::string_view modelName, ModelContext context) const {
    if (context == ModelContext::Profile) return {{}, profileModelEulerOffset};
    // clang-format off
    if (context == ModelContext::Battle)
        return Find(modelName, {
            {"TigerMaleBattle",   {{}, QuarterTurn}},
            {"TigerFemaleBattle", {{}, tigerFemaleBattleEulerOffset}},
            {"TigerFemaleHit",    {{}, tigerFemaleBattleEulerOffset}},
            {"FoxMaleBattle",     {{}, QuarterTurn}},
            {"FoxFemaleBattle",   {{}, foxFemaleBattleEulerOffset}},
            {"WolfMaleBattle",    {{}, QuarterTurn}},
            {"WolfFemaleBattle",  {{}, QuarterTurn}},
            {"BearMaleBattle",    {{}, QuarterTurn}},
            {"BearFemaleBattle",  {{}, QuarterTurn}},
        }, {});

    const float usual = lobbyRenderVerticalFrameOffset, tiger = tigerLobbyRenderVerticalFrameOffset;
    // A name missing from this table still gets the usual frame offset, unlike in battle. Names
    // are listed per context, so TigerMaleBattle asked for in the lobby takes this fallback.
    return Find(modelName, {
        {"TigerMaleLobby",   {tigerLobbyPositionOffset, tigerMaleLobbyEulerOffset, tiger}},
        {"TigerFemaleLobby", {tigerLobbyPositionOffset, standingBackFacingLobbyEulerOffset, tiger}},
        {"FoxMaleLobby",     {{}, foxMaleLobbyEulerOffset, foxMaleLobbyRenderVerticalFrameOffset}},
        {"WolfMaleLobby",    {wolfMaleLobbyPositionOffset, wolfMaleLobbyEulerOffset, usual}},
        {"WolfFemaleLobby",  {standingLobbyPositionOffset, standingBackFacingLobbyEulerOffset, usual}},
        {"BearMaleLobby",    {bearMaleLobbyPositionOffset, bearMaleLobbyEulerOffset, usual}},
        {"BearFemaleLobby",  {bearFemaleLobbyPositionOffset, bearFemaleLobbyEulerOffset,
                              bearFemaleLobbyRenderVerticalFrameOffset}},
    }, {.VerticalFrameOffset = usual});
    // clang-format on
}

} // namespace Tavelorin::DadaradAdid
