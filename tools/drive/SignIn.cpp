/*
 * Takes the game from its entry screens to the hub by tapping what a player would tap. SignIn
 * looks at which screen has come up, registers a new profile or enters the remembered one, and
 * then waits for the hub or an error. Passing errors are answered by sending the request again
 * until a deadline; others end in a DriveError.
 */
#include "drive/Driver.h"

#include "drive/Slowness.h"
#include "engine/core/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "server/transport/Errand.h"

namespace Tavelorin {
namespace {

bool IsShown(std::string_view objectName) { return Scenes::FindObject(objectName) != nullptr; }

bool IsInHub() { return Scenes::CurrentName() == "Main"; }

/// Whether the button has been given back after the request that it sent: none is waiting.
bool IsFree(std::string_view button) {
    // With no button named or found there is nothing to wait for, which counts as free.
    const SceneObject* object = button.empty() ? nullptr : Scenes::FindObject(button);
    const Button* control = object ? object->Get<Button>() : nullptr;
    return !control || control->Interactable;
}

/// What a player tries again after a moment: the server said that it is busy, or said nothing in time.
bool IsPassing(std::string_view error) { return error == Server::BusyText || error == "The request timed out."; }

void Fill(Player& player, std::string_view field, std::string text) {
    player.Tap(field);
    player.Type(std::move(text));
}

void Register(Player& player, const std::string& nickname) {
    Fill(player, "CorvethInput", "House of " + nickname);
    Fill(player, "EmailInput", ToLower(nickname) + "@example.org");
    Fill(player, "PasswordInput", std::string(Driver::SignInPassword));
    // ContinueButton serves several steps in a row, so the order of fields and taps must follow
    // the screens.
    for (std::string_view button : {"ContinueButton", "MaleButton", "ContinueButton"}) player.Tap(button);
    Fill(player, "NameInput", nickname);
    player.Tap("ContinueButton");
}

} // namespace

void Driver::SignIn(const std::string& nickname) {
    const auto awaitAny = [this](std::vector<std::string_view> objects) {
        // Reaching the hub ends the wait too, since the game may get there without showing these
        // objects.
        player->RunUntil([&] { return IsInHub() || std::ranges::any_of(objects, IsShown); }, "the entry screens");
    };

    if (IsShown("SkipButton")) player->Tap("SkipButton");
    awaitAny({"LanguageWindow", "CorvethInput", "DeleteSlotButton"});
    if (IsShown("LanguageWindow")) player->Tap("ButtonLanguageEN");
    awaitAny({"CorvethInput", "DeleteSlotButton"});
    // The button that sends the request, and sends it again.
    std::string_view send;
    if (IsShown("CorvethInput")) {
        Register(*player, nickname);
        send = "ContinueButton";
    } else if (IsShown("DeleteSlotButton")) {
        player->Tap("LoginButton");
        send = "LoginButton";
    }

    // One deadline in real time for all the retries together, since RunUntil starts with fresh
    // patience on each round.
    const auto giveUp = std::chrono::steady_clock::now() + Stretched(std::chrono::duration<float>(Player::Patience));
    for (;;) {
        // The error text of the last try may still be showing while the next is under way. It
        // counts once the button is free again.
        player->RunUntil([&] { return IsInHub() || (IsShown("DetailsPane/ErrorText") && IsFree(send)); },
                         "the entry screens");
        if (IsInHub()) break;
        const std::string error = Scenes::FindObject("DetailsPane/ErrorText")->Get<Label>()->Text;
        if (send.empty() || !IsPassing(error) || std::chrono::steady_clock::now() > giveUp) throw DriveError(error);
        player->RunFor(1);
        player->Tap(send);
    }
    AwaitScene("Main");
}

} // namespace Tavelorin
