#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

/// Each of these makes a new object, the last child of `parent`, 100 x 100 in its centre unless said otherwise.
namespace Tavelorin {

/// A new root. `reference` and `match` are those of `ScreenFit`.
Canvas& CreateCanvas(std::string name, Vec2 reference, float match, int sortingOrder = 0);

/// An empty object that fills its parent.
SceneObject& AddLayer(SceneObject& parent, std::string name, Edges inset = {});

/// Plain colour. It takes hits.
Image& AddImage(SceneObject& parent, std::string name, Color color = Color::White);
/// Sliced when the sprite has a border, otherwise stretched. It takes hits.
Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, Color tint = Color::White);
/// A picture that keeps its aspect and takes no hits.
Image& AddIcon(SceneObject& parent, std::string name, Sprite sprite);
/// A picture that covers its parent without distortion and takes no hits.
Image& AddBackground(SceneObject& parent, std::string name, Sprite sprite);

/// Centred and wrapping; it fills its parent until it is placed.
Label& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize, Color color = Color::White);

/// An image with a button and, when `fontSize` is above 0, a one-line child "Label" that shrinks to fit.
Button& AddButton(SceneObject& parent, std::string name, Sprite sprite, std::string text = {}, float fontSize = 0);
Image& ImageOf(const Component& widget);
/// The first label under the widget's object, active or not.
Label& LabelOf(const Component& widget);

/// Gives the field a clipped child "Text Area" with the labels "Placeholder" and "Text".
void BuildInputFieldParts(InputField& field, std::string placeholder, float fontSize, Edges inset);
/// A dark image with a field (or a class derived from it) and its parts.
template <class Field = InputField>
Field& AddInputField(SceneObject& parent, std::string name, std::string placeholder, float fontSize,
                     Edges inset = Edges::Symmetric(16, 4)) {
    Field& field = AddImage(parent, std::move(name), Color{0, 0, 0, 0.45f}).Object().template Add<Field>();
    BuildInputFieldParts(field, std::move(placeholder), fontSize, inset);
    return field;
}

/// A transparent, clipping viewport with a vertical scroll view, and a child of no height that hangs from its top edge.
/// Give that content a height, or a `ContentFitter`.
ScrollView& AddScrollView(SceneObject& parent, std::string name, std::string contentName = "Content");

} // namespace Tavelorin
