#pragma once

#include "engine/ui/Label.h"

// For the parts of a screen that its scene may leave out: each of these passes over a null.
namespace Tavelorin {

inline void SetText(Label* label, std::string_view text) {
    if (label) label->Text = text;
}

/// Tags are shown, not applied. For whatever a player or a peer has written.
inline void SetLiteralText(Label* label, std::string_view text) {
    if (label) label->RichText = false;
    SetText(label, text);
}

inline void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetActive(const Component* widget, bool active) {
    if (widget) widget->Object().SetActive(active);
}

inline void SetActive(std::initializer_list<SceneObject*> objects, bool active) {
    for (SceneObject* object : objects) SetActive(object, active);
}

inline void SetActive(std::initializer_list<const Component*> widgets, bool active) {
    for (const Component* widget : widgets) SetActive(widget, active);
}

} // namespace Tavelorin
