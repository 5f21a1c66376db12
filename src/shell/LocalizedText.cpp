/*
 * Keeps label texts in step with the chosen language. A component listens for language changes
 * only while it is enabled, and refreshing on enable makes up for a change it missed meanwhile.
 */
#include "shell/LocalizedText.h"

#include "engine/ui/Label.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid {

void LocalizedText::SetKey(std::string key) {
    localizationKey = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    if (!richLabel) richLabel = Object().Get<Label>();
    // Without a label the key is still kept, ready for a later refresh.
    if (richLabel) richLabel->Text = GameLocalization::Text(localizationKey);
}

void LocalizedText::OnEnable() {
    AppSettings::OnLanguageChanged.Add(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::OnDisable() { AppSettings::OnLanguageChanged.Remove(this, &LocalizedText::Refresh); }

void FollowLanguage(Component& owner, std::function<void()> refresh) {
    refresh();
    AppSettings::OnLanguageChanged.Add(&owner, std::move(refresh));
}

} // namespace Tavelorin::DadaradAdid
