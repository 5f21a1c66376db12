/*
 * Fills the shared economy window with the vault's two balances and a transfer row for each
 * currency. A row is one amount input with a deposit and a withdraw button, and each button
 * carries the service method that it calls. Clicks go through the vault service to the base
 * class's Report, which shows the outcome and refreshes the balances.
 */
#include "hub/economy/CorvethVaultUI.h"

#include "profile/vault/CorvethVaultService.h"
#include "shell/CentralPointLayout.h"
#include "shell/MainLobbyButtonStyle.h"

namespace Tavelorin::DadaradAdid {

namespace Loc = CorvethEconomyLoc;

namespace {

constexpr float RowHeight = 56;
constexpr float ControlGap = 16;

} // namespace

CorvethVaultUI::CorvethVaultUI()
    : CorvethEconomyWindowBase({"CorvethVaultButton",
                                "CorvethVaultOverlay",
                                Loc::VaultButton,
                                Loc::VaultTitle,
                                CentralPointLayout::MenuButtonPosition(CentralPointLayout::VaultRow),
                                {0.11f, 0.16f, 0.24f, 0.96f},
                                "Hub/Treasure/Vault",
                                &CorvethVaultService::VaultChanged}) {}

void CorvethVaultUI::BuildContent(SceneObject& window) {
    using Vault = CorvethVaultService;
    vaultGold = CreateIconRow(window, "VaultGold", MainLobbyButtonStyle::GoldCurrencySprite(), GoldColor);
    vaultAmetist = CreateIconRow(window, "VaultAmetist", MainLobbyButtonStyle::AmetistCurrencySprite(), AmetistColor);
    // Rows differ only in their name and in the two service methods passed in, so a further
    // currency would need another such pair.
    goldRow = BuildRow(window, "Gold", &Vault::DepositIxAltin, &Vault::WithdrawIxAltin);
    ametistRow = BuildRow(window, "Ametist", &Vault::DepositIxAmetist, &Vault::WithdrawIxAmetist);
}

CorvethVaultUI::TransferRow CorvethVaultUI::BuildRow(SceneObject& window, const std::string& currency,
                                                     Operation deposit, Operation withdraw) {
    // A Ref held by value, because the click handlers copy it and go on using it long after this
    // function has returned.
    const Ref<InputField> input = CreateInput(window, currency + "Input");
    // The return type is spelled out because a plain lambda would return a copy of the button.
    // Capturing by reference is fine here, as the lambda is called only within this function.
    const auto addButton = [&](const std::string& verb, Operation transfer) -> Button& {
        Button& button = CreateButton(window, verb + currency + "Button", RowHeight, 20);
        // The amount is read at the moment of the click, and both buttons of a row share the one
        // input.
        button.Clicked.Add(this, [this, input, transfer] {
            CorvethVaultService* vault = CorvethVaultService::I;
            Report(vault && (vault->*transfer)(ReadAmount(*input)), Loc::NotEnoughCurrency);
        });
        return button;
    };
    // Braces fix the order of evaluation, so the deposit button is created before the withdraw
    // button.
    return {input, addButton("Deposit", deposit), addButton("Withdraw", withdraw)};
}

void CorvethVaultUI::LayoutContent(float pad, float inner) {
    const float half = (inner - ColumnGap) / 2;
    vaultGold.Place({pad, -188}, {half, 32}, 26, 10);
    vaultAmetist.Place({pad + half + ColumnGap, -188}, {half, 32}, 26, 10);
    // The rows start 78 apart and are 56 high, which leaves 22 between them.
    goldRow.Place(pad, -264, inner);
    ametistRow.Place(pad, -342, inner);
}

void CorvethVaultUI::RefreshContentText() {
    goldRow.Caption(Loc::GoldAmount);
    ametistRow.Caption(Loc::AmetistAmount);
}

// Updates the balances only. The buttons are not switched off for a large amount; a transfer that
// returns false is answered by the message line.
void CorvethVaultUI::RefreshContentValues() {
    const CorvethVaultService* vault = CorvethVaultService::I;
    vaultGold.Amount->Text = Loc::T(Loc::VaultGold, vault ? vault->GetIxAltin() : 0);
    vaultAmetist.Amount->Text = Loc::T(Loc::VaultAmetist, vault ? vault->GetIxAmetist() : 0);
}

void CorvethVaultUI::TransferRow::Place(float pad, float y, float inner) const {
    using CentralPointLayout::SetTopLeft;
    const float inputWidth = Clamp(inner * 0.34f, 230, 310);
    // The buttons share what the input and two gaps leave. With inner at 608, the input takes 230
    // and each button 173, which fills the row exactly. At 784 the buttons stop at their limit of
    // 220, and about 45 stays free on the right.
    const float buttonWidth = Clamp((inner - inputWidth - 2 * ControlGap) / 2, 136, 220);
    const float depositX = pad + inputWidth + ControlGap;
    SetTopLeft(Input->Object(), {pad, y}, {inputWidth, RowHeight});
    SetTopLeft(Deposit->Object(), {depositX, y}, {buttonWidth, RowHeight});
    SetTopLeft(Withdraw->Object(), {depositX + buttonWidth + ControlGap, y}, {buttonWidth, RowHeight});
}

// Only the placeholder tells the currencies apart; the button captions are the same in both rows.
void CorvethVaultUI::TransferRow::Caption(const Phrase& placeholder) const {
    Input->Placeholder->Text = Loc::T(placeholder);
    LabelOf(*Deposit).Text = Loc::T(Loc::Deposit);
    LabelOf(*Withdraw).Text = Loc::T(Loc::Withdraw);
}

} // namespace Tavelorin::DadaradAdid
