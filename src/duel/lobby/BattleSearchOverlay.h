#pragma once

#include "duel/online/RankedRecords.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongBattleOpponentData.h"

namespace Tavelorin::DadaradAdid {

/// The window that looks for an opponent in one of the server's queues. When its count-down ends first, a bot takes the
/// place and is announced like a player. Either way it then loads the duel.
class BattleSearchOverlay : public Component {
public:
    float foundRevealSeconds = 1.4f;
    std::string battleGameSceneName = "GameMahjongBattle";

    void Open();
    /// Leaves the queue. The energy stays spent.
    void Close();

protected:
    /// All that tells one queue's window from another's.
    struct Wording {
        MahjongBattleLobbyMode Mode;
        const char *RootName, *PanelName, *CanvasName;
        const char *Title, *Searching, *EmptySlot;
        const char *FallbackOpponentId, *FallbackOpponentName;
    };

    explicit BattleSearchOverlay(const Wording& wording) : wording(wording) {}

    /// Opens the scene's overlay of this class, which is made on first use.
    template <class Overlay>
    static Overlay& ShowOverlay(std::string objectName, std::string_view battleSceneName) {
        Overlay* overlay = Scenes::Find<Overlay>(Search::WithInactive);
        if (!overlay) overlay = &SceneObject::Create(std::move(objectName)).Add<Overlay>();
        overlay->battleGameSceneName = OrElse(battleSceneName, overlay->battleGameSceneName);
        overlay->Open();
        return *overlay;
    }

private:
    virtual void JoinQueue() const = 0;
    virtual float CountdownSeconds() const = 0;

    void OnCreate() override { BuildUi(); }

    void BuildUi();
    void BindNetwork();
    void UnbindNetwork();
    void ApplyPlayerProfile() const;
    void ApplyOpponentPlaceholder() const;
    void ApplyOpponentProfile(const MahjongBattleOpponentData& opponent) const;

    Routine CountDown();
    void HandleMatchFound(const Multiplayer::RankedMatchInfo& match);
    Routine LaunchFoundMatch(MahjongBattleOpponentData opponent, int matchSeed);

    Wording wording;
    Ref<SceneObject> root;
    Ref<Label> titleText, statusText;
    Ref<Label> playerNameText, playerInfoText, opponentNameText, opponentInfoText;
    Ref<Button> cancelButton;
    /// The count-down, and then the launch.
    RoutineHandle searchRoutine;
    bool waitingForMatch = false;
};

} // namespace Tavelorin::DadaradAdid
