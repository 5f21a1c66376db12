/*
 * Loads the lobby's shared sprites from one folder and applies the common heading and gold-edge
 * styling to widgets.
 */
#include "characters/LobbyArt.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "shell/Palette.h"
#include "shell/ScreenParts.h"

namespace Tavelorin::DadaradAdid::LobbyArt {

Sprite Load(std::string_view name) {
    return Resources::LoadSprite("Mahjong/Sprites/BattleLobbyUI/" + std::string(name));
}

Label& AddHeading(SceneObject& parent, std::string name, std::string text, float size) {
    Label& label = AddSerifLine(parent, std::move(name), std::move(text), size, Palette::GoldLight);
    // A heading of size 56 may shrink to 28 but no further.
    label.FitBetween(size / 2, size);
    return label;
}

Image& Trim(Image& image) {
    Image& edge = AddImage(image.Object(), "Edge", Load("Edge"));
    edge.Object().Stretch();
    // Behind its siblings, the edge cannot cover the image's other contents.
    edge.Object().SendToBack();
    // The edge spans the whole image and would otherwise catch its taps.
    edge.TakesHits = false;
    image.Picture = Load("Ground");
    image.Fit = ImageFit::Sliced;
    image.BorderScale = edge.BorderScale = 0.7f;
    return image;
}

} // namespace Tavelorin::DadaradAdid::LobbyArt
