/*
 * Builds the lobby's shop overlay in code and carries out its one kind of purchase. Build lays out
 * the panel and its tabs and sets the references that Open, Refresh and SetSection use without a
 * null check, so it must come first. A click on the buy button runs Purchase, keeps the message it
 * returns and then calls Refresh, which redraws the balance, the button and the status line from
 * what the services report at that moment. A change of currency leads to Refresh as well.
 */
#include "duel/lobby/BattleShop.h"

#include "characters/LobbyArt.h"
#include "duel/lobby/PopupParts.h"
#include "engine/core/Strings.h"
#include "engine/scene/Services.h"
#include "profile/CurrencyService.h"
#include "profile/EnergyService.h"

namespace Tavelorin::DadaradAdid {
namespace {

using PopupParts::AddText;

constexpr Color TabColor{0.15f, 0.20f, 0.26f, 0.96f}, ChosenTabColor{0.25f, 0.20f, 0.42f, 0.98f};

CurrencyService& EnsureCurrencyService() { return InstanceOrNew(CurrencyService::I, "CurrencyService"); }
// Energy above the maximum counts as full too: 12 of 10 blocks a purchase just as 10 of 10 does.
bool IsEnergyFull() { return EnergyService::CurrentEnergy() >= EnergyService::CurrentMaxEnergy(); }

SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    SceneObject& panel = LobbyArt::Trim(AddImage(parent, std::move(name), color)).Object();
    panel.Centre(position, size);
    return panel;
}

Button& AddShopButton(SceneObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize,
                      Color color) {
    // The button sits on an object that already has an image, which SetSection later tints through
    // ImageOf.
    SceneObject& object = AddPanel(parent, std::move(name), position, size, color);
    AddText(object, "Label", std::move(text), {}, size - Vec2(22, 10), fontSize);
    return object.Add<Button>();
}

void FillComingSoon(SceneObject& section, const std::string& name) {
    AddText(section, name + "Title", name, {0, 58}, {610, 46}, 30);
    AddText(section, name + "Body", "Coming soon", {0, 6}, {610, 40}, 24, {0.76f, 0.82f, 0.90f});
}

} // namespace

BattleShop& BattleShop::Build(SceneObject& canvas, int energyAmount, int ametistPrice) {
    auto& shop = PopupParts::AddDimmer(canvas, "BattleShopOverlay", 0.68f).Add<BattleShop>();
    shop.energyAmount = energyAmount;
    shop.ametistPrice = ametistPrice;

    SceneObject& panel = AddPanel(shop.Object(), "BattleShopPanel", {}, {820, 640}, {0.045f, 0.052f, 0.07f, 0.98f});
    AddText(panel, "Title", "Battle Shop", {0, 270}, {700, 58}, 42);
    shop.balanceText = AddText(panel, "Balance", "", {0, 220}, {700, 38}, 22, {0.86f, 0.92f, 1});
    shop.statusText = AddText(panel, "Status", "", {0, -270}, {700, 34}, 20, {0.82f, 0.88f, 0.95f});

    // Energy has to be added first, because Open selects it by index 0. The three headers span x
    // from -325 to 340, inside the panel's half width of 410.
    SceneObject& energy = shop.AddTab(panel, "Energy", -230, 190);
    AddText(energy, "EnergyTitle", "Energy Pack", {0, 92}, {610, 44}, 30);
    AddText(energy, "EnergyBody", Compose("+{0} Energy", energyAmount), {0, 42}, {610, 36}, 24, {0.86f, 0.96f, 0.90f});
    AddText(energy, "EnergyPrice", Compose("{0} Ametist", ametistPrice), {}, {610, 34}, 22, {0.78f, 0.72f, 1});
    shop.buyEnergyButton =
        AddShopButton(energy, "ButtonBuyEnergy", Compose("+{0} Energy / {1} Ametist", energyAmount, ametistPrice),
                      {0, -78}, {280, 58}, 24, {0.18f, 0.24f, 0.16f, 0.96f});
    shop.buyEnergyButton->Clicked.Add(&shop, &BattleShop::OnClickBuyEnergyWithAmetist);
    FillComingSoon(shop.AddTab(panel, "Characters", 0, 220), "Characters");
    FillComingSoon(shop.AddTab(panel, "Skins", 245, 190), "Skins");

    AddShopButton(panel, "ButtonCloseShop", "Close", {0, -218}, {220, 56}, 22, {0.13f, 0.15f, 0.19f, 0.96f})
        .Clicked.Add(&shop, &BattleShop::Close);
    return shop;
}

SceneObject& BattleShop::AddTab(SceneObject& panel, const std::string& name, float x, float width) {
    Button& header = AddShopButton(panel, "Tab" + name, name, {x, 164}, {width, 54}, 22, TabColor);
    // The index is taken before the push below, so it is the new tab's own place in the list: 0
    // for the first, 1 for the second.
    header.Clicked.Add(this, [this, index = tabs.size()] { SetSection(index); });
    tabs.push_back({header, AddPanel(panel, name + "Section", {0, -24}, {700, 300}, {0.075f, 0.092f, 0.12f, 0.95f})});
    return *tabs.back().Section;
}

// Refresh needs the labels and the button that Build sets after adding this component, so the
// currency must not change before Build is done.
void BattleShop::OnCreate() { CurrencyService::CurrencyChanged.Add(this, &BattleShop::Refresh); }

void BattleShop::Open() {
    // Section and texts are brought up to date while the overlay is still hidden, so no old
    // balance is seen.
    SetSection(0);
    Refresh();
    Object().SetActive(true);
    Object().BringToFront();
}

void BattleShop::SetSection(size_t chosen) {
    for (size_t index = 0; index < tabs.size(); ++index) {
        tabs[index].Section->SetActive(index == chosen);
        ImageOf(*tabs[index].Header).Tint = index == chosen ? ChosenTabColor : TabColor;
    }
}

void BattleShop::Refresh() {
    CurrencyService& wallet = EnsureCurrencyService();
    // No energy event is subscribed to here, so the energy shown is as recent as the last Refresh.
    balanceText->Text = Compose("Ametist: {0}   Energy: {1}/{2}", wallet.GetIxAmetist(), EnergyService::CurrentEnergy(),
                                EnergyService::CurrentMaxEnergy());
    buyEnergyButton->Interactable = !IsEnergyFull() && wallet.CanSpendIxAmetist(ametistPrice);
    statusText->Text = OrElse(purchaseMessage, IsEnergyFull() ? "Energy is full." : "Choose an item.");
}

void BattleShop::OnClickBuyEnergyWithAmetist() {
    purchaseMessage = Purchase();
    // Needed even if spending has already set off a Refresh through CurrencyChanged, since that
    // one ran before the new message was stored.
    Refresh();
}

std::string BattleShop::Purchase() const {
    constexpr const char* AlreadyFull = "Energy is already full.";
    CurrencyService& wallet = EnsureCurrencyService();
    // Both conditions are tested again because energy or currency may have changed since Refresh
    // last set the button.
    if (IsEnergyFull()) return AlreadyFull;
    if (!wallet.CanSpendIxAmetist(ametistPrice)) return "Not enough Ametist.";
    if (!wallet.SpendIxAmetist(ametistPrice)) return "Purchase failed.";
    if (EnergyService::AddEnergy(energyAmount)) return Compose("+{0} Energy purchased.", energyAmount);
    // The price was taken before the energy was offered, so a refusal pays it back: at a price of
    // 5, a balance of 20 goes to 15 and returns to 20.
    wallet.AddIxAmetist(ametistPrice);
    return AlreadyFull;
}

} // namespace Tavelorin::DadaradAdid
