#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Tavelorin {
class Button;
class InputField;
class Label;
class ScrollView;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// What the friends and the chat overlay share: a canvas of its own, a toggle button at the bottom right, and a framed
/// panel with a close button and a status line.
class SocialOverlay : public Component {
public:
    /// Shows the toggle button and puts it back in its place.
    virtual void LayoutToggleButton() = 0;

protected:
    /// The width of the frame's picture over its height.
    static constexpr float FrameAspect = 747.f / 512;

    /// The range that a text may shrink over.
    struct TextSizes {
        float Max;
        float Min;
    };

    static SceneObject& CreateRoot(std::string name, int sortingOrder);

    /// Builds the toggle button and the hidden panel; the overlay then adds its own widgets.
    void BuildFrame(std::string toggleName, std::string panelName);
    Button& CreateButton(std::string name, TextSizes sizes);
    Label& CreateText(std::string name, TextSizes sizes, Vec2 alignment, Color color = Color::White);
    InputField& CreateInput(std::string name, TextSizes sizes, int characterLimit);
    /// A well whose text, `<name>Text`, is as high as it needs to be and scrolls.
    ScrollView& CreateScrollingText(const std::string& name, float fontSize, Edges padding);

    void PlaceToggleButton(float height);
    /// Sizes the panel, and gives the room that its frame takes on each side.
    Edges PlacePanel(Vec2 size);
    static void SetAnchoredRect(const Component& widget, Vec2 anchor, Vec2 centre, Vec2 size);
    static void SetTopStretchRect(const Component& widget, float left, float top, float right, float height);
    static void SetBottomStretchRect(const Component& widget, float left, float bottom, float right, float height);

    bool IsOpen() const { return panelRoot->IsActive(); }
    void RefreshStatus(const std::string& value);

    Ref<Button> toggleButton;
    Ref<Button> closeButton;

private:
    virtual void OnOpened() = 0;
    virtual void OnClosed() {}

    void TogglePanel();
    void ClosePanel();

    Ref<SceneObject> panelRoot;
    Ref<SceneObject> panelBackground;
    Ref<Label> statusText;
};

} // namespace Tavelorin::DadaradAdid
