/*
 * Sets up the vault and bank for the scene already open and again after each scene load. Services
 * come first in any scene; the windows follow only in the main one, and only if its canvas is
 * found.
 */
#include "hub/economy/CorvethCentralEconomyBootstrap.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "hub/MainScene.h"
#include "hub/economy/CorvethBankUI.h"
#include "hub/economy/CorvethVaultUI.h"
#include "profile/vault/CorvethBankService.h"
#include "profile/vault/CorvethVaultService.h"
#include "shell/CentralPointLayout.h"

namespace Tavelorin::DadaradAdid {
namespace {

template <class Window>
void EnsureWindow(Canvas& canvas, std::string name) {
    // Inactive windows count as present; otherwise a hidden one would get a twin.
    if (!Scenes::Find<Window>(Search::WithInactive)) AddLayer(canvas.Object(), std::move(name)).Add<Window>();
}

void EnsureForScene(const std::string& scene) {
    CorvethEconomyRuntime::EnsureServices();
    if (scene != MainSceneName) return;
    if (Canvas* canvas = CentralPointLayout::ResolveMainCanvas()) {
        EnsureWindow<CorvethVaultUI>(*canvas, "CorvethVaultUI");
        EnsureWindow<CorvethBankUI>(*canvas, "CorvethBankUI");
    }
}

} // namespace

void CorvethEconomyRuntime::EnsureServices() {
    InstanceOrNew(CorvethVaultService::I, "CorvethVaultService");
    InstanceOrNew(CorvethBankService::I, "CorvethBankService");
}

void CorvethCentralEconomyBootstrap::Initialize() {
    Scenes::Loaded.Add(&EnsureForScene);
    // The event reports later loads, so the current scene is handled directly.
    EnsureForScene(Scenes::CurrentName());
}

} // namespace Tavelorin::DadaradAdid
