#include "characters/LobbyArt.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid::LobbyArt {

Sprite Load(std::string_view name) {
    return Resources::LoadSprite("Mahjong/Sprites/BattleLobbyUI/" + std::string(name));
}

Label& AddHeading(SceneObject& parent, std::string name, std::string text, float size) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), size, Gold);
    label.Typeface = Fonts::Serif();
    label.Bold = true;
    label.Wrap = false;
    label.FitBetween(size / 2, size);
    return label;
}

Image& Trim(Image& image) {
    Image& edge = AddImage(image.Object(), "Edge", Load("Edge"));
    edge.Object().Stretch();
    edge.Object().SendToBack();
    edge.TakesHits = false;
    image.Picture = Load("Ground");
    image.Fit = ImageFit::Sliced;
    image.BorderScale = edge.BorderScale = 0.7f;
    return image;
}

} // namespace Tavelorin::DadaradAdid::LobbyArt
