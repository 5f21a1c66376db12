// The shop overlay.

#include "characters/LobbyArt.h"
#include "duel/lobby/BattleLobbyUI.h"
#include "duel/lobby/PopupParts.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "profile/CurrencyService.h"
#include "profile/EnergyService.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using PopupParts::AddText;

constexpr Color TabColor{0.15f, 0.20f, 0.26f, 0.96f}, ChosenTabColor{0.25f, 0.20f, 0.42f, 0.98f};

CurrencyService& EnsureCurrencyService() { return InstanceOrNew(CurrencyService::I, "CurrencyService"); }
// Energy above the maximum also counts as full.
bool IsEnergyFull() { return EnergyService::CurrentEnergy() >= EnergyService::CurrentMaxEnergy(); }

SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    SceneObject& panel = LobbyArt::Trim(AddImage(parent, std::move(name), color)).Object();
    panel.Centre(position, size);
    return panel;
}

Button& AddShopButton(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize,
                      Color color) {
    SceneObject& object = AddPanel(parent, std::move(name), position, size, color);
    // The label is 22 narrower and 10 lower than its button: one of 190 by 54 gets a text area of
    // 168 by 44, which leaves 11 at the sides and 5 above and below.
    AddText(object, "Label", std::move(text), {}, size - Vec2(22, 10), fontSize);
    return object.Add<Button>();
}

SceneObject& AddSection(SceneObject& panel, const std::string& name) {
    // Every section gets the same rectangle, so they lie on top of each other and
    // SetBattleShopSection must show one at a time.
    return AddPanel(panel, name + "Section", {0, -24}, {700, 300}, {0.075f, 0.092f, 0.12f, 0.95f});
}

SceneObject& AddComingSoon(SceneObject& panel, const std::string& name) {
    SceneObject& section = AddSection(panel, name);
    AddText(section, name + "Title", name, {0, 58}, {610, 46}, 30);
    AddText(section, name + "Body", "Coming soon", {0, 6}, {610, 40}, 24, {0.76f, 0.82f, 0.90f});
    return section;
}

/// Returns the outcome as the status line words it.
std::string BuyEnergy(int amount, int price) {
    constexpr const char* AlreadyFull = "Energy is already full.";
    CurrencyService& wallet = EnsureCurrencyService();
    // Both refusals come before any Ametist moves. The buy button is disabled on the same two
    // conditions, but they can change between its last refresh and the press.
    if (IsEnergyFull()) return AlreadyFull;
    if (!wallet.CanSpendIxAmetist(price)) return "Not enough Ametist.";
    // Spending reports its own success, and no energy is granted unless it succeeds.
    if (!wallet.SpendIxAmetist(price)) return "Purchase failed.";
    if (EnergyService::AddEnergy(amount)) return Compose("+{0} Energy purchased.", amount);
    // Gives the price back when the energy is refused after payment: with a price of 50, a balance
    // of 120 drops to 70 and returns to 120.
    wallet.AddIxAmetist(price);
    return AlreadyFull;
}

} // namespace

// Builds the overlay with all its parts in one go. RefreshBattleShopUi and SetBattleShopSection
// test only battleShopRoot and then use the other fields unchecked, so every field they use must
// be filled in here.
void BattleLobbyUI::BuildBattleShop(SceneObject& canvas) {
    battleShopRoot = AddDimmer(canvas, "BattleShopOverlay", 0.68f);
    // Positions count from the parent's centre, with y upwards. The panel reaches 320 up and down,
    // so the title at 270 with a height of 58 ends at 299, inside the edge.
    SceneObject& panel = AddPanel(*battleShopRoot, "BattleShopPanel", {}, {820, 640}, {0.045f, 0.052f, 0.07f, 0.98f});
    AddText(panel, "Title", "Battle Shop", {0, 270}, {700, 58}, 42);
    battleShopBalanceText = AddText(panel, "Balance", "", {0, 220}, {700, 38}, 22, {0.86f, 0.92f, 1});
    battleShopStatusText = AddText(panel, "Status", "", {0, -270}, {700, 34}, 20, {0.82f, 0.88f, 0.95f});

    shopEnergyTabButton = AddShopButton(panel, "TabEnergy", "Energy", {-230, 164}, {190, 54}, 22, TabColor);
    shopCharactersTabButton = AddShopButton(panel, "TabCharacters", "Characters", {0, 164}, {220, 54}, 22, TabColor);
    shopSkinsTabButton = AddShopButton(panel, "TabSkins", "Skins", {245, 164}, {190, 54}, 22, TabColor);

    SceneObject& energy = AddSection(panel, "Energy");
    AddText(energy, "EnergyTitle", "Energy Pack", {0, 92}, {610, 44}, 30);
    AddText(energy, "EnergyBody", Compose("+{0} Energy", shopEnergyAmount), {0, 42}, {610, 36}, 24,
            {0.86f, 0.96f, 0.90f});
    AddText(energy, "EnergyPrice", Compose("{0} Ametist", shopEnergyAmetistPrice), {}, {610, 34}, 22,
            {0.78f, 0.72f, 1});
    shopBuyEnergyButton =
        AddShopButton(energy, "ButtonBuyEnergy", "Buy Energy", {0, -78}, {280, 58}, 24, {0.18f, 0.24f, 0.16f, 0.96f});
    // Kept so that SetBattleShopSection can pair each tab with its page.
    shopEnergySection = energy;
    shopCharactersSection = AddComingSoon(panel, "Characters");
    shopSkinsSection = AddComingSoon(panel, "Skins");
    Button& close =
        AddShopButton(panel, "ButtonCloseShop", "Close", {0, -218}, {220, 56}, 22, {0.13f, 0.15f, 0.19f, 0.96f});

    shopEnergyTabButton->Clicked.Add(this, &BattleLobbyUI::ShowBattleShopEnergy);
    shopCharactersTabButton->Clicked.Add(this, &BattleLobbyUI::ShowBattleShopCharacters);
    shopSkinsTabButton->Clicked.Add(this, &BattleLobbyUI::ShowBattleShopSkins);
    shopBuyEnergyButton->Clicked.Add(this, &BattleLobbyUI::OnClickBuyEnergyWithAmetist);
    close.Clicked.Add(this, &BattleLobbyUI::CloseBattleShop);
    // Comes last so that the font reaches every label created above.
    ApplyFont(panel);
}

