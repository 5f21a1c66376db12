#pragma once

#include <string>

namespace Tavelorin::DadaradAdid {

class FriendsService;
class FriendsUI;
class GlobalChatService;
class GlobalChatUI;

/// Keeps a social service alive for the whole run, and its overlay in the hub and the puzzle's menu and nowhere else.
template <class Service, class Overlay>
class SocialBootstrap {
public:
    /// The start-up hook.
    static void Initialize();
    /// Safe to call any number of times.
    static void EnsureForCurrentScene();
    static void EnsureService();

private:
    static void EnsureForScene(const std::string& sceneName);
};

using FriendsBootstrap = SocialBootstrap<FriendsService, FriendsUI>;
using GlobalChatBootstrap = SocialBootstrap<GlobalChatService, GlobalChatUI>;

} // namespace Tavelorin::DadaradAdid
