/*
 * Supplies the world's sprites and the canvas and buttons laid over it. Pictures are looked up by
 * their short names under one resource folder, and a shape's size follows from its picture.
 */
#include "world/ClusterVisuals.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/world/SpriteRenderer.h"

namespace Tavelorin::DadaradAdid::Clusters::ClusterVisuals {
namespace {

constexpr Color PlateColor{0.08f, 0.12f, 0.15f, 0.94f};
constexpr Color CaptionColor{0.78f, 1, 0.91f};

Sprite Picture(std::string_view name) { return Resources::LoadSprite(fmt::format("World/{}", name)); }

} // namespace

SpriteRenderer& AddShape(SceneObject& parent, std::string name, std::string_view picture, Vec2 position, float depth) {
    SpriteRenderer& shape = parent.CreateChild(std::move(name)).Add<SpriteRenderer>();
    shape.Object().Position = position;
    // A greater depth gives a lower order: 1.5 becomes -150 and -0.25 becomes 25. Depths less than
    // 0.01 apart can round to the same order.
    shape.SortingOrder = RoundToInt(-depth * 100);
    SetPicture(shape, picture);
    return shape;
}

void SetPicture(SpriteRenderer& shape, std::string_view picture) {
    shape.Picture = Picture(picture);
    // Pixels become world units, so a picture 180 pixels wide is drawn 2 units wide.
    shape.Size = shape.Picture.Size() / PixelsPerUnit;
}

SceneObject& ResolveCanvas(int sortingOrderOfNew) {
    // An inactive canvas is used as well. The sorting order applies only to a newly made one.
    const Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    return canvas ? canvas->Object() : CreateCanvas("Canvas", {1920, 1080}, 0.5f, sortingOrderOfNew).Object();
}

Button& AddPlateButton(SceneObject& parent, std::string name, std::string labelName, std::string text, float fontSize) {
    Button& button = AddButton(parent, std::move(name), Picture("ButtonPlate"));
    ImageOf(button).Tint = PlateColor;
    AddImage(button.Object(), "Rim", Picture("ButtonRim")).Object().Stretch();

    Label& caption = AddLabel(button.Object(), std::move(labelName), std::move(text), fontSize, CaptionColor);
    caption.Typeface = Fonts::Rounded();
    caption.Bold = true;
    caption.Wrap = false;
    caption.Margin = Edges::Symmetric(18, 0);
    // Without wrapping, a long caption has to shrink: at a font size of 24 it can go down to 20.
    caption.FitBetween(fontSize - 4, fontSize);
    return button;
}

} // namespace Tavelorin::DadaradAdid::Clusters::ClusterVisuals
