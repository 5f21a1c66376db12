/*
 * Keeps a service running and its overlay matched to the scene, for friends and for chat alike.
 * Initialize makes sure of the service and subscribes to scene loads; after each load
 * EnsureForScene creates, refreshes or destroys the overlay.
 */
#include "social/SocialBootstrap.h"

#include "engine/scene/Scenes.h"
#include "social/chat/GlobalChatService.h"
#include "social/chat/GlobalChatUI.h"
#include "social/friends/FriendsService.h"
#include "social/friends/FriendsUI.h"

namespace Tavelorin::DadaradAdid {
namespace {

bool ShowsOverlays(std::string_view sceneName) { return sceneName == "Main" || sceneName == "LobbyMahjong"; }

} // namespace

template <class Service, class Overlay>
void SocialBootstrap<Service, Overlay>::Initialize() {
    Scenes::Loaded.Add(&Service::EnsureInstance(), [](const std::string& sceneName) { EnsureForScene(sceneName); });
    // The subscription covers later loads, so the scene that is already open is handled here.
    EnsureForCurrentScene();
}

template <class Service, class Overlay>
void SocialBootstrap<Service, Overlay>::EnsureForCurrentScene() {
    EnsureService();
    EnsureForScene(Scenes::CurrentName());
}

template <class Service, class Overlay>
void SocialBootstrap<Service, Overlay>::EnsureService() {
    Service::EnsureInstance();
}

template <class Service, class Overlay>
void SocialBootstrap<Service, Overlay>::EnsureForScene(const std::string& sceneName) {
    // Hidden overlays must be found too, or a second one would be created beside them.
    Overlay* overlay = Scenes::Find<Overlay>(Search::WithInactive);
    if (!ShowsOverlays(sceneName)) {
        if (overlay) overlay->Object().Destroy();
    } else if (!overlay) {
        Overlay::CreateInScene();
    } else {
        overlay->Object().SetActive(true);
        overlay->Object().BringToFront();
        overlay->LayoutToggleButton();
    }
}

// The template bodies are in this source file, so each pair used elsewhere has to be instantiated
// here to link.
template class SocialBootstrap<FriendsService, FriendsUI>;
template class SocialBootstrap<GlobalChatService, GlobalChatUI>;

} // namespace Tavelorin::DadaradAdid
