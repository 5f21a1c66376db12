/*
 * Puts a button in the hub that opens a scrollable window of changelog entries. One instance on
 * its own canvas outlives scene changes, and each scene load decides whether the button shows and
 * whether an open window must go. Opening builds the window with a loading text, then starts a
 * routine that asks the game server and replaces that text with the entries. An empty overlayRoot
 * means closed, and an empty contentRoot tells a late reply that its window is gone.
 */
#include "updates/GameChangelogUI.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "profile/GameServer.h"
#include "shell/AppSettings.h"
#include "shell/FloatingWidget.h"
#include "shell/PersistentObjectUtility.h"
#include "shell/ScreenParts.h"
#include "updates/UpdateWidgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace UpdateWidgets;
using Changelog::T;

// Both on the game server.
constexpr const char* ChangelogUrl = "/updates/changelog";
constexpr const char* ChangelogPageUrl = "/changelog";

constexpr std::string_view VisibleSceneName = "Main";
constexpr int SortingOrder = 9997;
constexpr float ListMargin = 4;
constexpr float EntryHeight = 260;
constexpr Edges EntryPadding = Edges::Symmetric(26, 24);

std::string OpenButtonText() { return T("Хроники", "Chronicles", "Kronikler"); }

// A failed request is not parsed at all. A reply with success false or without entries is replaced
// by the fallback as a whole, so server entries and built-in ones never mix.
ChangelogResponse ReadChangelog(const HttpRequest& request) {
    if (request.Failed()) return Changelog::BuildFallbackResponse();
    const auto reply = ParseJson<ChangelogResponse>(request.Body());
    if (!reply.Error.empty()) Log::Warning("[GameChangelogUI] Invalid changelog response: {}", reply.Error);
    return reply && reply->success && !reply->entries.empty() ? *reply : Changelog::BuildFallbackResponse();
}

} // namespace

void GameChangelogUI::Bootstrap() {
    if (!instance) CreateCanvas("GameChangelogUI", {2400, 1080}, 0.5f, SortingOrder).Object().Add<GameChangelogUI>();
}

void GameChangelogUI::OnCreate() {
    // A second instance stops here, before it has made a button or subscribed to anything.
    if (!ClaimInstance(instance, this)) return;
    PersistentObjectUtility::DontDestroyOnLoad(Object());

    openButton = CreateButton(Object(), "BtnOpenChangelog", OpenButtonText(), ButtonTone::Secondary, Align::BottomLeft,
                              {126, 46}, {210, 70});
    openButton->Clicked.Add(this, &GameChangelogUI::Open);
    openButton->Object().Add<FloatingWidget>();
    // The button is made before a new player has chosen a language.
    AppSettings::OnLanguageChanged.Add(this, [this] { LabelOf(*openButton).Text = OpenButtonText(); });
    // The subscription covers later scenes, and the direct call covers the one that is already
    // current.
    Scenes::Loaded.Add(this, &GameChangelogUI::ShowButtonIn);
    ShowButtonIn(Scenes::CurrentName());
}

void GameChangelogUI::ShowButtonIn(const std::string& sceneName) {
    openButton->Object().SetActive(sceneName == VisibleSceneName);
    // The overlay hangs under this persistent object, so a scene change alone would leave it on
    // screen.
    if (sceneName != VisibleSceneName) Close();
}

void GameChangelogUI::Open() {
    // While a window is up, another call neither stacks a second one nor sends a second request.
    if (overlayRoot) return;
    BuildOverlay();
    StartRoutine(LoadChangelog());
}

void GameChangelogUI::Close() {
    if (overlayRoot) overlayRoot->Destroy();
    // All three are cleared at once, because the status text and the list lie inside the destroyed
    // overlay.
    overlayRoot = statusText = contentRoot = nullptr;
}

void GameChangelogUI::BuildOverlay() {
    overlayRoot = AddBackdrop(Object(), "ChangelogOverlay", Color::Black.WithAlpha(0.76f)).Object();
    SceneObject& window = CreateWindow(*overlayRoot, "ChangelogWindow", {980, 760});

    Label& title = CreateTitle(window, Changelog::WindowTitle(), 42);
    title.Alignment = Align::Left;
    // The right inset of 380 keeps the title clear of the buttons: the website button has its
    // centre 296 from the right edge and is 160 wide, so it reaches 296 + 80 = 376.
    title.Object().Stretch(Align::TopLeft, Align::TopRight, {56, 28, 380, -92});
    CreateButton(window, "BtnCloseChangelog", T("Закрыть", "Close", "Kapat"), ButtonTone::Close, Align::TopRight,
                 {-126, -62}, {150, 58})
        .Clicked.Add(this, &GameChangelogUI::Close);
    CreateButton(window, "BtnOpenChangelogWeb", T("Сайт", "Website", "Site"), ButtonTone::Secondary, Align::TopRight,
                 {-296, -62}, {160, 58})
        .Clicked.Add([] { Platform::OpenAddress(GameServer::Url(ChangelogPageUrl)); });

    const std::string loading = T("Открываем хроники...", "Opening chronicles...", "Kronikler aciliyor...");
    statusText = CreateText(window, "Status", loading, 24).Object();
    statusText->Stretch({48, 116, 48, 96});

    ScrollView& scroll = AddScrollView(window, "Scroll");
    scroll.Object().Stretch({42, 116, 42, 56});
    scroll.WheelStep = 36;
    contentRoot = scroll.Content;
    VerticalLayout& list = contentRoot->Add<VerticalLayout>();
    list.Spacing = 14;
    list.Padding = Edges::All(ListMargin);
    list.ChildAlignment = Align::Top;
    list.ExpandHeight = false;
    contentRoot->Add<ContentFitter>();
}

Routine GameChangelogUI::LoadChangelog() {
    const HttpRequest request = GameServer::Get(ChangelogUrl);
    co_await request;
    RenderEntries(ReadChangelog(request).entries);
}

void GameChangelogUI::RenderEntries(const std::vector<ChangelogEntry>& entries) {
    // The window may have been closed while the request ran. If it was also reopened, two replies
    // can reach the same list, and emptying it first keeps the entries from appearing twice.
    if (!contentRoot) return;
    statusText->SetActive(false);
    contentRoot->DestroyChildren();
    for (const ChangelogEntry& entry : entries) CreateEntry(entry);
}

void GameChangelogUI::CreateEntry(const ChangelogEntry& entry) {
    constexpr float MinFontSize = 18, MaxFontSize = 24;
    SceneObject& panel = AddImage(*contentRoot, "ChangelogEntry", Resources::LoadSprite("Updates/Entry")).Object();
    Label& text = CreateText(panel, "EntryText", Changelog::RichTextOf(entry), MinFontSize);
    text.Alignment = Align::TopLeft;
    text.Object().Stretch(EntryPadding);

    // A long text shrinks first. Only one that would spill over the next entry even then gets a higher panel.
    const float textWidth = contentRoot->Width() - 2 * ListMargin - EntryPadding.Total().X;
    // Measured while the font still has its smallest size, so this must come before FitBetween.
    // The padding adds 2 * 24 = 48: a text 300 high gets a panel of 348, while one 200 high needs
    // only 248 and gets the usual 260.
    const float leastHeight = std::ceil(text.PreferredSize(textWidth).Y) + EntryPadding.Total().Y;
    text.FitBetween(MinFontSize, MaxFontSize);
    panel.Add<LayoutHint>().Preferred.Y = std::max(EntryHeight, leastHeight);
}

} // namespace Tavelorin::DadaradAdid