void BattleLobbyUI::OnClickOpenBattleShop() {
    // Built on the first click and reused afterwards. An inactive canvas is accepted as well, and
    // without a canvas the click does nothing.
    if (const Canvas* canvas = Canvas::OfScene(Search::WithInactive); canvas && !battleShopRoot)
        BuildBattleShop(canvas->Object());
    if (!battleShopRoot) return;
    // Called before the overlay is activated, so each opening starts on the Energy tab and the
    // previous page isn't seen.
    ShowBattleShopEnergy();
    battleShopRoot->SetActive(true);
    battleShopRoot->BringToFront();
}

void BattleLobbyUI::CloseBattleShop() {
    // Only hidden, so the next opening finds the same objects and their bindings.
    if (battleShopRoot) battleShopRoot->SetActive(false);
}

// Shows the page whose address equals the argument and hides the other two. An argument that
// matches no page hides all three and leaves every tab in the plain colour.
void BattleLobbyUI::SetBattleShopSection(const SceneObject* section) {
    if (!battleShopRoot) return;
    for (const auto& [tab, page] : {std::pair(shopEnergyTabButton, shopEnergySection),
                                    {shopCharactersTabButton, shopCharactersSection},
                                    {shopSkinsTabButton, shopSkinsSection}}) {
        page->SetActive(page.Get() == section);
        // Reads the flag just set on the page, so tab colour and visible page can't disagree.
        ImageOf(*tab).Tint = page->IsActive() ? ChosenTabColor : TabColor;
    }
    RefreshBattleShopUi();
}

void BattleLobbyUI::RefreshBattleShopUi() {
    if (!battleShopRoot) return;
    CurrencyService& wallet = EnsureCurrencyService();
    battleShopBalanceText->Text = Compose("Ametist: {0}   Energy: {1}/{2}", wallet.GetIxAmetist(),
                                          EnergyService::CurrentEnergy(), EnergyService::CurrentMaxEnergy());
    // Needs both room for energy and enough Ametist, the same conditions that BuyEnergy tests
    // again.
    shopBuyEnergyButton->Interactable = !IsEnergyFull() && wallet.CanSpendIxAmetist(shopEnergyAmetistPrice);
    LabelOf(*shopBuyEnergyButton).Text = Compose("+{0} Energy / {1} Ametist", shopEnergyAmount, shopEnergyAmetistPrice);
    // The message of the last action has precedence. While it is empty, the line depends on
    // whether energy is full.
    battleShopStatusText->Text = OrElse(battleShopMessage, IsEnergyFull() ? "Energy is full." : "Choose an item.");
}

void BattleLobbyUI::SetBattleShopStatus(std::string message) {
    // Stored in a field rather than written to the label, because every refresh rewrites the label
    // and would wipe it out.
    battleShopMessage = std::move(message);
    RefreshBattleShopUi();
}

void BattleLobbyUI::OnClickBuyEnergyWithAmetist() {
    // The purchase runs first, as the argument, so the refresh that follows already shows the new
    // balance and energy.
    SetBattleShopStatus(BuyEnergy(shopEnergyAmount, shopEnergyAmetistPrice));
}

} // namespace Tavelorin::DadaradAdid
