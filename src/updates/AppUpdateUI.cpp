/*
 * Shows the update prompt as a layer on a canvas. Show is the way in: it hands the manifest to a
 * new component, whose OnCreate builds the whole window from it once. After that only the buttons
 * act, one opening the address and the other destroying the layer.
 */
#include "updates/AppUpdateUI.h"

#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "shell/GameLocalization.h"
#include "shell/ScreenParts.h"
#include "updates/UpdateWidgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

using namespace UpdateWidgets;
using GameLocalization::Text;

// Prefers the settings object if one is found, and creates a canvas only when there is none.
SceneObject& HostCanvas() {
    if (SceneObject* settings = Scenes::FindObject("PersistentSettingsUI")) return *settings;
    return CreateCanvas("Canvas", {1920, 1080}, 0.5f).Object();
}

} // namespace

void AppUpdateUI::Show(const AppUpdateManifest& manifest) {
    // Inactive objects are searched too, so a hidden prompt also prevents a second one.
    if (!Scenes::Find<AppUpdateUI>(Search::WithInactive))
        AddLayer(HostCanvas(), "AppUpdateUI").Add<AppUpdateUI>(manifest);
}

// Each optional part brings its own line breaks, so a blank version or blank notes leave no gap.
std::string AppUpdateUI::BuildMessage(const AppUpdateManifest& manifest) {
    std::string message = Text("update.body_older");
    if (!IsBlank(manifest.latestVersion))
        message += "\n" + GameLocalization::Format("update.latest_version", manifest.latestVersion);
    if (!IsBlank(manifest.releaseNotes)) message += "\n\n" + manifest.releaseNotes;
    if (manifest.forceUpdate) message += "\n\n" + Text("update.required");
    return message;
}

void AppUpdateUI::OnCreate() {
    SceneObject& overlay = AddBackdrop(Object(), "UpdateOverlay", Color::Black.WithAlpha(0.78f)).Object();
    SceneObject& panel = CreateWindow(overlay, "UpdatePanel", {620, 430});
    CreateTitle(panel, Text("update.title"), 38).Object().Stretch(Align::TopLeft, Align::TopRight, {32, 24, 32, -86});

    Label& message = CreateText(panel, "Message", BuildMessage(manifest), 22);
    // The release notes come from the manifest, so tags in them are shown as plain characters.
    message.RichText = false;
    message.Overflow = TextOverflow::Ellipsis;
    // Long notes first shrink from 22 down to 15; what still does not fit ends in an ellipsis.
    message.FitBetween(15, 22);
    message.Object().Stretch({42, 104, 42, 118});

    CreateButton(panel, "UpdateButton", Text("update.button"), ButtonTone::Secondary, Align::Bottom, {0, 54}, {220, 58})
        .Clicked.Add(this, &AppUpdateUI::OpenUpdate);
    // Leaves before the later button is made, which is what makes a forced update impossible to
    // put off.
    if (manifest.forceUpdate) return;
    CreateButton(panel, "LaterButton", Text("update.later"), ButtonTone::Close, Align::Bottom, {0, -18}, {160, 48})
        .Clicked.Add(this, &AppUpdateUI::Close);
}

void AppUpdateUI::OpenUpdate() {
    // The prompt stays up after the address is opened.
    if (!IsBlank(manifest.updateUrl)) Platform::OpenAddress(manifest.updateUrl);
}

void AppUpdateUI::Close() { Object().Destroy(); }

} // namespace Tavelorin::DadaradAdid
