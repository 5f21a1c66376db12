/*
 * Builds the shop's button and window in code and fills the window anew for the chosen tab. The
 * fixed parts are made once on creation; everything under `contentRoot` is destroyed and rebuilt
 * by `ShowSection`, which opening, tab clicks, language changes and claims all go through. Gift
 * rules live in `IxAmetistShopService`: the window asks it what is available, sends it the claims
 * and shows the result in the status line. Events from the settings, currency and profile services
 * keep texts and balance current while the component is enabled.
 */
#include "hub/shop/MainShopUI.h"

#include "hub/HubWidgets.h"
#include "hub/shop/IxAmetistShopService.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"
#include "shell/AppSettings.h"
#include "shell/CentralPointLayout.h"
#include "shell/GameLocalization.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {

namespace Gifts = IxAmetistShopService;
using GameLocalization::Text;

namespace {

constexpr Color BackdropColor{0.02f, 0.025f, 0.03f, 0.72f};
constexpr Color WindowColor{0.055f, 0.065f, 0.085f, 0.98f};
constexpr Color PanelColor{0.13f, 0.16f, 0.20f};
constexpr Color ButtonColor{0.17f, 0.21f, 0.27f};
constexpr Color AccentColor{0.49f, 0.28f, 0.90f};
constexpr Color RewardColor{0.12f, 0.45f, 0.36f};
constexpr Color DisabledColor{0.18f, 0.19f, 0.22f, 0.92f};
constexpr Color CloseColor{0.22f, 0.10f, 0.13f};
constexpr Color TextColor{0.95f, 0.97f, 1};
constexpr Color MutedTextColor{0.74f, 0.80f, 0.89f};

struct Tab {
    const char* ObjectName;
    std::string_view LabelKey;
    /// Empty for the tab that has something to offer.
    std::string_view PlaceholderKey;
};

// The order must match `ShopSection`, because a position in this array is cast to a section and
// back.
constexpr std::array Tabs{Tab{"TabMahjong", "shop.tab.mahjong", "shop.placeholder.mahjong"},
                          Tab{"TabAmetist", "shop.tab.ametist", ""},
                          Tab{"TabAbonelik", "shop.tab.subscription", "shop.placeholder.subscription"}};

// The price is only printed under the amount, so it is kept as text.
struct Package {
    const char* ObjectName;
    int Amount;
    const char* Price;
};

constexpr std::array Packages{Package{"PackageSmall", 50, "$0.99"}, Package{"PackageMedium", 120, "$1.99"},
                              Package{"PackageBig", 300, "$4.99"}, Package{"PackageLegend", 700, "$9.99"}};

std::string AmountText(int amount) { return fmt::format("{} {}", amount, Text("common.ix_ametist")); }

Label& AddCentredText(SceneObject& parent, std::string name, float fontSize, Color color) {
    Label& label = AddHubLabel(parent, std::move(name), fontSize, 14, color);
    label.Alignment = Align::Centre;
    return label;
}

/// The colour goes on a pale face inside the theme's gold edge: on the red skin itself every tint would turn brown.
Button& AddShopButton(SceneObject& parent, std::string name, Color color, Vec2 size, float fontSize,
                      float minFontSize) {
    Button& button = AddHubButton(parent, std::move(name), size.Y, fontSize, minFontSize);
    // The hub button is made from a height alone; the full size, width included, is set here.
    button.Object().Size = size;
    LabelOf(button).Tint = TextColor;

    Image& face = AddImage(button.Object(), "Face", Resources::LoadSprite("Hub/ButtonFace"), color);
    // Same border scale as the skin below, so that the face's edges follow the skin's.
    face.BorderScale = ImageOf(button).BorderScale;
    // The face spans the whole button and must not catch the pointer in its place.
    face.TakesHits = false;
    face.Object().Stretch();
    // As the newest child it would otherwise be drawn over the label.
    face.Object().SendToBack();

    // Hover, press and disabled colours now act on the face instead of the skin. `ShowSection`
    // also reaches the face through this reference to mark the active tab.
    button.TargetGraphic = face;
    button.Colors.Hovered = Color::White.Shaded(0.98f);
    button.Colors.Pressed = Color::White.Shaded(0.86f);
    button.Colors.Disabled = {0.45f, 0.45f, 0.48f};
    return button;
}

/// At the button's left end; the label makes room for it.
void AddAmetistIcon(Button& button, float size) {
    Image& icon = AddIcon(button.Object(), "Icon", MainLobbyButtonStyle::AmetistCurrencySprite());
    icon.Object().Place(Align::Left, {22, 3}, Vec2::All(size));
    // With a size of 60 the icon runs from 22 to 82, and the text starts at 88, which leaves a gap
    // of 6.
    LabelOf(button).Margin = {size + 28, 4, 16, 6};
}

// An unavailable offer is both greyed and made non-interactable, so its click handler can be
// attached regardless.
Button& AddOffer(GridLayout& grid, std::string name, std::string text, Color color, bool available = true) {
    Button& button =
        AddShopButton(grid.Object(), std::move(name), available ? color : DisabledColor, grid.CellSize, 26, 16);
    button.Interactable = available;
    AddAmetistIcon(button, 60);

    Label& label = LabelOf(button);
    label.Text = std::move(text);
    if (!available) label.Tint = MutedTextColor.WithAlpha(0.6f);
    return button;
}

GridLayout& AddOfferGrid(SceneObject& content) {
    // The content may have no measured size yet when it is first built, hence the fallback room.
    const Vec2 room = content.Bounds().IsEmpty() ? Vec2(920, 420) : content.ActualSize();
    GridLayout& grid = content.CreateChild("AmetistOfferGrid").Add<GridLayout>();
    grid.Columns = 2;
    grid.ChildAlignment = Align::Centre;
    grid.Spacing = {Clamp(room.X * 0.035f, 22, 34), Clamp(room.Y * 0.05f, 16, 24)};
    // Two columns share one gap and three rows share two. In a room of 920 x 420 the gaps are 32.2
    // and 21, and the raw cell of 443.9 x 126 is cut to 360 x 112.
    grid.CellSize = {Clamp((room.X - grid.Spacing.X) / 2, 280, 360), Clamp((room.Y - 2 * grid.Spacing.Y) / 3, 92, 112)};
    // The same two by three cells with their gaps; for the room above, 752.2 x 378. `AddCrystals`
    // relies on this width.
    grid.Object().Size = grid.CellSize * Vec2(2, 3) + grid.Spacing * Vec2(1, 2);
    return grid;
}

/// On either side of the offers, as large as the room beside them allows.
void AddCrystals(SceneObject& content, float offersWidth) {
    for (float side : {-1, 1}) {
        SceneObject& crystals = AddIcon(content, "Crystals", Resources::LoadSprite("Hub/Treasure/Crystals")).Object();
        // Side -1 spans the left half of the content, from 0 to 0.5, and side 1 the right half,
        // from 0.5 to 1.
        crystals.Stretch({0.25f + side / 4, 0}, {0.75f + side / 4, 1});
        // On a stretched object the size is added to the anchored span, so a negative one narrows
        // it. With a content width of 920 and offers of 752.2, each half of 460 shrinks to 83.9.
        crystals.Size.X = -offersWidth / 2;
        // Moves the narrowed picture outwards by half of what it lost, so that it ends where the
        // offers begin.
        crystals.Position.X = side * offersWidth / 4;
        // Mirrors the left picture.
        crystals.Scale.X = side;
    }
}

} // namespace

