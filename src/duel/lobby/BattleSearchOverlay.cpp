/*
 * Carries a search from the opened window to the loaded duel scene. Open joins the queue and
 * starts a count-down, and from then on a match reported by the network competes with the end of
 * that count-down, which supplies a bot. Both ways end in LaunchFoundMatch, which stores the
 * opponent for the duel, reveals it and changes the scene. The waitingForMatch flag and the single
 * searchRoutine handle keep the two apart: a match counts only while the flag is set, and
 * accepting it stops the count-down. Derived classes supply the wording, the queue and the length
 * of the wait.
 */
#include "duel/lobby/BattleSearchOverlay.h"

#include "duel/lobby/PopupParts.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Time.h"
#include "mahjong/DuelNumbers.h"
#include "mahjong/MahjongBattleBotService.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "shell/BattlePopupStyle.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Multiplayer::OnlineRankedBattleNetwork;
using PopupParts::AddText;

std::string DescribeRecord(std::string_view tier, int points, int wins, int losses) {
    // An empty record reads "Unranked 0 RP" above "Wins 0  Losses 0".
    return Compose("{0} {1} RP\nWins {2}  Losses {3}", OrElse(tier, "Unranked"), points, wins, losses);
}

MahjongBattleData PlayerRecord() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    // Without a profile this is a default record, whose rank points then also go into the choice
    // of a bot.
    return profile ? profile->Mahjong.Battle : MahjongBattleData();
}

void CreateProfileCard(SceneObject& window, std::string name, float x, Ref<Label>& nameText, Ref<Label>& infoText) {
    Image& front = AddImage(window, std::move(name));
    front.Object().Centre({x, -28}, {300, 220});
    BattlePopupStyle::ApplyFront(front);
    nameText = AddText(front.Object(), "Name", "", {0, 64}, {260, 44}, 28);
    infoText = AddText(front.Object(), "Info", "", {0, -24}, {260, 116}, 20);
}

} // namespace

void BattleSearchOverlay::BuildUi() {
    // OnCreate and Open both come here, so the second call must leave the finished window alone.
    if (root) return;
    const Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    if (!canvas) canvas = &CreateCanvas(wording.CanvasName, {1080, 1920}, 0.5f);
    root = AddDimmer(canvas->Object(), wording.RootName, 0.72f);

    Image& frame = AddImage(*root, wording.PanelName);
    BattlePopupStyle::ApplyWindow(frame);
    SceneObject& window = frame.Object();
    window.Centre({}, {760, 520});
    titleText = AddText(window, "Title", "", {0, 188}, {660, 60}, 42);
    statusText = AddText(window, "Status", "", {0, 130}, {650, 46}, 24);
    // At 190 to either side and 300 wide, the cards cover 40 to 340 from the centre. That leaves a
    // gap of 80, just the width of the "VS" text, and 40 to the window's edge at 380.
    CreateProfileCard(window, "PlayerCard", -190, playerNameText, playerInfoText);
    CreateProfileCard(window, "OpponentCard", 190, opponentNameText, opponentInfoText);
    AddText(window, "Versus", "VS", {0, -10}, {80, 58}, 32);
    // Reaches only the labels made so far. The cancel button is created afterwards and gets its
    // own style.
    for (Label* text : window.GetAllInChildren<Label>()) BattlePopupStyle::ApplyText(*text, false);

    cancelButton = AddButton(window, "CancelButton", {}, "Cancel", 24);
    cancelButton->Object().Centre({0, -205}, {240, 58});
    cancelButton->Clicked.Add(this, &BattleSearchOverlay::Close);
    BattlePopupStyle::ApplyButton(*cancelButton);
}

void BattleSearchOverlay::ApplyPlayerProfile() const {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    const MahjongBattleData record = PlayerRecord();
    // A missing profile and a name of nothing but spaces both end up as "Player".
    playerNameText->Text = OrElse(profile ? Trim(profile->DisplayName) : "", "Player");
    playerInfoText->Text = Compose("Level {0}\n", profile ? profile->AccountLevel : 1) +
                           DescribeRecord(record.RankTier, record.RankPoints, record.Wins, record.Losses);
}

void BattleSearchOverlay::ApplyOpponentPlaceholder() const {
    opponentNameText->Text = "Searching...";
    opponentInfoText->Text = wording.EmptySlot;
}

void BattleSearchOverlay::ApplyOpponentProfile(const MahjongBattleOpponentData& opponent) const {
    opponentNameText->Text = OrElse(opponent.DisplayName, "Opponent");
    opponentInfoText->Text = DescribeRecord(opponent.RankTier, opponent.RankPoints, opponent.Wins, opponent.Losses);
}

