/*
 * Fills the shared economy window with an exchange form: the rate, an amethyst input, a button and
 * a preview of the gold to come. The base class builds the frame and calls the overrides here to
 * create, place and refresh these parts. Typing refreshes the preview and the button, and a click
 * hands the amount and rate to the bank service and reports the result.
 */
#include "hub/economy/CorvethBankUI.h"

#include "profile/CurrencyService.h"
#include "profile/vault/CorvethBankService.h"
#include "shell/CentralPointLayout.h"
#include "shell/MainLobbyButtonStyle.h"

namespace Tavelorin::DadaradAdid {

namespace Loc = CorvethEconomyLoc;

namespace {

constexpr float RowHeight = 58;

} // namespace

CorvethBankUI::CorvethBankUI()
    : CorvethEconomyWindowBase({"CorvethBankButton",
                                "CorvethBankOverlay",
                                Loc::Bank,
                                Loc::Bank,
                                CentralPointLayout::MenuButtonPosition(CentralPointLayout::BankRow),
                                {0.18f, 0.16f, 0.08f, 0.96f},
                                "Hub/Treasure/Bank",
                                &CorvethBankService::BankChanged}) {}

void CorvethBankUI::BuildContent(SceneObject& window) {
    rateText = CreateText(window, "Rate", 24, {0.82f, 0.9f, 1});
    exchangeAmetistIcon = AddIcon(window, "ExchangeAmetistIcon", MainLobbyButtonStyle::AmetistCurrencySprite());
    exchangeInput = CreateInput(window, "ExchangeInput");
    // The same refresh serves typing and balance changes, so the preview and the button's state
    // cannot follow different rules.
    exchangeInput->Changed.Add(this, &CorvethBankUI::RefreshContentValues);
    exchangeButton = CreateButton(window, "ExchangeButton", RowHeight, 22);
    exchangeButton->Clicked.Add(this, &CorvethBankUI::Exchange);
    preview = {AddIcon(window, "PreviewGoldIcon", MainLobbyButtonStyle::GoldCurrencySprite()),
               CreateText(window, "Preview", 22, {0.78f, 0.9f, 1})};
}

void CorvethBankUI::LayoutContent(float pad, float inner) {
    using CentralPointLayout::SetTopLeft;
    const float inputWidth = Clamp(inner * 0.34f, 228, 320);
    const float buttonWidth = Clamp(inner * 0.28f, 176, 240);
    SetTopLeft(rateText->Object(), {pad, -192}, {inner, 38});
    // Centres the icon on the input: -284 - (58 - 28) / 2 = -299.
    SetTopLeft(exchangeAmetistIcon->Object(), {pad, -299}, {28, 28});
    SetTopLeft(exchangeInput->Object(), {pad + 40, -284}, {inputWidth, RowHeight});
    // At the narrowest window, where inner is 608, the input is 228 wide and the button 176, so
    // the row takes 40 + 228 + 18 + 176 = 462.
    SetTopLeft(exchangeButton->Object(), {pad + 40 + inputWidth + 18, -284}, {buttonWidth, RowHeight});
    preview.Place({pad, -364}, {inner, 36}, 26, 10);
}

void CorvethBankUI::RefreshContentText() {
    exchangeInput->Placeholder->Text = Loc::T(Loc::AmetistAmount);
    LabelOf(*exchangeButton).Text = Loc::T(Loc::Exchange);
    rateText->Text = Loc::T(Loc::Rate, goldPerAmetist);
}

void CorvethBankUI::RefreshContentValues() {
    const int amount = ReadAmount(*exchangeInput);
    // Widened before the multiplication: nine digits at 100 gold each reach 99,999,999,900, more
    // than a 32-bit int holds.
    preview.Amount->Text = Loc::T(Loc::GoldToReceive, std::int64_t{amount} * goldPerAmetist);
    exchangeButton->Interactable = amount > 0 && CurrencyService::I && CurrencyService::I->CanSpendIxAmetist(amount);
}

void CorvethBankUI::Exchange() {
    CorvethBankService* bank = CorvethBankService::I;
    // A missing service and a refused exchange both come out as false and show the same message.
    Report(bank && bank->ExchangeProfileAmetistToGold(ReadAmount(*exchangeInput), goldPerAmetist),
           Loc::NotEnoughAmetist);
}

} // namespace Tavelorin::DadaradAdid