MainShopUI& MainShopUI::CreateInScene() {
    Canvas* canvas = CentralPointLayout::ResolveMainCanvas();
    // A canvas with "Door" in its name is passed over, and the shop then gets a canvas of its own.
    if (!canvas || ContainsIgnoringCase(canvas->Name(), "Door"))
        canvas = &CreateCanvas("Canvas", {1920, 1080}, 0.5f, 50);
    return AddLayer(canvas->Object(), "MainShopUI").Add<MainShopUI>();
}

// Relies on `Build` having run, since `RefreshTexts` writes to the labels and refills the content.
// That refresh also catches up on changes raised while the component was disabled and
// unsubscribed.
void MainShopUI::OnEnable() {
    AppSettings::OnLanguageChanged.Add(this, &MainShopUI::RefreshTexts);
    CurrencyService::CurrencyChanged.Add(this, &MainShopUI::RefreshBalance);
    ProfileService::ProfileChanged.Add(this, &MainShopUI::RefreshBalance);
    RefreshTexts();
}

void MainShopUI::OnDisable() {
    AppSettings::OnLanguageChanged.RemoveAll(this);
    CurrencyService::CurrencyChanged.RemoveAll(this);
    ProfileService::ProfileChanged.RemoveAll(this);
}

void MainShopUI::Open() {
    // Rebuilt before it is shown, because claims and the local day may have changed while the
    // window was closed.
    ShowSection(activeSection);
    Object().BringToFront();
    overlay->SetActive(true);
}

