#include "app/Application.h"

#include "entry/EntryScene.h"

namespace Tavelorin::DadaradAdid {

std::vector<SceneEntry> SceneList() {
    return {
        {"Entry", BuildEntryScene},
    };
}

} // namespace Tavelorin::DadaradAdid
