/*
 * Builds a window with two views, one for creating or finding a room and one for the room itself,
 * and shows one of them at a time. Clicks become calls on the network singleton. Its events come
 * back here and are turned into texts, rows and the state of the Start button, which are read
 * afresh from the network each time. Handlers that write to widgets return while `root` is null.
 * When a match start arrives, the peer's card is passed to the session, the window is destroyed
 * and the battle scene is loaded.
 */
#include "duel/wifi/LocalWifiBattleLobbyUI.h"

#include "characters/BattleCharacterSelectionService.h"
#include "duel/lobby/PopupParts.h"
#include "duel/wifi/LocalWifiBattleNetwork.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "mahjong/DuelNumbers.h"
#include "mahjong/MahjongBattleLobbySession.h"
#include "mahjong/MahjongSession.h"
#include "profile/ProfileService.h"
#include "shell/BattlePopupStyle.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Multiplayer::DiscoveredGame;
using Multiplayer::LocalPlayerInfo;
using Multiplayer::LocalWifiBattleNetwork;

constexpr const char* RootName = "LocalWifiBattleLobbyOverlay";
constexpr const char* Invitation = "Create a game or search in the same Wi-Fi";
constexpr Vec2 ViewSize{620, 330};
/// In the window, between the status line and the Close button.
constexpr float FrontY = -30;
constexpr Vec2 RowSize{560, 54};
/// Clear of the ornaments, which a button this wide stretches.
constexpr Edges RowCaptionMargin{60, 10, 60, 12};
// A row of 54 and a gap of 10.
constexpr float RowPitch = 64;

LocalWifiBattleNetwork& Network() { return LocalWifiBattleNetwork::EnsureInstance(); }

Label& CreateText(SceneObject& parent, std::string name, std::string text, float y, Vec2 size, float fontSize) {
    Label& label = PopupParts::AddText(parent, std::move(name), std::move(text), {0, y}, size, fontSize);
    label.MinFontSize = 14;
    BattlePopupStyle::ApplyText(label, false);
    return label;
}

Button& CreateButton(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
    Button& button = AddButton(parent, std::move(name), {}, std::move(text), 24);
    button.Object().Centre(position, size);
    ImageOf(button).Tint = {0.16f, 0.24f, 0.28f, 0.96f};
    BattlePopupStyle::ApplyButton(button);
    // Captions can hold a host name heard from another device, so markup in it has to stay plain
    // text.
    LabelOf(button).RichText = false;
    // A long host name is cut at the row's edge.
    LabelOf(button).Overflow = TextOverflow::Ellipsis;
    return button;
}

void CreateFrontPanel(SceneObject& view, std::string name, float y) {
    Image& front = AddImage(view, std::move(name));
    front.Object().Centre({0, y}, ViewSize);
    BattlePopupStyle::ApplyFront(front);
}

/// One of the window's two views.
SceneObject& CreateView(SceneObject& panel, std::string name, std::string frontName, float y) {
    SceneObject& view = panel.CreateChild(std::move(name));
    view.Centre({0, y}, ViewSize);
    // The front is a child of the view, so the view's own offset is taken off again and both
    // fronts lie at the same place in the window. For the room view, -30 - (-16) = -14, and -16 +
    // -14 = -30.
    CreateFrontPanel(view, std::move(frontName), FrontY - y);
    return view;
}

// Starts from the fallback card and replaces what the profile and the character selection can
// supply, so the card is complete even when neither exists.
LocalPlayerInfo CreateLocalPlayerInfo() {
    LocalPlayerInfo card = LocalPlayerInfo::CreateFallback();
    if (const PlayerProfile* profile = ProfileService::CurrentProfile()) {
        // Trimmed first, so that a name made of blanks counts as empty and the fallback name
        // stays.
        card.DisplayName = OrElse(Trim(profile->DisplayName), card.DisplayName);
        card.RankTier = OrElse(profile->Mahjong.Battle.RankTier, card.RankTier);
        card.RankPoints = std::max(0, profile->Mahjong.Battle.RankPoints);
    }
    if (const BattleCharacterSelectionService* selection = BattleCharacterSelectionService::Instance)
        card.CharacterId = selection->SelectedCharacterId();
    return card;
}

} // namespace