void MainShopUI::Close() { overlay->SetActive(false); }

void MainShopUI::Build() {
    // It stands in the left column, since the changelog's button has the bottom corner.
    using namespace CentralPointLayout;
    constexpr Vec2 OpenButtonSize{MenuWidth, MenuButtonHeight};
    openShopButton = AddShopButton(Object(), "ButtonOpenShop", AccentColor, OpenButtonSize, 30, 18);
    SetTopLeft(openShopButton->Object(), MenuButtonPosition(ShopRow), OpenButtonSize);
    AddAmetistIcon(*openShopButton, 52);
    openShopButton->Clicked.Add(this, &MainShopUI::Open);

    overlay = AddBackdrop(Object(), "ShopOverlay", BackdropColor).Object();
    // Only the overlay is switched on and off. The component and its opening button stay active,
    // so the closed window keeps receiving events.
    overlay->SetActive(false);
    BuildWindow();
}

void MainShopUI::BuildWindow() {
    Image& frame = AddImage(*overlay, "ShopWindow", WindowColor);
    MainLobbyButtonStyle::ApplyStoreBankWindow(frame);
    SceneObject& window = frame.Object();
    window.Stretch({0.1f, 0.08f}, {0.93f, 0.9f});

    titleText = AddCentredText(window, "Title", 52, TextColor);
    titleText->Object().Place(Align::Top, {0, -52}, {600, 76});
    balanceText = AddCentredText(window, "Balance", 30, TextColor);
    balanceText->Object().Place(Align::Bottom, {0, 84}, {600, 48});

    Button& close = AddShopButton(window, "ButtonCloseShop", CloseColor, {72, 72}, 30, 18);
    close.Object().Place(Align::TopRight, {-42, -48}, close.Object().Size);
    close.Clicked.Add(this, &MainShopUI::Close);
    // Set here once, as this label is not translated; the tabs, the title and the opening button
    // get their texts in `RefreshTexts`.
    LabelOf(close).Text = "X";

    SceneObject& surface = window.CreateChild("Surface");
    surface.Stretch({0.07534699f, 0.203125f}, {1 - 0.07732981f, 1 - 0.16601563f});
    BuildTabs(surface);
    // The insets leave 72 at the top for the tab row, which ends at 74, and 54 at the bottom for
    // the status line, which reaches up to 52. A change to one of them needs the others adjusted.
    contentRoot = AddLayer(surface, "Content", {6, 72, 6, 54});
    statusText = AddCentredText(surface, "Status", 26, MutedTextColor);
    statusText->Object().Stretch(Align::BottomLeft, Align::BottomRight, {24, -52, 24, 16});
}

void MainShopUI::BuildTabs(SceneObject& surface) {
    HorizontalLayout& row = surface.CreateChild("Tabs").Add<HorizontalLayout>();
    // Both anchors lie on the top edge, so insets of 10 and -74 give a row 64 high, enough for
    // buttons of 60.
    row.Object().Stretch(Align::TopLeft, Align::TopRight, {28, 10, 28, -74});
    row.Spacing = 14;
    row.ChildAlignment = Align::Centre;
    // The layout only places the buttons; they keep the size given to them below.
    row.ControlWidth = row.ControlHeight = row.ExpandWidth = row.ExpandHeight = false;

    for (const Tab& tab : Tabs) {
        // The number of tabs made so far is the index of this one, so it must be read before the
        // button is added.
        const auto section = static_cast<ShopSection>(tabs.size());
        Button& button = AddShopButton(row.Object(), tab.ObjectName, ButtonColor, {238, 60}, 24, 16);
        button.Clicked.Add(this, [this, section] { ShowSection(section); });
        tabs.emplace_back(button);
    }
}

// Remembers the section, so that `Open` and `RefreshTexts` can rebuild the same one.
void MainShopUI::ShowSection(ShopSection section) {
    activeSection = section;
    const auto active = static_cast<std::size_t>(section);
    for (std::size_t index = 0; index < tabs.size(); ++index)
        tabs[index]->TargetGraphic->Tint = index == active ? AccentColor : ButtonColor;
    // Any notice belongs to the content being replaced. Callers that want to show one must set it
    // after this call.
    statusText->Text.clear();
    contentRoot->DestroyChildren();

    if (section == ShopSection::Ametist)
        BuildAmetistSection();
    else
        BuildPlaceholder(Text(Tabs[active].LabelKey), Tabs[active].PlaceholderKey);
}

