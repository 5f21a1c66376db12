#include "drive/Driver.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"

namespace Tavelorin {
namespace {

bool IsShown(std::string_view objectName) { return Scenes::FindObject(objectName) != nullptr; }

bool IsInHub() { return Scenes::CurrentName() == "Main"; }

void Fill(Player& player, std::string_view field, std::string text) {
    player.Tap(field);
    player.Type(std::move(text));
}

void Register(Player& player, const std::string& nickname) {
    Fill(player, "CorvethInput", "House of " + nickname);
    Fill(player, "EmailInput", ToLower(nickname) + "@example.org");
    Fill(player, "PasswordInput", std::string(Driver::SignInPassword));
    for (std::string_view button : {"ContinueButton", "MaleButton", "ContinueButton"}) player.Tap(button);
    Fill(player, "NameInput", nickname);
    player.Tap("ContinueButton");
}

} // namespace

void Driver::SignIn(const std::string& nickname) {
    const auto awaitAny = [this](std::vector<std::string_view> objects) {
        player->RunUntil([&] { return IsInHub() || std::ranges::any_of(objects, IsShown); }, "the entry screens");
    };

    if (IsShown("SkipButton")) player->Tap("SkipButton");
    awaitAny({"LanguageWindow", "CorvethInput", "DeleteSlotButton"});
    if (IsShown("LanguageWindow")) player->Tap("ButtonLanguageEN");
    awaitAny({"CorvethInput", "DeleteSlotButton"});
    if (IsShown("CorvethInput"))
        Register(*player, nickname);
    else if (IsShown("DeleteSlotButton"))
        player->Tap("LoginButton");

    awaitAny({"DetailsPane/ErrorText"});
    if (!IsInHub()) throw DriveError(Scenes::FindObject("DetailsPane/ErrorText")->Get<Label>()->Text);
    AwaitScene("Main");
}

} // namespace Tavelorin
