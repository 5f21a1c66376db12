/*
 * Shows the state of the combat: round and score texts, one HP bar per side, and a short movement
 * of the fighter art when damage lands. Numbers are read from the combat system at each refresh,
 * and fallbacks are shown while there is none. A bar may be created on a profile card, but the
 * layout pass lifts it onto the canvas and places it from lastHud. Damage events start the
 * attacker's action, then refresh the texts and bars, then notify listeners.
 */
#include "duel/match/BattleMatchController.h"

#include "duel/SceneLookup.h"
#include "duel/combat/BattleCombatSystem.h"
#include "duel/screen/DuelWidgets.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// Height over width above which a bar empties downwards, and above which it has no room for its number.
constexpr float UprightAspect = 1.2f;
constexpr float TextlessAspect = 2;

// The fill is stretched over a share of its parent, so no width has to be computed: 30 of 40 HP
// gives 0.75, which covers the left three quarters of a flat bar or the lower three quarters of an
// upright one.
void ApplyHpBarFillValue(Image& fill, Color color, float value) {
    SceneObject& object = fill.Object();
    const SceneObject* bar = object.Parent();
    // Taken from the bar's present shape, so the bar must be placed before its fill. A bar 24 wide
    // and 200 high is upright, as 200 is above 28.8.
    const bool upright = bar && bar->Height() > UprightAspect * bar->Width();
    object.Pivot = upright ? Align::Bottom : Align::Left;
    object.Stretch(Align::BottomLeft, upright ? Vec2(1, value) : Vec2(value, 1));
    object.SetActive(true);
    fill.SetEnabled(true);
    fill.Tint = color;
    fill.TakesHits = false;
}

/// Lets the round texts stand free of any panel that a scene has put them on.
void HideRoundHudBackgroundImages(SceneObject* panel) {
    // Texts may lie directly on the canvas, and turning off every image under that would blank the
    // whole HUD.
    if (!panel || panel->Get<Canvas>()) return;
    if (Contains(panel->Name, "Round") || Contains(panel->Name, "Score") || Contains(panel->Name, "HUD"))
        for (Image* image : panel->GetAllInChildren<Image>()) image->SetEnabled(false);
}

} // namespace

void BattleMatchController::RefreshHud() {
    SetLiteralText(roundText, GetRoundText());
    SetLiteralText(scoreText, GetScoreText());
    for (BattleBoardSide side : BothSides) RefreshHpBar(side);
}

// A prefix of "Round " in the second of three rounds gives "Round 2/3".
std::string BattleMatchController::GetRoundText() const {
    return fmt::format("{0}{1}/{2}", roundPrefix, CurrentRoundNumber(), TotalCombatRounds());
}

// The score is the HP that both sides have left, not the rounds they have won.
std::string BattleMatchController::GetScoreText() const {
    return combatSystem ? fmt::format("{0} : {1}", combatSystem->PlayerHp(), combatSystem->OpponentHp()) : "- : -";
}

// Each piece is added only if it is missing, so repeated set-up makes no second bar. Both sides
// start at the player's offset, and ApplyHpBarLayout then gives each its own place.
void BattleMatchController::CreateHpBar(BattleBoardSide side, SceneObject& card) {
    FighterView& view = fighters[side];
    const std::string name = std::string(SideName(side)) + "HpBar";
    if (!view.HpBarFill) {
        Image& bar = AddImage(card, name, hpBarSprite, playerHpBarBackgroundColor);
        bar.TakesHits = false;
        bar.Object().Place(Align::TopLeft, playerHpBarOffset, playerHpBarSize);
        view.HpBarFill = AddImage(bar.Object(), name + "Fill", hpBarFillSprite);
    }
    if (!view.HpBarText) {
        // Borrows the font of the side's name, which is why the profile is resolved or created
        // first.
        view.HpBarText = AddLine(card, name + "Text", {}, view.Name);
        view.HpBarText->FontSize = 16;
        view.HpBarText->Object().Place(Align::TopLeft, playerHpBarOffset + Vec2(0, 18), playerHpBarSize);
    }
}

void BattleMatchController::RefreshHpBar(BattleBoardSide side) {
    const int maxHp = combatSystem ? combatSystem->MaxHp(side) : 0;
    // Until combat has started the bar shows full HP instead of a value that has not been set up.
    const int hp = combatSystem && combatSystem->IsCombatStarted() ? combatSystem->Hp(side) : maxHp;
    const FighterView& view = fighters[side];
    if (view.HpBarFill)
        ApplyHpBarFillValue(*view.HpBarFill, BySide(side, playerHpBarFillColor, opponentHpBarFillColor),
                            InverseLerp(0, static_cast<float>(maxHp), static_cast<float>(hp)));
    // Without a known maximum there is no fraction to print, so the plain word stands there.
    SetLiteralText(view.HpBarText, maxHp > 0 ? fmt::format("{0}/{1}", hp, maxHp) : "HP");
}

