/*
 * Gives the hub scene a currency service and then a shop window, both when a scene loads and once
 * at start-up.
 */
#include "hub/shop/MainShopBootstrap.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "hub/MainScene.h"
#include "hub/shop/MainShopUI.h"
#include "profile/CurrencyService.h"

namespace Tavelorin::DadaradAdid::MainShopBootstrap {
namespace {

void EnsureForScene(const std::string& scene) {
    if (scene != MainSceneName) return;
    InstanceOrNew(CurrencyService::I, "CurrencyService");
    // An inactive shop counts as present, so it gets no double.
    if (!Scenes::Find<MainShopUI>(Search::WithInactive)) MainShopUI::CreateInScene();
}

} // namespace

void Initialize() {
    Scenes::Loaded.Add(&EnsureForScene);
    // Covers the scene already open when the handler is added.
    EnsureForScene(Scenes::CurrentName());
}

} // namespace Tavelorin::DadaradAdid::MainShopBootstrap
