/*
 * Runs one zone duel from opening to callback. Show resets the state and starts two routines, one
 * that picks for the opponent after a random delay and one that counts down, while the player's
 * clicks come in through Choose. Whichever of these settles the second side gets past the test in
 * TryCompleteSelection, which ends the choosing, paints the outcome and starts RevealRoutine.
 * awaitingChoice gates the whole path, so a late click or pick changes nothing.
 */
#include "duel/screen/BattleParryChoiceUI.h"

#include "duel/screen/DuelWidgets.h"
#include "engine/core/Time.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using enum BattleBoardSide;

// In seconds. A timeout of zero or less would otherwise skip the countdown and settle both sides
// at random.
constexpr float ShortestTimeout = 0.5f;

} // namespace

void BattleParryChoiceUI::Show(BattleBoardSide attacker, BattleHitZone randomPlayerZone,
                               BattleHitZone randomOpponentZone, float timeoutSeconds, Completion onCompleted) {
    // Building ends in Hide, which clears the callback and awaitingChoice, so it has to come
    // before the state below is set.
    if (!root) BuildRuntimeUi();
    // Routines left from an earlier duel would otherwise pick, count down or close the window in
    // this one.
    StopAllRoutines();
    attackerSide = attacker;
    completed = std::move(onCompleted);
    zones = {randomPlayerZone, randomOpponentZone};
    ready = {};
    awaitingChoice = true;
    if (root) root->SetActive(true);

    const bool attacks = attacker == Player;
    ApplyPendingCharacters();
    SetLiteralText(titleText, "Choose zone");
    SetLiteralText(hintText, attacks ? "You attack, enemy parries" : "Enemy attacks, you parry");
    SetLiteralText(columns.Player.Caption, attacks ? "You attack" : "You parry");
    SetLiteralText(columns.Opponent.Caption, attacks ? "Enemy parries" : "Enemy attacks");
    RefreshZoneButtons();

    // Started once awaitingChoice is set, since Choose drops a pick that arrives without it.
    StartRoutine(OpponentPickRoutine());
    StartRoutine(CountdownRoutine(std::max(ShortestTimeout, timeoutSeconds)));
}

void BattleParryChoiceUI::Hide() {
    StopChoosing();
    // Dropping the callback is what keeps a cancelled duel silent.
    completed = nullptr;
    if (root) root->SetActive(false);
}

void BattleParryChoiceUI::StopChoosing() {
    awaitingChoice = false;
    StopAllRoutines();
}

Routine BattleParryChoiceUI::OpponentPickRoutine() {
    // The bounds are put in order first: a negative minimum counts as 0 and a maximum below the
    // minimum is raised to it, so 0.45 and 0.2 become the range 0.45 to 0.45.
    const float least = std::max(0.f, opponentMinThinkDelay);
    co_await Seconds(Random::Float(least, std::max(least, opponentMaxThinkDelay)));
    Choose(Opponent, RandomZone());
}

Routine BattleParryChoiceUI::CountdownRoutine(float seconds) {
    while (seconds > 0) {
        // Rounded up, so 2.3 seconds show as 3 and the 1 stays until the time is up.
        SetLiteralText(timerText, std::to_string(CeilToInt(seconds)));
        seconds -= Time::Delta();
        co_await NextFrame();
    }
    // The exchange yields the old flag, so only a side that has not picked gets a random zone.
    // Afterwards both sides are ready, as TryCompleteSelection demands.
    for (BattleBoardSide side : BothSides)
        if (!std::exchange(ready[side], true)) zones[side] = RandomZone();
    TryCompleteSelection(true);
}

void BattleParryChoiceUI::Choose(BattleBoardSide side, BattleHitZone zone) {
    // The second test also marks the side as ready, so its first pick counts and later ones are
    // ignored.
    if (!awaitingChoice || std::exchange(ready[side], true)) return;
    zones[side] = zone;
    RefreshZoneButtons();
    TryCompleteSelection(false);
}

void BattleParryChoiceUI::TryCompleteSelection(bool forced) {
    if (!awaitingChoice || !ready.Player || !ready.Opponent) return;
    // Comes before the repaint because RefreshZoneButtons reveals the opponent's zone only when
    // awaitingChoice is false. It also stops the countdown, which would write over the timer text
    // cleared below, and it must precede the start of RevealRoutine, which it would stop as well.
    StopChoosing();
    RefreshZoneButtons();

    // The attacker's zone goes first, then that of the side that parries.
    const ZoneDuel duel{zones[attackerSide], zones[OtherSide(attackerSide)]};
    if (!duel.IsParried())
        for (BattleBoardSide side : BothSides) PlayFighterAction(columns[side].Character, side == attackerSide);
    const std::string_view verdict =
        duel.IsParried() ? "Parry zone matched the attack" : "Parry zone missed the attack";
    SetLiteralText(titleText, duel.IsParried() ? "PARRIED" : "DAMAGE");
    SetLiteralText(hintText, forced ? "Time is up" : verdict);
    SetLiteralText(timerText, "");
    StartRoutine(RevealRoutine(duel));
}

Routine BattleParryChoiceUI::RevealRoutine(ZoneDuel duel) {
    co_await Seconds(std::max(0.f, revealDuration));
    // Moved out before Hide, which clears the member. The callback runs last, when the window is
    // closed and nothing here touches the state any more, so it may call Show for another duel.
    // Hide stops this routine too, so nothing may be awaited after it.
    const Completion callback = std::move(completed);
    Hide();
    if (callback) callback(duel);
}

void BattleParryChoiceUI::RefreshZoneButtons() {
    const bool revealed = !awaitingChoice;
    // Both sides' picked zones share one colour in the reveal: parriedColor when they match,
    // damageColor when they differ.
    const Color picked = !revealed ? chosenColor : zones.Player == zones.Opponent ? parriedColor : damageColor;
    for (BattleBoardSide side : BothSides) {
        // The opponent may have picked already, but its column stays hidden until the choosing
        // ends. The player's own pick shows at once.
        const bool known = revealed || (side == Player && ready.Player);
        for (int zone = 0; zone < ZoneCount; ++zone) {
            Button* button = columns[side].ZoneButtons[zone];
            if (!button) continue;
            button->Interactable = side == Player && !ready.Player;
            if (button->TargetGraphic)
                button->TargetGraphic->Tint = !known                                  ? hiddenColor
                                              : zone == static_cast<int>(zones[side]) ? picked
                                                                                      : neutralColor;
        }
    }
}

void BattleParryChoiceUI::SetCharacters(const BattleCharacterData* player, const BattleCharacterData* opponent,
                                        bool flipOpponent) {
    // Only the pointers are kept, so the rows must outlive their use here. A closed window needs
    // no repaint, as Show applies them.
    characters = {player, opponent};
    flipOpponentCharacter = flipOpponent;
    if (root && root->IsActive()) ApplyPendingCharacters();
}

void BattleParryChoiceUI::ApplyPendingCharacters() {
    for (BattleBoardSide side : BothSides) {
        const bool flip = side == Opponent && flipOpponentCharacter;
        if (Image* image = columns[side].Character) ShowFighter(*image, characters[side], flip, flip);
    }
}

void BattleParryChoiceUI::SetCharacterSprites(Sprite playerSprite, Sprite opponentSprite, bool flipOpponent) {
    if (Image* image = columns.Player.Character) ShowFighterSprite(*image, std::move(playerSprite), false);
    if (Image* image = columns.Opponent.Character) ShowFighterSprite(*image, std::move(opponentSprite), flipOpponent);
}

} // namespace Tavelorin::DadaradAdid
