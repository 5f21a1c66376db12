#include "okey/Furniture.h"

#include "engine/resources/Resources.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DuveZuva {
namespace {

constexpr Vec2 StageSize{1920, 1080};
constexpr Label::Backing TextShadow{Color::Black.WithAlpha(0.6f), 0.02f, 0.06f, {0, -0.04f}};

/// Shows a hint on the label of its object.
class HintText : public Component {
public:
    explicit HintText(Hint hint) : hint(hint) {}

private:
    void OnCreate() override {
        DadaradAdid::AppSettings::OnLanguageChanged.Add(this, &HintText::Show);
        Show();
    }

    void Show() { LabelOf(*this).Text = DadaradAdid::GameLocalization::Pick(hint.Russian, hint.English, hint.Turkish); }

    Hint hint;
};

} // namespace

Sprite OkeySprite(std::string_view name) { return Resources::LoadSprite(fmt::format("Okey/{}", name)); }

SceneObject& CreateStage(std::string_view background) {
    Canvas& canvas = CreateCanvas("Canvas", StageSize, 1);
    canvas.Expand = true;
    AddBackground(canvas.Object(), "Background", OkeySprite(background));
    SceneObject& stage = canvas.Object().CreateChild("Stage");
    stage.Size = StageSize;
    return stage;
}

SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Image& image = AddImage(parent, std::move(name), OkeySprite(sprite));
    image.TakesHits = false;
    image.Object().Centre(position, size);
    return image.Object();
}

Label& AddHeading(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), fontSize, Gold);
    label.Object().Centre(position, size);
    label.Typeface = Fonts::Serif();
    label.Bold = true;
    label.Wrap = false;
    label.Shadow = TextShadow;
    return label;
}

Label& AddHint(SceneObject& parent, Hint hint, float fontSize, Vec2 position, Vec2 size) {
    Label& label = AddLabel(parent, "Hint", "", fontSize, Parchment);
    label.Object().Centre(position, size);
    label.FitBetween(fontSize * 0.7f, fontSize);
    label.Shadow = TextShadow;
    Translate(label, hint);
    return label;
}

Button& AddTableButton(SceneObject& parent, std::string name, std::string_view sprite, std::string caption,
                       Vec2 position, Vec2 size) {
    Button& button = AddButton(parent, std::move(name), OkeySprite(sprite), std::move(caption), size.Y * 0.42f);
    button.Object().Centre(position, size);
    Label& label = LabelOf(button);
    label.Typeface = Fonts::Serif();
    label.Bold = true;
    label.Tint = Parchment;
    label.Margin = {12, 0, 12, 4};
    return button;
}

void Translate(Label& label, Hint hint) { label.Object().Add<HintText>(hint); }

} // namespace Tavelorin::DuveZuva
