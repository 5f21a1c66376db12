/*
 * Connects the game's separate parts before the engine starts. It fills static callbacks through
 * which one part reaches another, then gives the configuration two lists of functions, one to run
 * before the first scene and one after it. Application calls this while it prepares the
 * configuration and appends its own hooks to the first list afterwards.
 */
#include "app/Application.h"

#include "characters/BattleCharacterRuntimeBootstrap.h"
#include "duel/BattleScene.h"
#include "duel/wifi/LocalWifiBattleNetwork.h"
#include "hub/MainScene.h"
#include "hub/economy/CorvethCentralEconomyBootstrap.h"
#include "hub/settings/SettingsMenuUI.h"
#include "hub/shop/MainShopBootstrap.h"
#include "mahjong/MahjongMatchService.h"
#include "profile/ProfileRuntimeBootstrap.h"
#include "profile/ProfileService.h"
#include "shell/RuntimeFileLogger.h"
#include "social/SocialBootstrap.h"
#include "updates/AppUpdateService.h"
#include "updates/GameChangelogUI.h"
#include "updates/RemoteContentService.h"
#include "updates/ServerCharacterCatalogService.h"
#include "world/ClusterMainMenuButton.h"
#include "world/network/RealtimeNetworkBootstrap.h"

namespace Tavelorin::DadaradAdid {

void AddStartupHooks(EngineConfig& config, const Options& options) {
    // These are static members, so the assignments hold for the whole process and not just for the
    // configuration passed in.
    ProfileService::ResetProfileScopedCharacterSelection = BattleCharacterRuntimeBootstrap::ResetCharacterSelection;
    SettingsMenuUI::ForfeitMatch = SurrenderCurrentBattle;
    Clusters::ClusterMainMenuButton::MakeRoom = MakeRoomForWorldEntry;
    Clusters::ClusterMainMenuBootstrap::FeatureEnabled = options.WorldEntry;

    // Replaces whatever the list held, so callers append their own hooks only after this call. The
    // lambda copies the network options, which lets the hook run without relying on the lifetime
    // of `options`.
    config.BeforeFirstScene = {
        RuntimeFileLogger::Start,
        BattleCharacterRuntimeBootstrap::EnsureBattleCharacterServices,
        Multiplayer::LocalWifiBattleNetwork::Bootstrap,
        [network = options.WorldNetwork] { Multiplayer::RealtimeNetworkBootstrap::Bootstrap(network); },
    };
    // Also replaces the whole list. These entries are plain functions without captures; a setting
    // they need must reach them another way, as FeatureEnabled does above.
    config.AfterFirstScene = {
        SettingsMenuUI::BootstrapRuntimeInstance,
        ProfileRuntimeBootstrap::Initialize,
        CorvethCentralEconomyBootstrap::Initialize,
        MainShopBootstrap::Initialize,
        EnsureMahjongRewardServices,
        AppUpdateService::Bootstrap,
        GameChangelogUI::Bootstrap,
        Content::RemoteContentService::Bootstrap,
        Content::ServerCharacterCatalogService::Bootstrap,
        GlobalChatBootstrap::Initialize,
        FriendsBootstrap::Initialize,
        Clusters::ClusterMainMenuBootstrap::Initialize,
    };
}

} // namespace Tavelorin::DadaradAdid
