#pragma once

#include "duel/board/BattleBoardSide.h"
#include "duel/combat/BattleHitZone.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {

struct BattleCharacterData;

/// The window of a zone duel: the player picks a zone against the opponent's random one before the time runs out, and
/// the outcome shows for a moment. It builds whichever of its pieces the scene has not given it.
class BattleParryChoiceUI : public Component {
public:
    using Completion = std::function<void(ZoneDuel)>;

    struct Column {
        Ref<Label> Caption;
        Ref<Image> Character;
        std::array<Ref<Button>, ZoneCount> ZoneButtons;
    };

    /// Active only while the window is open.
    Ref<SceneObject> root;
    Ref<Label> titleText, hintText, timerText;
    PerSide<Column> columns;

    /// With this art for the columns, the window has no ground of its own.
    Sprite parryPanelSprite;
    Sprite parryHeadSprite, parryBodySprite, parryLegsSprite;
    float revealDuration = 0.9f;
    float opponentMinThinkDelay = 0.45f, opponentMaxThinkDelay = 1.25f;

    /// Every button of a side whose choice is not known.
    Color hiddenColor{1, 1, 1, 0.34f};
    Color neutralColor{1, 1, 1, 0.86f};
    Color chosenColor{0.28f, 0.72f, 1};
    Color parriedColor{0.35f, 1, 0.45f};
    Color damageColor{1, 0.34f, 0.26f};

    /// A new window on the scene's canvas, or on one of its own.
    static BattleParryChoiceUI& CreateRuntime();

    /// `onCompleted` is called once, after the window has closed, unless it is cancelled or shown anew first. The two
    /// zones only stand in until each side has picked.
    void Show(BattleBoardSide attacker, BattleHitZone randomPlayerZone, BattleHitZone randomOpponentZone,
              float timeoutSeconds, Completion onCompleted);
    void Cancel() { Hide(); }
    bool IsAwaitingChoice() const { return awaitingChoice; }

    /// Rows of the character catalogue, or null.
    void SetCharacters(const BattleCharacterData* player, const BattleCharacterData* opponent, bool flipOpponent);
    /// Holds until the next `Show`.
    void SetCharacterSprites(Sprite playerSprite, Sprite opponentSprite, bool flipOpponent);

private:
    void OnCreate() override { BuildRuntimeUi(); }
    void OnDisable() override { StopChoosing(); }

    void Hide();
    void StopChoosing();
    void ApplyPendingCharacters();
    Routine OpponentPickRoutine();
    Routine CountdownRoutine(float seconds);
    Routine RevealRoutine(ZoneDuel duel);
    void SelectPlayerZone(BattleHitZone zone) { Choose(BattleBoardSide::Player, zone); }
    void Choose(BattleBoardSide side, BattleHitZone zone);
    void TryCompleteSelection(bool forced);
    void RefreshZoneButtons();

    // BattleParryChoiceUIBuild.cpp

    void BuildRuntimeUi();
    void BuildColumn(BattleBoardSide side);
    void BuildZoneButton(Ref<Button>& button, SceneObject& column, BattleHitZone zone);

    Completion completed;
    BattleBoardSide attackerSide = BattleBoardSide::Player;
    PerSide<BattleHitZone> zones;
    PerSide<bool> ready;
    bool awaitingChoice = false;
    PerSide<const BattleCharacterData*> characters;
    bool flipOpponentCharacter = false;
};

} // namespace Tavelorin::DadaradAdid