LocalWifiBattleLobbyUI& LocalWifiBattleLobbyUI::Show(std::string_view battleSceneName) {
    // Inactive objects are searched too, or a disabled overlay would be missed and a second one
    // made.
    auto* overlay = Scenes::Find<LocalWifiBattleLobbyUI>(Search::WithInactive);
    if (!overlay) overlay = &SceneObject::Create("LocalWifiBattleLobbyUI").Add<LocalWifiBattleLobbyUI>();
    overlay->Configure(battleSceneName);
    overlay->Open();
    return *overlay;
}

void LocalWifiBattleLobbyUI::Configure(std::string_view battleSceneName) {
    battleGameSceneName = OrElse(battleSceneName, battleGameSceneName);
}

void LocalWifiBattleLobbyUI::Open() {
    // Does nothing while a window exists, and builds a new one after `CloseForMatchLoad` has
    // cleared `root`.
    BuildUi();
    root->SetActive(true);
    root->BringToFront();
    RefreshStatus();
}

void LocalWifiBattleLobbyUI::Close() {
    if (root) root->SetActive(false);
}

void LocalWifiBattleLobbyUI::OnEnable() {
    LocalWifiBattleNetwork& network = Network();
    network.DiscoveryChanged.Add(this, &LocalWifiBattleLobbyUI::HandleDiscoveryChanged);
    network.StatusChanged.Add(this, &LocalWifiBattleLobbyUI::RefreshStatus);
    // Three events share one handler, because `RefreshRoom` ignores what they carry and asks the
    // network for its present state.
    network.PeerInfoChanged.Add(this, &LocalWifiBattleLobbyUI::RefreshRoom);
    network.ConnectionStateChanged.Add(this, &LocalWifiBattleLobbyUI::RefreshRoom);
    network.ConnectionClosed.Add(this, &LocalWifiBattleLobbyUI::RefreshRoom);
    network.MatchStartRequested.Add(this, &LocalWifiBattleLobbyUI::HandleMatchStartRequested);
    // Catches up with a status that was set before this component subscribed.
    RefreshStatus();
}

void LocalWifiBattleLobbyUI::BuildUi() {
    if (root) return;
    const Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    if (!canvas) canvas = &CreateCanvas("LocalWifiCanvas", {1080, 1920}, 0.5f);
    root = AddDimmer(canvas->Object(), RootName, 0.72f);

    Image& frame = AddImage(*root, "LocalWifiBattlePanel");
    BattlePopupStyle::ApplyWindow(frame);
    SceneObject& panel = frame.Object();
    panel.Centre({}, {680, 560});
    titleText = CreateText(panel, "Title", "", 214, {600, 58}, 44);
    statusText = CreateText(panel, "Status", "Choose Host or Search", 158, {590, 58}, 22);

    actionsRoot = CreateView(panel, "ActionsRoot", "ActionsFront", 0);
    CreateButton(*actionsRoot, "CreateButton", "Create Game", {-154, 86}, {280, 62})
        .Clicked.Add(this, &LocalWifiBattleLobbyUI::OnCreateClicked);
    CreateButton(*actionsRoot, "SearchButton", "Search", {154, 86}, {280, 62})
        .Clicked.Add(this, &LocalWifiBattleLobbyUI::OnSearchClicked);
    CreateButton(panel, "CloseButton", "Close", {0, -230}, {260, 56}).Clicked.Add(this, &LocalWifiBattleLobbyUI::Close);

    // It scrolls, or the fourth room would lie on the Close button.
    ScrollView& games = AddScrollView(*actionsRoot, "DiscoveredGames");
    // The top is at 24 and the visible height is 3 * 64 = 192, so the list ends at -168. The Close
    // button begins at -230 + 28 = -202, and a fourth row would reach down to -232.
    games.Object().Place(Align::Centre, Align::Top, {0, 24}, {580, 3 * RowPitch});
    gamesRoot = games.Content;

    BuildRoomUi(panel);
    // Needs both views and the room's texts to exist, because it ends in `RefreshRoom`, which
    // writes to them.
    ShowActions();
    CreateInfoRow(Invitation);
}

