#pragma once

#include "duel/BattleScene.h"
#include "duel/board/BattleBoard.h"
#include "duel/combat/BattleBotController.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/match/BattleMatchController.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {

/// The real duel scene without the rest of the game, no countdown, a bot that stands still and no chance in a strike.
class DuelTest : public EngineTest {
protected:
    using enum BattleBoardSide;

    /// The scene function.
    void BuildDuel() {
        BuildBattleScene();
        match = Scenes::Find<BattleMatchController>();
        combat = Scenes::Find<BattleCombatSystem>();
        bot = Scenes::Find<BattleBotController>();
        parry = Scenes::Find<BattleParryChoiceUI>();
        match->useStartCountdown = false;
        bot->minThinkDelay = bot->maxThinkDelay = 1e6f;
        combat->opponentParryChance = 0;
    }

    /// `arrange` runs inside the scene function, before anything is created.
    void StartDuel(std::function<void()> arrange = [] {}) {
        const auto build = [this, arrange] {
            BuildDuel();
            arrange();
        };
        Restart({{"GameMahjongBattle", build}, {"LobbyMahjongBattle", [] {}}});
        Step();
    }

    static BattleBoard& Board(BattleBoardSide side = BattleBoardSide::Player) { return *BattleBoard::Find(side); }

    /// Turns a matching pair and, by default, waits until it has left the board.
    void MatchPair(BattleBoardSide side = BattleBoardSide::Player, float seconds = 0.6f) {
        const auto [first, second] = Board(side).TryGetFirstKnownPair().value();
        Board(side).TrySelectTile(first);
        Board(side).TrySelectTile(second);
        RunFor(seconds);
    }

    /// The kinds in spawn order.
    static std::vector<std::string> Deal(const BattleBoard& board) {
        std::vector<std::string> ids;
        for (const BattleTile* tile : board.SpawnedTiles()) ids.push_back(tile->id);
        return ids;
    }

    Ref<BattleMatchController> match;
    Ref<BattleCombatSystem> combat;
    Ref<BattleBotController> bot;
    Ref<BattleParryChoiceUI> parry;
};

} // namespace Tavelorin::DadaradAdid
