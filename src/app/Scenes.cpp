#include "app/Application.h"

#include "entry/EntryScene.h"
#include "hub/MainScene.h"

namespace Tavelorin::DadaradAdid {

std::vector<SceneEntry> SceneList() {
    return {
        {"Entry", BuildEntryScene},
        {"Main", BuildMainScene},
    };
}

} // namespace Tavelorin::DadaradAdid