void LocalWifiBattleLobbyUI::BuildRoomUi(SceneObject& panel) {
    roomRoot = CreateView(panel, "RoomRoot", "RoomFront", -16);
    roomTitleText = CreateText(*roomRoot, "RoomTitle", "", 116, {580, 42}, 30);
    CreateText(*roomRoot, "LocalPlayer", "You: active", 62, {560, 38}, 24);
    roomPeerText = CreateText(*roomRoot, "PeerPlayer", "", 16, {560, 38}, 24);
    roomHintText = CreateText(*roomRoot, "RoomHint", "", -38, {580, 56}, 20);
    startButton = CreateButton(*roomRoot, "StartButton", "Start", {-150, -126}, {260, 58});
    startButton->Clicked.Add(this, &LocalWifiBattleLobbyUI::OnStartClicked);
    CreateButton(*roomRoot, "LeaveRoomButton", "Leave", {150, -126}, {260, 58})
        .Clicked.Add(this, &LocalWifiBattleLobbyUI::OnLeaveRoomClicked);
}

void LocalWifiBattleLobbyUI::ShowActions() {
    actionsRoot->SetActive(true);
    roomRoot->SetActive(false);
    titleText->Text = "Wi-Fi Battle";
    RefreshStatus();
}

// `asHost` decides only the window's title; everything inside the view follows the network's
// state.
void LocalWifiBattleLobbyUI::ShowRoom(bool asHost) {
    actionsRoot->SetActive(false);
    roomRoot->SetActive(true);
    titleText->Text = asHost ? "Wi-Fi Room" : "Joining Room";
    RefreshRoom();
}

void LocalWifiBattleLobbyUI::RefreshStatus() {
    if (!root) return;
    statusText->Text = Network().Status();
    RefreshRoom();
}

// Derives every text and the Start button from the network's state alone, so it may be called at
// any time and as often as needed.
void LocalWifiBattleLobbyUI::RefreshRoom() {
    if (!root) return;
    const LocalWifiBattleNetwork& network = Network();
    const bool isHost = network.IsHost(), isConnected = network.IsConnected();
    const auto& peer = network.RemotePlayer();

    roomTitleText->Text = isHost ? "Room Created" : "Connected to Room";
    // The link opens before the peer's card arrives. Until then the line reads "Second player:
    // connected", and afterwards it shows the name.
    roomPeerText->Text =
        isConnected ? "Second player: " + (peer ? peer->DisplayName : "connected") : "Waiting for second player...";
    roomHintText->Text = !isHost       ? "Waiting for host to start the battle."
                         : isConnected ? "Second player joined. Press Start to begin."
                                       : "Room is visible. Waiting for another player to join.";
    startButton->Object().SetActive(isHost);
    // Start needs a guest, and it goes dead once the match has started.
    startButton->Interactable = isConnected && !network.MatchStarted();
}

void LocalWifiBattleLobbyUI::OnCreateClicked() {
    // A seed of 0 lets the network draw one.
    Network().StartHost(CreateLocalPlayerInfo(), 0);
    // A failed start shows only in the status and leaves `IsHost()` false, so the actions view
    // stays open for another try.
    if (Network().IsHost()) ShowRoom(true);
}

void LocalWifiBattleLobbyUI::OnSearchClicked() {
    // The host of the last duel still counts as one, and a host is shown no rooms.
    if (Network().IsHost()) Network().StopAllNetworking();
    ShowActions();
    Network().StartDiscovery();
}

void LocalWifiBattleLobbyUI::OnStartClicked() {
    Network().StartHostedMatch();
    // On success the start event has already run `HandleMatchStartRequested`, which clears `root`,
    // so this returns at once.
    RefreshRoom();
}

void LocalWifiBattleLobbyUI::OnLeaveRoomClicked() {
    Network().StopAllNetworking();
    ShowActions();
    // Has to come last: `StopAllNetworking` reports an empty list of rooms, which puts "No local
    // battles found yet" in this place.
    CreateInfoRow(Invitation);
}

