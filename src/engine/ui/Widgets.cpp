/*
 * Builds common widgets by creating a child object, adding a component and filling in its fields.
 * The functions build on one another: a button starts from an image, a background from an icon, an
 * icon from an image and a label from a layer, so a default changed in a lower one reaches those
 * above it. What comes back is a reference into the new object, through which the caller can
 * override what was set here.
 */
#include "engine/ui/Widgets.h"

namespace Tavelorin {

Canvas& CreateCanvas(std::string name, Vec2 reference, float match, int sortingOrder) {
    Canvas& canvas = SceneObject::Create(std::move(name)).Add<Canvas>();
    canvas.Reference = reference;
    canvas.Match = match;
    canvas.SortingOrder = sortingOrder;
    return canvas;
}

SceneObject& AddLayer(SceneObject& parent, std::string name, Edges inset) {
    SceneObject& layer = parent.CreateChild(std::move(name));
    layer.Stretch(inset);
    return layer;
}

Image& AddImage(SceneObject& parent, std::string name, Color color) {
    return AddImage(parent, std::move(name), Sprite(), color);
}

Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, Color tint) {
    Image& image = parent.CreateChild(std::move(name)).Add<Image>();
    // The border has to be read first, because the next line moves `sprite` away.
    image.Fit = sprite.Border == Edges() ? ImageFit::Stretch : ImageFit::Sliced;
    image.Picture = std::move(sprite);
    image.Tint = tint;
    return image;
}

Image& AddIcon(SceneObject& parent, std::string name, Sprite sprite) {
    Image& image = AddImage(parent, std::move(name), std::move(sprite));
    image.Fit = ImageFit::KeepAspect;
    image.TakesHits = false;
    return image;
}

Image& AddBackground(SceneObject& parent, std::string name, Sprite sprite) {
    Image& image = AddIcon(parent, std::move(name), std::move(sprite));
    // Replaces the aspect-keeping fit that `AddIcon` has just set; its refusal of hits stays.
    image.Fit = ImageFit::Cover;
    image.Object().Stretch();
    return image;
}

Label& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize, Color color) {
    Label& label = AddLayer(parent, std::move(name)).Add<Label>();
    label.Text = std::move(text);
    label.FontSize = fontSize;
    label.Tint = color;
    return label;
}

Button& AddButton(SceneObject& parent, std::string name, Sprite sprite, std::string text, float fontSize) {
    SceneObject& object = AddImage(parent, std::move(name), std::move(sprite)).Object();
    // At the default size of 0 no label is made and `text` goes unused.
    if (fontSize > 0) {
        Label& label = AddLabel(object, "Label", std::move(text), fontSize);
        // With a size of 28 the text may shrink to 14; what is still too long at that size ends in
        // an ellipsis.
        label.FitBetween(fontSize / 2, fontSize);
        label.Wrap = false;
        label.Overflow = TextOverflow::Ellipsis;
        label.Margin = Edges::Symmetric(fontSize / 2, 0);
    }
    return object.Add<Button>();
}

// The image must be on the widget's own object, whereas `LabelOf` also looks through the children.
Image& ImageOf(const Component& widget) { return *Ref<Image>(widget.Object().Get<Image>()); }

Label& LabelOf(const Component& widget) { return *Ref<Label>(widget.Object().GetInChildren<Label>()); }

void BuildInputFieldParts(InputField& field, std::string placeholder, float fontSize, Edges inset) {
    SceneObject& area = AddLayer(field.Object(), "Text Area", inset);
    // The clip is on the text area, not on the field, so text is cut at the inset.
    area.Add<ClipRect>();
    field.Placeholder = AddLabel(area, "Placeholder", std::move(placeholder), fontSize, Color::White.WithAlpha(0.45f));
    field.Placeholder->Overflow = TextOverflow::Ellipsis;
    field.TextLabel = AddLabel(area, "Text", {}, fontSize);
    for (Label* label : {field.Placeholder.Get(), field.TextLabel.Get()}) {
        label->Alignment = Align::Left;
        label->Wrap = false;
    }
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, std::string contentName) {
    // Though invisible, the image takes hits, so the viewport can be pressed where the content
    // leaves gaps.
    SceneObject& viewport = AddImage(parent, std::move(name), Color::Clear).Object();
    viewport.Add<ClipRect>();
    SceneObject& content = viewport.CreateChild(std::move(contentName));
    // With the pivot at the top, any height given later extends the content downwards.
    content.Pivot = Align::Top;
    content.Stretch(Align::TopLeft, Align::TopRight);
    ScrollView& view = viewport.Add<ScrollView>();
    view.Content = content;
    return view;
}

} // namespace Tavelorin