void BattleMatchController::ApplyBoardHpBarLayouts() {
    SceneObject* canvas = ResolveBattleHudCanvas();
    if (!canvas) return;
    // Reads lastHud, so MeasureHud must have filled it for the present canvas.
    for (BattleBoardSide side : BothSides) ApplyHpBarLayout(side, *canvas, LayOutHpBar(lastHud, side, *this));
}

void BattleMatchController::ApplyHpBarLayout(BattleBoardSide side, SceneObject& canvas, const Placement& placement) {
    // The placement is in canvas space, so the object is moved to the canvas before it is applied.
    const auto lift = [&](SceneObject& object, bool shown) {
        object.SetParent(&canvas);
        object.BringToFront();
        object.SetActive(shown);
        Apply(placement, object);
    };
    const FighterView& view = fighters[side];
    if (SceneObject* bar = FirstParentOf({view.HpBarFill})) {
        lift(*bar, true);
        if (Image* ground = bar->Get<Image>()) ground->SetEnabled(true);
    }
    // Lifted after the bar, so the number lies on top of it. A bar 30 wide and 100 high hides it,
    // as 100 is above 60, while one 60 high still shows it.
    if (view.HpBarText) lift(view.HpBarText->Object(), placement.Size.Y <= TextlessAspect * placement.Size.X);
    // The new shape may have changed the direction in which the bar empties, so the fill is worked
    // out again.
    RefreshHpBar(side);
}

void BattleMatchController::ApplyRoundHudLayout(const RoundTextsLayout& layout) {
    SceneObject* panel = FirstParentOf({roundText, scoreText, stateText});
    HideRoundHudBackgroundImages(panel);
    // A lunging fighter must not cover the text that announces its win.
    if (panel && !panel->Get<Canvas>()) panel->BringToFront();
    Apply(layout.Round, roundText);
    Apply(layout.Score, scoreText);
    Apply(layout.State, stateText);
}

void BattleMatchController::HandleDamageApplied(BattleCombatSystem&, BattleBoardSide targetSide, int damage, int) {
    // A hit that takes nothing plays no action, and late damage cannot disturb a finished match.
    if (damage <= 0 || matchFinished) return;
    PlayBattleCharacterAction(OtherSide(targetSide), true);
    RefreshHud();
    NotifyStateChanged();
}

// The pulse is the fallback for when PlayFighterAction returns false.
void BattleMatchController::PlayBattleCharacterAction(BattleBoardSide side, bool isAttack) {
    if (!PlayFighterAction(fighters[side].Art, isAttack)) PlaySpriteActionPulse(side, isAttack);
}

void BattleMatchController::PlaySpriteActionPulse(BattleBoardSide side, bool isAttack) {
    const Image* art = fighters[side].Art;
    if (!art || !art->Object().IsActiveInScene()) return;

    const float forwards = side == BattleBoardSide::Player ? 1 : -1;
    // An attack goes towards the other fighter and a hit goes away from it. With a hit distance of
    // 20, the opponent gets -1 times -20, so it moves 20 to the right.
    const float distance = forwards * (isAttack ? characterAttackPulseDistance : -characterHitPulseDistance);
    characterActionRoutine[side].Stop();
    characterActionRoutine[side] = StartRoutine(SpriteActionPulseRoutine(art->Object(), distance));
}

Routine BattleMatchController::SpriteActionPulseRoutine(Ref<SceneObject> art, float distance) {
    const Vec2 start = art->Position;
    const Vec2 peak = start + Vec2(distance, 0);
    // One half goes out and one comes back: a duration of 0.3 gives 0.15 each. The lower bound
    // keeps a duration of zero from making an empty tween.
    const float half = std::max(0.01f, characterActionPulseDuration / 2);
    // The art is tested before every step, since it may be gone by the time the routine wakes in a
    // later frame.
    for (const bool out : {true, false})
        for (auto tween = Tween::Scaled(half); art && tween.Advance(); co_await NextFrame())
            art->Position = Lerp(start, peak, out ? tween.Progress() : 1 - tween.Progress());
}

} // namespace Tavelorin::DadaradAdid
