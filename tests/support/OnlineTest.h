#pragma once

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "profile/GameServer.h"
#include "shell/AppSettings.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace Tavelorin::DadaradAdid {

/// An empty "Main" in English, with an empty "Codex" to leave for, and a game server that says what the test tells it.
class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        Restart({{"Main", [] {}}, {"Codex", [] {}}});
        AppSettings::EnsureInstance().SetLanguage(GameLanguage::English);
        GameServer::SetBaseUrl(server.Url());
    }

    static void SetToken(const char* token) { Preferences::SetString(GameServer::KeySessionToken, token); }

    /// What the label of that name shows, tags applied.
    static std::string TextOf(const char* name) {
        const Ref<SceneObject> object = Scenes::FindObject(name);
        return object->Get<Label>()->PlainText();
    }

    ScriptedServer server;
};

} // namespace Tavelorin::DadaradAdid
