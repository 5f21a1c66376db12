#pragma once

#include "duel/match/DuelTexts.h"
#include "duel/screen/HudLayout.h"
#include "engine/ui/Image.h"

namespace Tavelorin::DadaradAdid {

/// The course of a duel. Its texts are English in every language.
struct BattleFlowSettings {
    /// All of them are played, also once one side has the majority.
    int totalCombatRounds = 3;
    /// Also the pause before a cleared board is laid again.
    float nextRoundDelay = 1.25f;

    bool useStartCountdown = true;
    int countdownSeconds = 3;
    float countdownInterval = 1;
    float startTextDuration = 0.45f;

    /// Past the layout service's last level, rounds wrap round instead of staying on it.
    bool loopLayouts = true;
    int fallbackTileRound = 1;
    int fallbackLayoutLevel = 1;

    int battleWinExperienceReward = 100;
    int battleLoseExperienceReward = 35;
    std::string battleLobbySceneName = "LobbyMahjongBattle";
    std::string battleGameSceneName = "GameMahjongBattle";

    std::string roundPrefix = "Round ";
    std::string countdownStartText = "Start";
    std::string stateFight = "Fight";
    std::string statePlayerBoardCleared = "Player board cleared";
    std::string stateOpponentBoardCleared = "Opponent board cleared";
    std::string statePlayerBoardFailed = "Player board failed";
    std::string stateOpponentBoardFailed = "Opponent board failed";
    std::string stateRoundWin = "Round won";
    std::string stateRoundLose = "Round lost";
    std::string stateMatchWin = "You won the match";
    std::string stateMatchLose = "You lost the match";
};

/// The look of the duel's cards, bars and result panel.
struct BattleScreenSettings : HpBarShape, ResultTexts {
    /// Enlarges the texts and the result window, as far as the canvas has room for them.
    float magnification = 1;

    bool createPlayerProfileUiIfMissing = true, createOpponentProfileUiIfMissing = true;
    /// Where a new card and its art stand until the layout places them.
    Vec2 playerProfileUiSize{420, 172}, playerProfileUiOffset{-120, -50};
    Vec2 opponentProfileUiSize{420, 172}, opponentProfileUiOffset{120, -50};
    Vec2 playerBattleSpriteSize{156, 156}, playerBattleSpriteOffset{-12, -8};
    Vec2 opponentBattleSpriteSize{156, 156}, opponentBattleSpriteOffset{12, -8};
    /// They take the tier and the points.
    std::string playerRankFormat = "{0} {1} RP", opponentRankFormat = "{0} {1} RP";
    std::string fallbackPlayerName = "Player";
    std::string fallbackPlayerRankTier = "Unranked";
    /// The opponent's model is mirrored in any case.
    bool flipOpponentBattleSpriteX = true;

    /// Loaded from the path when it is not set.
    Sprite battleProfilePanelSprite;
    std::string battleProfilePanelSpriteResourcePath = "Mahjong/Sprites/FlagPanelBattleProfileCard";
    Color battleProfilePanelColor;
    ImageFit battleProfilePanelImageType = ImageFit::Stretch;
    bool battleProfilePanelRaycastTarget = false;

    /// A bar's place in its card, which it leaves for its board as soon as there is a canvas.
    Vec2 playerHpBarOffset{16, -122};
    Vec2 playerHpBarSize{230, 18};
    /// Without them the bars are plain colour.
    Sprite hpBarSprite, hpBarFillSprite;
    Color playerHpBarBackgroundColor{0, 0, 0, 0.45f};
    Color playerHpBarFillColor{0.3f, 0.9f, 0.35f};
    Color opponentHpBarFillColor{1, 0.32f, 0.24f};
    bool hideLegacyPlayerHpText = true;

    float characterActionPulseDuration = 0.18f;
    float characterAttackPulseDistance = 18;
    float characterHitPulseDistance = 12;

    bool createResultPanelIfMissing = true;
    Vec2 resultPanelSize{620, 380};
    /// A new button's caption, until the layout gives it the one of the current language.
    std::string returnToBattleLobbyText = "Menu", newMatchText = "New Match";
    Color winResultColor{0.3f, 1, 0.38f};
    Color failedResultColor{1, 0.25f, 0.2f};
};

} // namespace Tavelorin::DadaradAdid