// Reuses the rows that exist, changes their captions and adds a row only for a place that has
// none. With two rows and three rooms, indices 0 and 1 are relabelled and index 2 gets a new
// button. An empty `listedGames` means that at most the info row is there, and it is removed
// first.
void LocalWifiBattleLobbyUI::HandleDiscoveryChanged(const std::vector<DiscoveredGame>& games) {
    if (!root || Network().IsHost()) return;
    if (games.empty()) return CreateInfoRow("No local battles found yet");

    // Rooms announce themselves every second, and a row that was built anew would lose the finger on it.
    if (listedGames.empty()) ClearGameButtons();
    // Stored before the rows are labelled, because a click looks its room up here by index.
    listedGames = games;
    for (std::size_t index = 0; index < games.size(); ++index) {
        if (index == gameButtons.size())
            AddRow(fmt::format("JoinGame_{}", index), {}).Clicked.Add(this, [this, index] {
                // The row remembers its place and not a room. When a new room has taken over that
                // place, the caption and the click both follow it.
                Network().ConnectTo(listedGames[index], CreateLocalPlayerInfo());
                // The link opens later, in the background, so the view appears while the status
                // line still tells how the attempt is going.
                ShowRoom(false);
            });
        LabelOf(*gameButtons[index]).Text = "Join " + games[index].HostName + "  " + games[index].Address;
    }
}

Button& LocalWifiBattleLobbyUI::AddRow(std::string name, std::string text) {
    // The rows already present lie above the new one. The third row starts at 64 * 2 = 128, and
    // the content then grows to 192.
    const float depth = RowPitch * static_cast<float>(gameButtons.size());
    Button& row = CreateButton(*gamesRoot, std::move(name), std::move(text), {}, RowSize);
    row.Object().Place(Align::Top, {0, -depth}, RowSize);
    LabelOf(row).Margin = RowCaptionMargin;
    gamesRoot->Size.Y = depth + RowPitch;
    gameButtons.emplace_back(row);
    return row;
}

void LocalWifiBattleLobbyUI::CreateInfoRow(std::string message) {
    ClearGameButtons();
    // The message borrows the look of a room's row but cannot be pressed.
    AddRow("InfoRow", std::move(message)).Interactable = false;
}

void LocalWifiBattleLobbyUI::ClearGameButtons() {
    for (const Button* row : std::exchange(gameButtons, {})) row->Object().Destroy();
    // Emptied together with the buttons, since an empty list tells `HandleDiscoveryChanged` that
    // no row stands for a room.
    listedGames.clear();
}

// Runs on both devices: on the host inside `StartHostedMatch`, on the guest when the start line
// arrives. Both receive the same seed.
void LocalWifiBattleLobbyUI::HandleMatchStartRequested(int seed) {
    // The match can start before the peer's card has come, and then a default card with this name
    // is used.
    const auto peer = Network().RemotePlayer().value_or(LocalPlayerInfo{.DisplayName = "Wi-Fi Player"});
    const MahjongBattleOpponentData opponent{.Id = "local_wifi_peer",
                                             .DisplayName = peer.DisplayName,
                                             .RankTier = peer.RankTier,
                                             .RankPoints = peer.RankPoints,
                                             .Level = LevelForRankPoints(peer.RankPoints),
                                             .IsBot = false};
    // Set before the scene loads, because `LocalWifiBattleMatchSync` counts the duel as linked
    // only in this mode.
    MahjongBattleLobbySession::SetMode(MahjongBattleLobbyMode::LocalWifiMatch);
    MahjongSession::StartBattle(opponent, 0, seed);
    CloseForMatchLoad();
    Scenes::Load(battleGameSceneName);
}

void LocalWifiBattleLobbyUI::CloseForMatchLoad() {
    // The guest's network raises this event for each start line it receives, and a repeated one
    // must not start the battle again during the load.
    Network().MatchStartRequested.RemoveAll(this);
    Close();
    // The window hangs under the canvas and not under this object, so it has to be destroyed
    // separately. Clearing `root` first makes later refreshes return early.
    if (root) std::exchange(root, nullptr)->Destroy();
    Object().Destroy();
}

} // namespace Tavelorin::DadaradAdid
