/*
 * Builds the hub's themed labels, buttons and modal layers from one another. Captions and button
 * labels both start as AddHubLabel, which applies StyleHubLabel, and then replace its left
 * alignment with a centred one. A modal window is created as a child of its overlay, so hiding the
 * overlay hides both.
 */
#include "hub/HubWidgets.h"

#include "shell/MainLobbyButtonStyle.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid {

void StyleHubLabel(Label& label, float minSize) {
    MainLobbyButtonStyle::ApplyFont(label);
    // The current font size becomes the upper bound, so it must be set before this call.
    label.FitBetween(minSize, label.FontSize);
    label.Bold = true;
    label.Alignment = Align::Left;
    label.Wrap = false;
    label.Overflow = TextOverflow::Ellipsis;
}

Label& AddHubLabel(SceneObject& parent, std::string name, float fontSize, float minSize, Color color) {
    Label& label = AddLabel(parent, std::move(name), "", fontSize, color);
    StyleHubLabel(label, minSize);
    return label;
}

Label& AddHubCaption(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize, float minSize) {
    Label& label = AddHubLabel(parent, std::move(name), fontSize, minSize);
    label.Alignment = Align::Centre;
    label.Object().Centre(position, size);
    return label;
}

Button& AddHubButton(SceneObject& parent, std::string name, float height, float fontSize, float minFontSize) {
    constexpr float EndWidth = 48;

    Button& button = AddButton(parent, std::move(name), {});
    MainLobbyButtonStyle::Apply(button, true);
    // Without a picture there is no size to divide by, so the slicing is skipped.
    if (Image& image = ImageOf(button); image.Picture) {
        image.Fit = ImageFit::Sliced;
        image.Picture.Border = Edges::Symmetric(EndWidth, 0);
        // Scales the 48-wide ends along with the height: a picture 96 high on a button 48 high
        // gives 0.5. The button is not sized here, so the caller should place it at the same
        // height that it passed in.
        image.BorderScale = height / image.Picture.Size().Y;
    }

    Label& label = AddHubLabel(button.Object(), "Label", fontSize, minFontSize);
    label.Alignment = Align::Centre;
    label.Margin = {height / 5, 0, height / 5, height / 20};
    return button;
}

Button& AddModalOverlay(SceneObject& parent, std::string name, float dimming) {
    return AddDimmer(parent, std::move(name), dimming).Add<Button>();
}

Image& AddModalWindow(SceneObject& overlay, std::string name) {
    // The image is clear but still needed, as it is the surface that taps land on.
    Image& window = AddImage(overlay, std::move(name), Color::Clear);
    window.Object().Add<Button>().Colors = StateColors::None();
    return window;
}

} // namespace Tavelorin::DadaradAdid