void MainShopUI::BuildPlaceholder(const std::string& title, std::string_view bodyKey) {
    SceneObject& panel =
        AddImage(*contentRoot, "Placeholder" + title, Resources::LoadSprite("Hub/ContentPanel")).Object();
    panel.Stretch({0, 16, 0, 0});

    Label& heading = AddCentredText(panel, "PlaceholderTitle", 42, TextColor);
    heading.Text = title;
    heading.Object().Stretch(Align::TopLeft, Align::TopRight, {45, 64, 45, -140});

    Label& body = AddCentredText(panel, "PlaceholderBody", 30, MutedTextColor);
    body.Text = Text(bodyKey);
    body.Bold = false;
    // Anchored to the middle line, with -55 above and below it: a strip 110 high.
    body.Object().Stretch(Align::Left, Align::Right, {60, -55, 60, -55});
}

// Adds two gifts and four packages, which fill the two by three cells that `AddOfferGrid` allows
// for. A seventh offer would need its size formula changed.
void MainShopUI::BuildAmetistSection() {
    GridLayout& grid = AddOfferGrid(*contentRoot);
    AddCrystals(*contentRoot, grid.Object().Size.X);

    // The text depends only on the claim record, while the button also needs a profile and the
    // currency service. Without them it can be disabled and still show "+5".
    const std::string freeGift =
        Gifts::HasClaimedFree() ? Text("shop.claimed") : "+" + AmountText(Gifts::FreeAmetistAmount);
    AddOffer(grid, "ButtonFreeAmetist", Text("shop.free") + "\n" + freeGift, AccentColor, Gifts::CanClaimFree())
        .Clicked.Add(this, &MainShopUI::ClaimFreeAmetist);

    // After three claims today the second line ends in "3/5".
    const std::string adGift =
        fmt::format("{}\n+{}  {}/{}", Text("shop.ad"), AmountText(Gifts::RewardedAdAmetistAmount),
                    Gifts::GetDailyAdClaims(), Gifts::DailyRewardedAdLimit);
    AddOffer(grid, "ButtonAdAmetist", adGift, RewardColor, Gifts::CanClaimRewardedAd())
        .Clicked.Add(this, &MainShopUI::ClaimRewardedAdAmetist);

    for (const Package& package : Packages) {
        const std::string amount = AmountText(package.Amount);
        // The amount is captured by value, since the click comes long after this loop's string is
        // gone.
        AddOffer(grid, package.ObjectName, amount + "\n" + package.Price, PanelColor).Clicked.Add(this, [this, amount] {
            statusText->Text = GameLocalization::Format("shop.package_stub", amount);
        });
    }
}

void MainShopUI::ClaimFreeAmetist() {
    // The claim is an argument, so it is finished before `ReportGift` rebuilds the offers, which
    // then show the new state.
    ReportGift(Gifts::TryClaimFree(), Gifts::FreeAmetistAmount, "shop.free_claimed");
}

void MainShopUI::ClaimRewardedAdAmetist() {
    ReportGift(Gifts::TryClaimRewardedAd(), Gifts::RewardedAdAmetistAmount, "shop.ad_limit");
}

void MainShopUI::ReportGift(bool granted, int amount, std::string_view refusalKey) {
    // Has to come before the status text, which it clears.
    ShowSection(ShopSection::Ametist);
    statusText->Text = granted ? "+" + AmountText(amount) : Text(refusalKey);
}

void MainShopUI::RefreshTexts() {
    LabelOf(*openShopButton).Text = Text("menu.shop");
    titleText->Text = Text("shop.title");
    for (std::size_t index = 0; index < tabs.size(); ++index) LabelOf(*tabs[index]).Text = Text(Tabs[index].LabelKey);
    // Offers and placeholders take their texts when they are built, so a new language needs a
    // rebuild. This also clears the status line.
    ShowSection(activeSection);
    RefreshBalance();
}

void MainShopUI::RefreshBalance() {
    // Shows 0 while there is no currency service.
    const int balance = CurrencyService::I ? CurrencyService::I->GetIxAmetist() : 0;
    balanceText->Text = GameLocalization::Format("shop.balance_ametist", balance);
}

} // namespace Tavelorin::DadaradAdid