void BattleSearchOverlay::BindNetwork() {
    OnlineRankedBattleNetwork::EnsureInstance().MatchFound.Add(this, &BattleSearchOverlay::HandleMatchFound);
}

// Called at launch but not by Close. After a Close, the cleared waitingForMatch makes
// HandleMatchFound ignore a late match.
void BattleSearchOverlay::UnbindNetwork() { OnlineRankedBattleNetwork::EnsureInstance().MatchFound.RemoveAll(this); }

void BattleSearchOverlay::Open() {
    BuildUi();
    BindNetwork();
    root->SetActive(true);
    root->BringToFront();
    titleText->Text = wording.Title;
    cancelButton->Interactable = true;
    ApplyPlayerProfile();
    ApplyOpponentPlaceholder();

    // A count-down left from an earlier Open would otherwise run beside the new one and launch a
    // bot of its own.
    searchRoutine.Stop();
    // Set before joining, because HandleMatchFound drops whatever arrives while this is false.
    waitingForMatch = true;
    JoinQueue();
    searchRoutine = StartRoutine(CountDown());
}

void BattleSearchOverlay::Close() {
    // Cleared first, so that a match arriving during the cancellation can't start a duel.
    waitingForMatch = false;
    searchRoutine.Stop();
    OnlineRankedBattleNetwork::EnsureInstance().CancelRankedSearch();
    if (root) root->SetActive(false);
}

Routine BattleSearchOverlay::CountDown() {
    for (float left = CountdownSeconds(); left > 0; left -= Time::UnscaledDelta()) {
        // Rounded up: 9.2 seconds left reads 10, and the last second reads 1, never 0. A wait of
        // zero or less skips the loop and goes straight to the bot.
        statusText->Text = Compose("{0} {1}", wording.Searching, CeilToInt(left));
        co_await NextFrame();
    }
    OnlineRankedBattleNetwork& network = OnlineRankedBattleNetwork::EnsureInstance();
    network.CancelRankedSearch();
    // A match that came without an opponent is still held, and would make the duel wait for the server.
    network.ClearMatch();
    const auto bot = MahjongBattleBotService::EnsureInstance().CreateOpponent(wording.Mode, PlayerRecord().RankPoints);
    // Seed 0 goes with bots only, as HandleMatchFound raises a server seed to at least 1.
    co_await LaunchFoundMatch(bot, 0);
}

void BattleSearchOverlay::HandleMatchFound(const Multiplayer::RankedMatchInfo& match) {
    // A match without an opponent is passed over and the count-down goes on, so a bot can still
    // step in.
    if (!waitingForMatch || !match.opponent) return;
    // Must happen before the launch, or the count-down would go on to launch a bot as well.
    searchRoutine.Stop();

    const Multiplayer::RankedOpponentInfo& peer = *match.opponent;
    // Negative points become 0 before the level is derived, so the shown points and the level
    // agree. The level comes from the points, not from the peer's data.
    const int points = std::max(0, peer.rankPoints);
    searchRoutine =
        StartRoutine(LaunchFoundMatch({.Id = OrElse(peer.id, wording.FallbackOpponentId),
                                       .DisplayName = OrElse(peer.displayName, wording.FallbackOpponentName),
                                       .AvatarId = std::max(0, peer.avatarId),
                                       .RankTier = OrElse(peer.rankTier, "Unranked"),
                                       .RankPoints = points,
                                       .Level = LevelForRankPoints(points),
                                       .IsBot = false},
                                      std::max(1, match.seed)));
}

// Takes the opponent by value because the routine outlives its caller: after the pause below, a
// reference to the caller's temporary would dangle.
Routine BattleSearchOverlay::LaunchFoundMatch(MahjongBattleOpponentData opponent, int matchSeed) {
    waitingForMatch = false;
    // From here on the duel is settled, so the player can no longer cancel during the reveal.
    cancelButton->Interactable = false;
    MahjongBattleLobbySession::SetMode(wording.Mode);
    // The session must hold the opponent and seed before the duel scene loads.
    MahjongSession::StartBattle(opponent, 0, matchSeed);

    ApplyOpponentProfile(opponent);
    titleText->Text = "Player Found";
    statusText->Text = "Starting match...";
    // Keeps the reveal on screen for at least a tenth of a second, even when the field is zero or
    // negative.
    co_await RealSeconds(std::max(0.1f, foundRevealSeconds));
    UnbindNetwork();
    root->SetActive(false);
    Scenes::Load(battleGameSceneName);
}

} // namespace Tavelorin::DadaradAdid
