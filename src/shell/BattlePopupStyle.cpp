/*
 * Dresses popup windows, inner panels, buttons and labels with two pictures and one font. Windows
 * and inner panels share a picture and differ in the border that slices it, while buttons use a
 * part cropped from the other. The functions that skin an image do that first and change the rest
 * only once it has succeeded.
 */
#include "shell/BattlePopupStyle.h"

#include "engine/resources/Resources.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Skinning.h"

namespace Tavelorin::DadaradAdid::BattlePopupStyle {
namespace {

constexpr std::string_view WindowResourcePath = "Mahjong/Sprites/BattleLobbyUI/SettingsBattleWindow";
constexpr std::string_view ButtonResourcePath = "Mahjong/Sprites/BattleLobbyUI/BattleLobbyButton";
constexpr std::string_view MainFontResourcePath = "Fonts & Materials/LiberationSans SDF";
constexpr Box BattleButtonSpriteRect = Box::At(67, 373, 1431, 339);
constexpr Edges BattleWindowBorder = Edges::Symmetric(84, 76);
constexpr Edges BattleFrontBorder = Edges::Symmetric(52, 44);
constexpr Edges CompactButtonMargin{22, 6, 22, 8};
constexpr Edges LargeButtonMargin{34, 10, 34, 12};
constexpr Vec2 LargeButtonSize{250, 70};

Sprite WindowWith(Edges border) {
    Sprite sprite = LoadLargestSprite(WindowResourcePath, "SettingsBattleWindow");
    sprite.Border = border;
    return sprite;
}

Sprite ButtonSprite() {
    return CropSprite(LoadLargestSprite(ButtonResourcePath, "BattleLobbyButton"), BattleButtonSpriteRect);
}

bool ApplyPanel(Image& image, Edges border, bool raycastTarget) {
    if (!SkinImage(image, WindowWith(border), ImageFit::Sliced)) return false;
    image.SetEnabled(true);
    image.TakesHits = raycastTarget;
    return true;
}

} // namespace

bool ApplyWindow(Image& image, bool raycastTarget) { return ApplyPanel(image, BattleWindowBorder, raycastTarget); }

bool ApplyFront(Image& image, bool raycastTarget) { return ApplyPanel(image, BattleFrontBorder, raycastTarget); }

bool ApplyButton(Button& button, bool preserveCurrentColor, bool keepLabelVisible) {
    SceneObject& object = button.Object();
    Image* image = object.Get<Image>();
    if (!image) return false;
    // Read before the skinning, so that preserveCurrentColor can give back the caller's colour
    // whatever the skinning does to it.
    const Color tint = image->Tint;
    if (!SkinImage(*image, ButtonSprite(), ImageFit::Stretch)) return false;
    if (preserveCurrentColor) image->Tint = tint;
    image->TakesHits = true;
    button.TargetGraphic = image;

    if (Label* label = object.GetInChildren<Label>()) {
        // One side is enough: a button of 250 by 50 gets the large margins, one of 240 by 60 the
        // compact ones.
        const bool large = object.Width() >= LargeButtonSize.X || object.Height() >= LargeButtonSize.Y;
        // A label that was not auto-sized has no maximum of its own, only the widget's default.
        const float maxSize = label->AutoSize ? std::max(label->FontSize, label->MaxFontSize) : label->FontSize;
        ApplyText(*label, true);
        // The smallest size is 58% of the font size but no less than 12: a size of 30 gives 17.4,
        // while 18 would give 10.44 and so gets 12.
        FitCaption(*label, std::max(12.f, 0.58f * label->FontSize), maxSize,
                   large ? LargeButtonMargin : CompactButtonMargin);
        // This switches the whole label object, so a label that was hidden before appears again
        // under the default argument.
        label->Object().SetActive(keepLabelVisible);
    }
    return true;
}

void ApplyText(Label& text, bool silver) {
    text.Typeface = Resources::LoadFont(MainFontResourcePath);
    // The gradient and tint are reset before the silver effect, so that nothing left from an
    // earlier style mixes with it and the reset does not undo it.
    text.Gradient.reset();
    text.Tint = Color::White;
    if (silver) MainLobbyButtonStyle::ApplySilverTextEffect(text);
}

Sprite WindowSprite() { return WindowWith(BattleWindowBorder); }

} // namespace Tavelorin::DadaradAdid::BattlePopupStyle
