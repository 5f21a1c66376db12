#pragma once

#include "characters/BattleCharacterRuntimeBootstrap.h"
#include "characters/BattleCharacterSelectionService.h"
#include "characters/RemoteCharacterCatalog.h"
#include "shell/AppSettings.h"
#include "support/EngineTest.h"

namespace Tavelorin::DadaradAdid {

/// An engine in English in which the character services can be started.
class CharacterTest : public EngineTest {
protected:
    void StartCharacters(bool unlockAll = true) {
        AppSettings::EnsureInstance().SetLanguage(GameLanguage::English);
        BattleCharacterRuntimeBootstrap::EnsureBattleCharacterServices();
        Selection().unlockAll = unlockAll;
        Step();
    }

    static BattleCharacterDatabase& Catalogue() { return *BattleCharacterDatabase::Instance; }
    static BattleCharacterSelectionService& Selection() { return *BattleCharacterSelectionService::Instance; }

    /// Merges a server catalogue with these JSON entries.
    static bool Merge(const std::string& entries) {
        const auto reply = ParseJson<RemoteCharacterCatalog>(R"({"success":true,"characters":[)" + entries + "]}");
        return Catalogue().ApplyRemoteCatalog(reply.Record.value());
    }
};

} // namespace Tavelorin::DadaradAdid
