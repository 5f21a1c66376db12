/*
 * Loads pictures by name under "Entry/" and lays the shared trim over an object.
 */
#include "entry/EntryArt.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid::EntryArt {

Sprite Load(std::string_view name) { return Resources::LoadSprite("Entry/" + std::string(name)); }

void AddTrim(SceneObject& object, std::string_view name) {
    Image& trim = AddImage(object, "Trim", Load(name));
    trim.TakesHits = false;
    trim.Object().Stretch();
    // Otherwise a layout on `object` would give the trim a row.
    trim.Object().Add<LayoutHint>().Ignore = true;
}

} // namespace Tavelorin::DadaradAdid::EntryArt
