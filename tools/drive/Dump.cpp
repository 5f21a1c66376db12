/*
 * Walks the active objects of the current scene and returns one JSON object with the scene's name
 * and, per object, its path, component classes, rectangle and label text.
 */
#include "drive/Driver.h"

#include "engine/ui/Label.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

namespace Tavelorin {
namespace {

std::string ClassNameOf(const Component& component) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    // Cutting at '<' first keeps colons in template arguments out of the search: A::List<B::Item>
    // gives List<B::Item>. Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.substr(0, name.find('<')).rfind(':') + 1));
}

} // namespace

std::string DumpScene() {
    using Json = nlohmann::ordered_json;
    Json objects = Json::array();
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        Json components = Json::array();
        for (const auto& component : object.Components()) components.push_back(ClassNameOf(*component));
        const Box box = object.WorldBounds();
        const Label* label = object.Get<Label>();
        // The rectangle counts y from the top: with a height of 1080, a Max.Y of 1000 gives 80.
        objects.push_back({{"path", object.Path()},
                           {"components", components},
                           {"rect",
                            {RoundToInt(box.Min.X), RoundToInt(Screen::Height() - box.Max.Y), RoundToInt(box.Width()),
                             RoundToInt(box.Height())}},
                           {"text", label && label->IsEnabled() ? label->PlainText() : ""}});
        return false;
    });
    // Invalid UTF-8 in a text is replaced, where the default handler would throw.
    return Json{{"scene", Scenes::CurrentName()}, {"objects", objects}}.dump(-1, ' ', false,
                                                                             Json::error_handler_t::replace);
}

} // namespace Tavelorin
