/*
 * Shows an opponent's progress in a duel that is made up from random draws. After each pause a few
 * bursts raise the score and a hidden tempo, which selects the status text, and each burst can
 * play an effect of two tiles meeting. The board's win or lose event ends the simulation, and
 * after a loss the score counts up to a closing total. Enabling begins a fresh run; disabling
 * stops all routines.
 */
#include "duel/screen/BattleOpponentProgressUI.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "mahjong/MahjongSession.h"
#include "puzzle/board/Board.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Below 0.18 the status is searching, from 0.18 playing, and from 0.72 pressure.
constexpr float PlayingTempo = 0.18f;
constexpr float PressureTempo = 0.72f;
constexpr int MostBurstsInARow = 3;
constexpr int LeastClosingGain = 120, MostClosingGain = 259;
// Keeps waits and tweens from having no length when a setting is zero or negative.
constexpr float ShortestTime = 0.01f;

// An upper bound below the lower one is raised to it, so swapped settings still give a usable
// range.
Wait RandomDelay(float least, float most) {
    return Seconds(std::max(ShortestTime, Random::Float(least, std::max(least, most))));
}

void Pose(Graphic* piece, Vec2 position, float scale, float opacity) {
    if (!piece) return;
    piece->Object().Position = position;
    piece->Object().Scale = Vec2::All(scale);
    piece->Tint.A = opacity;
}

} // namespace

void BattleOpponentProgressUI::OnCreate() {
    if (!board) board = Scenes::Find<Board>();
    ShowEffect(false);
}

void BattleOpponentProgressUI::OnEnable() {
    const bool inDuel = MahjongSession::LaunchMode() == MahjongLaunchMode::Battle;
    if (battleRoot) battleRoot->SetActive(inDuel);
    if (!inDuel) return;

    // The component may be enabled again after a finished run, and Finish would then ignore the
    // new result.
    finished = false;
    speedFactor = SpeedFor(MahjongSession::BattleOpponentRankTier(), MahjongSession::BattleOpponentRankPoints());
    // One is added so that the highest start score can itself be drawn.
    currentScore = Random::Int(minStartScore, maxStartScore + 1);
    hiddenTempo = Random::Float(minTempo, maxTempo);
    RefreshTexts();
    if (board) {
        board->WinTriggered.Add(this, [this] { Finish(true); });
        board->LoseTriggered.Add(this, [this] { Finish(false); });
    }
    simulation = StartRoutine(Simulate());
}

void BattleOpponentProgressUI::OnDisable() {
    if (board) {
        board->WinTriggered.RemoveAll(this);
        board->LoseTriggered.RemoveAll(this);
    }
    StopAllRoutines();
    // A burst effect that was stopped midway does not reach its own hiding step.
    ShowEffect(false);
}

// Has no end of its own: Finish or OnDisable stops it.
Routine BattleOpponentProgressUI::Simulate() {
    while (true) {
        co_await RandomDelay(minThinkDelay, maxThinkDelay);
        for (int bursts = Random::Int(1, MostBurstsInARow + 1); bursts > 0; --bursts) {
            AddBurst();
            co_await RandomDelay(minBurstDelay, maxBurstDelay);
        }
    }
}

void BattleOpponentProgressUI::AddBurst() {
    // A small draw times a low speed factor can round to 0, and a burst must still gain something.
    const int gain = std::max(1, DrawPoints(minBurstGain, maxBurstGain));
    currentScore = SaturatingAdd(currentScore, gain);
    hiddenTempo = Clamp01(hiddenTempo + Random::Float(minBurstTempo, maxBurstTempo) * speedFactor);
    RefreshTexts();

    // The score has already changed by now, so missing effect parts cost only the animation.
    if (!moveFxRoot || !leftTileFx || !rightTileFx || !gainText) return;
    // Bursts can come faster than the effect lasts; two routines would pose the same pieces
    // against each other.
    effect.Stop();
    effect = StartRoutine(PlayBurstEffect(gain));
}

// A draw of 40 at a speed factor of 1.25 gives 50 points.
int BattleOpponentProgressUI::DrawPoints(int least, int most) const {
    return RoundToInt(static_cast<float>(Random::Int(least, most + 1)) * speedFactor);
}

void BattleOpponentProgressUI::Finish(bool playerWon) {
    // Only the first result counts; a later win or lose event changes nothing.
    if (std::exchange(finished, true)) return;
    simulation.Stop();
    RefreshTexts();
    // At speed factor 1, a score of 900 ends between 1020 and 1159.
    if (!playerWon) StartRoutine(CountUpTo(SaturatingAdd(currentScore, DrawPoints(LeastClosingGain, MostClosingGain))));
}

Routine BattleOpponentProgressUI::CountUpTo(int finalScore) {
    // Kept apart because currentScore is overwritten in every frame. From 1000 to 1200, a progress
    // of 0.25 shows 1050.
    const int start = currentScore;
    for (auto tween = Tween::Scaled(std::max(ShortestTime, finishAnimTime)); tween.Advance(); co_await NextFrame()) {
        currentScore = start + RoundToInt(static_cast<float>(finalScore - start) * tween.Progress());
        RefreshTexts();
    }
}

void BattleOpponentProgressUI::RefreshTexts() {
    SetLiteralText(opponentScoreText, scorePrefix + std::to_string(std::max(0, currentScore)));
    SetLiteralText(opponentStatusText, finished                       ? statusFinished
                                       : hiddenTempo >= PressureTempo ? statusPressure
                                       : hiddenTempo >= PlayingTempo  ? statusPlaying
                                                                      : statusSearching);
}

Routine BattleOpponentProgressUI::PlayBurstEffect(int gain) {
    const Sprite drawn = tileFxSprites.empty() ? Sprite() : Random::Pick(tileFxSprites);
    leftTileFx->Picture = rightTileFx->Picture = drawn ? drawn : defaultTileSprite;
    gainText->Text = fmt::format("+{}", gain);
    ShowEffect(true);
    // The tiles first close in at full opacity, and only then does everything fade where it
    // stands.
    for (auto tween = Tween::Scaled(std::max(ShortestTime, tileMoveTime)); tween.Advance(); co_await NextFrame())
        PoseEffect(tween.Smooth(), 0);
    for (auto tween = Tween::Scaled(std::max(ShortestTime, tileFadeTime)); tween.Advance(); co_await NextFrame())
        PoseEffect(1, tween.Progress());
    ShowEffect(false);
}

// With an offset of 80, an approach of 0.25 puts the tiles at -60 and 60, and they meet at 0 when
// it reaches 1. The tiles shrink as they fade, while the gain text grows slightly.
void BattleOpponentProgressUI::PoseEffect(float approach, float fade) {
    const Vec2 apart(tileOffsetX * (1 - approach), 0);
    Pose(leftTileFx, -apart, Lerp(1, 0.82f, fade), 1 - fade);
    Pose(rightTileFx, apart, Lerp(1, 0.82f, fade), 1 - fade);
    Pose(gainText, {0, gainRiseY * approach}, Lerp(1, 1.08f, fade), 1 - fade);
}

void BattleOpponentProgressUI::ShowEffect(bool shown) {
    for (const Graphic* piece : std::initializer_list<Graphic*>{leftTileFx, rightTileFx, gainText})
        if (piece) piece->Object().SetActive(shown);
}

} // namespace Tavelorin::DadaradAdid
