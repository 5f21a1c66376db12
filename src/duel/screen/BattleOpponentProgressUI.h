#pragma once

#include "duel/bot/RankFactors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

class Board;

/// An imaginary opponent for a puzzle that was launched as a duel: a score that grows in random bursts until the
/// player wins or loses. It is all show, and the scene supplies every piece.
class BattleOpponentProgressUI : public Component, public RankSpeeds {
public:
    Ref<SceneObject> battleRoot;
    Ref<Board> board;
    Ref<Label> opponentScoreText, opponentStatusText;
    /// Each burst shows two tiles sliding together under its gain, if all four of these are set.
    Ref<SceneObject> moveFxRoot;
    Ref<Image> leftTileFx, rightTileFx;
    Ref<Label> gainText;
    Sprite defaultTileSprite;
    std::vector<Sprite> tileFxSprites;

    std::string scorePrefix = "Score: ";
    std::string statusSearching = "Thinking...";
    std::string statusPlaying = "Matching...";
    std::string statusPressure = "On fire...";
    std::string statusFinished = "Finished";

    int minStartScore = 40, maxStartScore = 180;
    int minBurstGain = 20, maxBurstGain = 120;
    float minTempo = 0.02f, maxTempo = 0.12f;
    float minBurstTempo = 0.01f, maxBurstTempo = 0.05f;
    float minThinkDelay = 0.55f, maxThinkDelay = 1.45f;
    float minBurstDelay = 0.18f, maxBurstDelay = 0.45f;
    float finishAnimTime = 0.4f;
    float tileMoveTime = 0.22f, tileFadeTime = 0.12f;
    float tileOffsetX = 70, gainRiseY = 36;

    BattleOpponentProgressUI() : RankSpeeds{.bronzeSpeed = 0.9f} {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Simulate();
    void AddBurst();
    /// A whole number of the range, both ends included, times the speed.
    int DrawPoints(int least, int most) const;
    void Finish(bool playerWon);
    Routine CountUpTo(int finalScore);
    void RefreshTexts();

    Routine PlayBurstEffect(int gain);
    void PoseEffect(float approach, float fade);
    void ShowEffect(bool shown);

    int currentScore = 0;
    /// From 0 to 1; it only rises, and decides the status.
    float hiddenTempo = 0;
    float speedFactor = 1;
    bool finished = false;
    RoutineHandle simulation, effect;
};

} // namespace Tavelorin::DadaradAdid
