#include "duel/lobby/BattleSearchOverlay.h"

#include "duel/lobby/PopupParts.h"
#include "duel/online/OnlineRankedBattleNetwork.h"
#include "engine/core/Time.h"
#include "mahjong/MahjongBattleBotService.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "shell/BattlePopupStyle.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Multiplayer::OnlineRankedBattleNetwork;
using PopupParts::AddText;

constexpr int RankPointsPerLevel = 100;

std::string DescribeRecord(std::string_view tier, int points, int wins, int losses) {
    return Compose("{0} {1} RP\nWins {2}  Losses {3}", OrElse(tier, "Unranked"), points, wins, losses);
}

MahjongBattleData PlayerRecord() {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    return profile ? profile->Mahjong.Battle : MahjongBattleData();
}

} // namespace

void BattleSearchOverlay::Card::Show(std::string name, std::string info) const {
    Name->Text = std::move(name);
    Info->Text = std::move(info);
}

BattleSearchOverlay::Card BattleSearchOverlay::AddCard(SceneObject& window, std::string name, float x) {
    Image& front = AddImage(window, std::move(name));
    front.Object().Centre({x, -28}, {300, 220});
    BattlePopupStyle::ApplyFront(front);
    return {AddText(front.Object(), "Name", "", {0, 64}, {260, 44}, 28),
            AddText(front.Object(), "Info", "", {0, -24}, {260, 116}, 20)};
}

void BattleSearchOverlay::BuildUi() {
    const Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    if (!canvas) canvas = &CreateCanvas(wording.CanvasName, {1080, 1920}, 0.5f);
    root = PopupParts::AddDimmer(canvas->Object(), wording.RootName, 0.72f);

    Image& frame = AddImage(*root, wording.PanelName);
    BattlePopupStyle::ApplyWindow(frame);
    SceneObject& window = frame.Object();
    window.Centre({}, {760, 520});
    titleText = AddText(window, "Title", "", {0, 188}, {660, 60}, 42);
    statusText = AddText(window, "Status", "", {0, 130}, {650, 46}, 24);
    playerCard = AddCard(window, "PlayerCard", -190);
    opponentCard = AddCard(window, "OpponentCard", 190);
    AddText(window, "Versus", "VS", {0, -10}, {80, 58}, 32);

    cancelButton = AddButton(window, "CancelButton", {}, "Cancel", 24);
    cancelButton->Object().Centre({0, -205}, {240, 58});
    cancelButton->Clicked.Add(this, &BattleSearchOverlay::Close);
    BattlePopupStyle::ApplyButton(*cancelButton);
}

void BattleSearchOverlay::ApplyPlayerProfile() const {
    const PlayerProfile* profile = ProfileService::CurrentProfile();
    const MahjongBattleData record = PlayerRecord();
    playerCard.Show(OrElse(profile ? Trim(profile->DisplayName) : "", "Player"),
                    Compose("Level {0}\n", profile ? profile->AccountLevel : 1) +
                        DescribeRecord(record.RankTier, record.RankPoints, record.Wins, record.Losses));
}

void BattleSearchOverlay::Open() {
    if (!root) BuildUi();
    root->SetActive(true);
    root->BringToFront();
    titleText->Text = wording.Title;
    cancelButton->Interactable = true;
    ApplyPlayerProfile();
    opponentCard.Show("Searching...", wording.EmptySlot);

    StopAllRoutines();
    waitingForMatch = true;
    OnlineRankedBattleNetwork::EnsureInstance().MatchFound.Add(this, &BattleSearchOverlay::HandleMatchFound);
    JoinQueue();
    StartRoutine(CountDown());
}

void BattleSearchOverlay::Close() {
    waitingForMatch = false;
    StopAllRoutines();
    OnlineRankedBattleNetwork::EnsureInstance().CancelRankedSearch();
    if (root) root->SetActive(false);
}

Routine BattleSearchOverlay::CountDown() {
    for (float left = CountdownSeconds(); left > 0; left -= Time::UnscaledDelta()) {
        statusText->Text = Compose("{0} {1}", wording.Searching, CeilToInt(left));
        co_await NextFrame();
    }
    OnlineRankedBattleNetwork& network = OnlineRankedBattleNetwork::EnsureInstance();
    network.CancelRankedSearch();
    // A match that came without an opponent is still held, and would make the duel wait for the server.
    network.ClearMatch();
    const auto bot = MahjongBattleBotService::EnsureInstance().CreateOpponent(wording.Mode, PlayerRecord().RankPoints);
    co_await LaunchFoundMatch(bot, 0);
}

void BattleSearchOverlay::HandleMatchFound(const Multiplayer::RankedMatchInfo& match) {
    if (!waitingForMatch || !match.opponent) return;
    StopAllRoutines();

    const Multiplayer::RankedOpponentInfo& peer = *match.opponent;
    const int points = std::max(0, peer.rankPoints);
    StartRoutine(LaunchFoundMatch({.Id = OrElse(peer.id, wording.FallbackOpponentId),
                                   .DisplayName = OrElse(peer.displayName, wording.FallbackOpponentName),
                                   .AvatarId = std::max(0, peer.avatarId),
                                   .RankTier = OrElse(peer.rankTier, "Unranked"),
                                   .RankPoints = points,
                                   .Level = points / RankPointsPerLevel + 1,
                                   .IsBot = false},
                                  std::max(1, match.seed)));
}

Routine BattleSearchOverlay::LaunchFoundMatch(MahjongBattleOpponentData opponent, int matchSeed) {
    waitingForMatch = false;
    cancelButton->Interactable = false;
    MahjongBattleLobbySession::SetMode(wording.Mode);
    MahjongSession::StartBattle(opponent, 0, matchSeed);

    opponentCard.Show(OrElse(opponent.DisplayName, "Opponent"),
                      DescribeRecord(opponent.RankTier, opponent.RankPoints, opponent.Wins, opponent.Losses));
    titleText->Text = "Player Found";
    statusText->Text = "Starting match...";
    co_await RealSeconds(std::max(0.1f, foundRevealSeconds));
    root->SetActive(false);
    Scenes::Load(battleGameSceneName);
}

} // namespace Tavelorin::DadaradAdid
