/*
 * Shows the opponent's name, rank and avatar from the session during a duel, with fallbacks for
 * blank texts and missing pictures, and hides the panel in any other launch mode.
 */
#include "duel/screen/BattleHudUI.h"

#include "engine/core/Strings.h"
#include "mahjong/MahjongSession.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {

void BattleHudUI::Refresh() {
    const bool inDuel = MahjongSession::LaunchMode() == MahjongLaunchMode::Battle;
    if (battleHudRoot) battleHudRoot->SetActive(inDuel);
    if (!inDuel) return;

    SetLiteralText(opponentNameText, OrElse(MahjongSession::BattleOpponentName(), fallbackName));
    SetLiteralText(opponentRankTierText, OrElse(MahjongSession::BattleOpponentRankTier(), fallbackRankTier));
    SetLiteralText(opponentRankPointsText,
                   rankPointsPrefix + std::to_string(MahjongSession::BattleOpponentRankPoints()));
    ApplyAvatar(MahjongSession::BattleOpponentAvatarId());
}

// A negative id turns into a huge unsigned index and so counts as out of range. With three
// sprites, id 5 shows the default, or sprite 0 if there is no default.
void BattleHudUI::ApplyAvatar(std::size_t avatarId) {
    if (!opponentAvatarImage) return;
    Sprite sprite = avatarId < avatarSprites.size() ? avatarSprites[avatarId] : Sprite();
    if (!sprite) sprite = defaultAvatarSprite;
    if (!sprite && !avatarSprites.empty()) sprite = avatarSprites.front();
    opponentAvatarImage->Picture = sprite;
    // With no picture at all the image is switched off.
    opponentAvatarImage->SetEnabled(static_cast<bool>(sprite));
}

} // namespace Tavelorin::DadaradAdid
