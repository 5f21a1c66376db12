#pragma once

#include "duel/DebugLog.h"
#include "duel/board/BattleBoardSide.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Tavelorin::DadaradAdid {

class BattleBoard;
class BattleBotController;
class BattleCombatSystem;
class BattleMatchController;
class BattleTile;

/// Binds a running duel to a link with another person. It is what the adapters of the two links share: the duel's
/// parts, and the way picks and strikes from outside reach them.
class BattleMatchSync : public Component, public DebugLog {
public:
    // Empty links are looked for on this object, and the boards in the scene.
    Ref<BattleMatchController> matchController;
    PerSide<Ref<BattleBoard>> boards;
    Ref<BattleBotController> botController;
    Ref<BattleCombatSystem> combatSystem;

    /// May be called any number of times: each leaves one subscription to every event.
    void Configure(Ref<BattleMatchController> controller, Ref<BattleBoard> player, Ref<BattleBoard> opponent,
                   Ref<BattleBotController> bot, Ref<BattleCombatSystem> combat);

protected:
    using DebugLog::DebugLog;

    /// A tile to turn, by its spawn index or else its kind.
    struct PendingTilePick {
        int TileIndex = -1;
        std::string TileId;
        /// What the log calls it.
        std::string_view Source = "Remote tile pick";
        /// The referee's reveal: the tile is of this kind, whatever the board has been told before.
        bool NamesKind = false;
    };

    struct PendingDamage {
        BattleBoardSide TargetSide = BattleBoardSide::Opponent;
        int Amount = 0;
    };

    /// Turns the tile as soon as that side's board can take it, after the picks before it and within this round.
    void ApplyRemotePick(BattleBoardSide side, PendingTilePick pick);
    /// Does not send the strike back.
    void ApplyRemoteDamage(PendingDamage damage);
    /// From the first round's boards on.
    bool HasDuelBegun() const;
    int RoundNumber() const;

private:
    struct HeldPick : PendingTilePick {
        int RoundNumber;
    };

    /// Whether this duel is played over the link, and the link is up.
    virtual bool IsLinked() const = 0;
    // These two are called only with both boards and the combat in place.
    virtual void Bind() = 0;
    virtual void ApplyLinkedSettings() = 0;
    virtual void UnbindLink() = 0;
    virtual void SendTilePick(int tileIndex, const std::string& tileId) = 0;
    virtual void SendDamage(BattleBoardSide targetSide, int amount) = 0;
    /// Applies what has had to wait for the duel. Called once a frame while linked, after the duel has begun.
    virtual void DrainPendingEvents() = 0;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Unbind(); }

    void AutoResolveLinks();
    void Attach();
    void Unbind();
    void HandleLocalTileSelected(BattleBoard& board, BattleTile& tile);
    void HandleLocalDamageApplied(BattleCombatSystem& combat, BattleBoardSide targetSide, int damage, int hpAfter);
    void ReplayHeldPicks(BattleBoardSide side);

    PerSide<std::deque<HeldPick>> heldPicks;
    bool applyingRemotePick = false;
    bool applyingRemoteDamage = false;
};

} // namespace Tavelorin::DadaradAdid
