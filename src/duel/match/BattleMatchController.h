#pragma once

#include "duel/DebugLog.h"
#include "duel/board/BattleTileData.h"
#include "duel/match/BattleMatchSettings.h"
#include "duel/match/DuelBooking.h"

namespace Tavelorin {
class Button;
class Label;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

class BattleBoard;
class BattleBoardsHeightFirstLayout;
class BattleBotController;
class BattleCombatSystem;
class BattleLayoutPresetService;
class BattleMatchSync;
class BattleParryChoiceUI;
class BattleTileStore;
struct BattleCharacterData;

/// Runs one duel: the countdown, the hit-point rounds and the result, and the screen that shows them. A round lasts
/// until one side is dead, so a board that is cleared before that is laid again.
class BattleMatchController : public Component,
                              public BattleFlowSettings,
                              public BattleScreenSettings,
                              public DebugLog {
public:
    /// One side's pieces of the screen.
    struct FighterView {
        /// Shows the character's sprite, or anchors its model.
        Ref<Image> Art;
        Ref<Label> Name, Stats, Rank;
        /// The bar is the fill's parent.
        Ref<Image> HpBarFill;
        Ref<Label> HpBarText;
    };

    // Empty links are looked for in the scene, but for the bot and the three texts. Missing pieces are built.

    PerSide<Ref<BattleBoard>> boards;
    Ref<BattleBotController> botController;
    Ref<BattleCombatSystem> combatSystem;
    Ref<BattleTileStore> battleStore;
    Ref<BattleLayoutPresetService> battleLayoutPresetService;
    Ref<BattleBoardsHeightFirstLayout> boardsHeightFirstLayout;
    Ref<BattleParryChoiceUI> parryChoiceUi;

    Ref<Label> roundText, scoreText, stateText;
    PerSide<FighterView> fighters;
    Ref<SceneObject> resultPanelRoot;
    Ref<Label> resultTitleText, resultRewardText, resultExperienceText;
    Ref<Button> resultBattleLobbyButton, resultNewMatchButton;

    Event<BattleMatchController&> MatchStarted, MatchStateChanged;
    /// The round's number.
    Event<BattleMatchController&, int> RoundStarted, RoundFinished;
    /// Whether the player won.
    Event<BattleMatchController&, bool> MatchFinished;

    BattleMatchController() : DebugLog("BattleMatchController") {}

    Ref<BattleBoard> PlayerBoard() const { return boards.Player; }
    Ref<BattleBoard> OpponentBoard() const { return boards.Opponent; }
    Ref<BattleBotController> BotController() const { return botController; }
    Ref<BattleCombatSystem> CombatSystem() const { return combatSystem; }
    Ref<BattleTileStore> BattleStore() const { return battleStore; }

    int CurrentRoundIndex() const { return currentRoundIndex; }
    int CurrentRoundNumber() const { return currentRoundIndex + 1; }
    /// The round that each board was last laid for.
    int PlayerLayoutIndex() const { return layoutIndex.Player; }
    int OpponentLayoutIndex() const { return layoutIndex.Opponent; }
    int PlayerLayoutNumber() const { return layoutIndex.Player + 1; }
    int OpponentLayoutNumber() const { return layoutIndex.Opponent + 1; }
    bool IsPlayerBoardRebuilding() const { return boardRebuilding.Player; }
    bool IsOpponentBoardRebuilding() const { return boardRebuilding.Opponent; }
    /// From the end of the countdown to the finish.
    bool IsMatchRunning() const { return matchRunning; }
    bool IsMatchFinished() const { return matchFinished; }

    void StartMatch();
    void RestartMatch() { StartMatch(); }
    /// Ends the match and books it, once, whoever calls and however the rounds stand.
    void ForceFinishMatch(bool playerWon);
    /// The sender names the dead side from its own view.
    void HandleLocalWifiRemoteRoundEnded(int senderRoundNumber, BattleBoardSide senderDeadSide);
    void OnClickReturnToBattleLobby();
    /// A free bot duel in the same mode; after a Wi-Fi duel, the lobby.
    void OnClickFindNewMatch();

    void SetBoards(Ref<BattleBoard> player, Ref<BattleBoard> opponent);
    void SetCombatSystem(Ref<BattleCombatSystem> combat);
    void SetBotController(Ref<BattleBotController> controller);
    void SetBattleStore(Ref<BattleTileStore> store);
    void SetBattleLayoutPresetService(Ref<BattleLayoutPresetService> service);
    void SetRoundUi(Ref<Label> round, Ref<Label> score, Ref<Label> state);

private:
    // BattleMatchController.cpp: links and lifecycle.

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void AutoResolveLinks();
    void ConfigureBoardInputOwnership();
    void BindBoards();
    void UnbindBoards();
    void BindCombatSystem();
    void UnbindCombatSystem();
    void BindCharacterSelectionService();
    void UnbindCharacterSelectionService();
    void NotifyStateChanged() { MatchStateChanged.Raise(*this); }

    // BattleMatchControllerOpponent.cpp: who sits at the other board.

    void EnsureBattleOpponentSession();
    void EnsureOpponentBattleCharacter();
    /// Whether a person plays the other board, through either link. No bot takes over from one who is lost.
    bool IsPeerLinked() const;
    void EnsureMatchSync();
    void ReportRoundEnded(BattleBoardSide deadSide) const;
    void ReportMatchFinished();
    void StopBot();

    // BattleMatchControllerRounds.cpp

    int TotalCombatRounds() const { return std::max(1, totalCombatRounds); }
    static Wait Pause(float seconds) { return Seconds(std::max(0.05f, seconds)); }
    Routine StartMatchRoutine();
    void BeginMatchAfterCountdown();
    void HandleCombatFinished(BattleCombatSystem& combat, BattleBoardSide deadSide);
    void FinishRoundByDeadSide(BattleBoardSide deadSide);
    Routine StartNextHpRoundRoutine();
    float ResolveRoundTransitionDelay() const;
    void ShowState(std::string_view text);

    // BattleMatchControllerBoards.cpp

    void EnsureBattleBoardsLayout();
    void RefitBoardsWhenAreaSizeChanges();
    void BuildInitialBoards();
    void BuildBoardForSide(BattleBoardSide side);
    int ResolveLayoutLevel(int index) const;
    /// The round whose tiles serve, and those tiles.
    std::pair<int, BattleTileList> ResolveBestTileSource(int requestedRound) const;
    int ResolveBattleBoardSeed(int roundNumber) const;
    void HandleBoardCleared(BattleBoardSide side);
    void HandleBoardFailed(BattleBoardSide side);
    void ScheduleRebuild(BattleBoardSide side, std::string_view state, std::string_view cause);
    Routine RebuildBoardRoutine(BattleBoardSide side);
    void CancelRebuilds();

    // BattleMatchControllerCards.cpp

    void SetUpScreen();
    void AutoResolveProfileUi(BattleBoardSide side);
    void CreateProfileUi(BattleBoardSide side);
    SceneObject* ResolveProfileRoot(BattleBoardSide side) const;
    void ApplyProfileUi(BattleBoardSide side);
    void ApplyPlayerProfileUi() { ApplyProfileUi(BattleBoardSide::Player); }
    void ApplyBattleSpriteUi(BattleBoardSide side);
    void ApplyPlayerBattleSpriteUi() { ApplyBattleSpriteUi(BattleBoardSide::Player); }
    void HandleSelectedCharacterChanged();
    void SyncParryChoiceCharacterSprites();
    const BattleCharacterData* ResolveBattleCharacter(BattleBoardSide side) const;
    SceneObject* ResolveBattleHudCanvas() const;
    HudFrame MeasureHud() const;
    void RefitBattleHudWhenCanvasSizeChanges();
    void ApplyBattleProfileLayout();
    void ApplyCardLayout(BattleBoardSide side, const CardsLayout& layout);
    void ApplyBattleProfilePanelBackground(SceneObject& card, bool flipX);

    // BattleMatchControllerHud.cpp: bars, round texts and lunges.

    void RefreshHud();
    std::string GetRoundText() const;
    std::string GetScoreText() const;
    void CreateHpBar(BattleBoardSide side, SceneObject& card);
    void RefreshHpBar(BattleBoardSide side);
    void ApplyBoardHpBarLayouts();
    void ApplyHpBarLayout(BattleBoardSide side, SceneObject& canvas, const Placement& placement);
    void ApplyRoundHudLayout(const RoundTextsLayout& layout);
    void HandleDamageApplied(BattleCombatSystem& combat, BattleBoardSide targetSide, int damage, int hpAfter);
    void PlayBattleCharacterAction(BattleBoardSide side, bool isAttack);
    void PlaySpriteActionPulse(BattleBoardSide side, bool isAttack);
    Routine SpriteActionPulseRoutine(Ref<SceneObject> art, float distance);

    // BattleMatchControllerResult.cpp

    void AutoResolveResultPanelUi();
    void CreateResultPanelUi();
    void BindResultPanelButton();
    /// Keeps the panel on top, and its window as large as the canvas allows.
    void RefitResultPanel();
    void HideResultPanel();
    void ShowResultPanel(bool playerWon, const DuelReward& reward);

    int currentRoundIndex = 0;
    PerSide<int> layoutIndex;
    PerSide<int> roundWins;
    bool matchRunning = false;
    bool matchFinished = false;
    /// A round has ended and the next has not begun.
    bool roundEnding = false;
    PerSide<bool> boardRebuilding;
    PerSide<RoutineHandle> boardRoutine;
    PerSide<RoutineHandle> characterActionRoutine;

    /// Only in a duel against a person.
    Ref<BattleMatchSync> matchSync;
    /// For show only: it changes no statistic.
    std::string opponentBattleCharacterId;
    PerSide<Vec2> lastBoardAreaSize;
    /// The screen at the last layout pass.
    HudFrame lastHud;
};

} // namespace Tavelorin::DadaradAdid
