#include "app/Application.h"

#include "entry/EntryScene.h"
#include "hub/MainScene.h"
#include "hub/codex/CodexArchiveUI.h"

namespace Tavelorin::DadaradAdid {

std::vector<SceneEntry> SceneList() {
    return {
        {"Entry", BuildEntryScene},
        {"Codex", BuildCodexScene},
        {"Main", BuildMainScene},
    };
}

} // namespace Tavelorin::DadaradAdid
