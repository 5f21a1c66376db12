/*
 * Keeps a profile view in step with the current player while it is enabled. Enabling prepares the
 * services, lets the derived class build its parts, subscribes and draws once; after that each
 * event leads to Refresh. Refresh fills the shared parts and leaves the rest to ShowDetails.
 */
#include "hub/cards/ProfileView.h"

#include "profile/CurrencyService.h"
#include "profile/ProfileAvatarResources.h"
#include "profile/ProfileRuntimeBootstrap.h"
#include "profile/ProfileService.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {

void ProfileView::OnEnable() {
    ProfileRuntimeBootstrap::EnsureServices();
    // The parts must exist before the first Refresh, since a derived ShowDetails may use them
    // unchecked.
    EnsureUi();
    ProfileService::ProfileChanged.Add(this, &ProfileView::Refresh);
    CurrencyService::CurrencyChanged.Add(this, &ProfileView::Refresh);
    AppSettings::OnLanguageChanged.Add(this, &ProfileView::Refresh);
    // Events raised while the view was disabled did not reach it, so it catches up here.
    Refresh();
}

void ProfileView::OnDisable() {
    ProfileService::ProfileChanged.RemoveAll(this);
    CurrencyService::CurrencyChanged.RemoveAll(this);
    AppSettings::OnLanguageChanged.RemoveAll(this);
}

void ProfileView::Refresh() {
    PlayerProfile* profile = ProfileRuntimeBootstrap::TryGetProfile();
    if (profile) profile->EnsureData();

    // The translated word serves only when fallbackName gives nothing.
    const std::string unnamed = OrElse(fallbackName, GameLocalization::Text("common.player"));
    SetLiteralText(nameText, OrElse(profile ? Trim(profile->DisplayName) : "", unnamed));
    SetLiteralText(publicIdText, "ID: " + OrElse(profile ? profile->PublicPlayerId : "", "-"));
    if (avatarImage) {
        avatarImage->Picture = AvatarOf(profile);
        // Without a picture the image is switched off.
        avatarImage->SetEnabled(static_cast<bool>(avatarImage->Picture));
    }
    ShowDetails(profile);
}

Sprite ProfileView::AvatarOf(const PlayerProfile* profile) const {
    if (!profile) return fallbackAvatar;
    const int id = profile->AvatarId;
    // The avatar resources come first, then the view's own list, then the fallback. With three
    // sprites in the list, ids 0 to 2 use it, and -1 or 3 gets the fallback.
    if (Sprite picture = ProfileAvatarResources::GetSprite(profile->Gender, id)) return picture;
    return id >= 0 && id < std::ssize(avatarSprites) ? avatarSprites[id] : fallbackAvatar;
}

std::string ProfileView::AgeText(const PlayerProfile* profile) {
    return profile && profile->Age > 0 ? std::to_string(profile->Age) : "-";
}

} // namespace Tavelorin::DadaradAdid
