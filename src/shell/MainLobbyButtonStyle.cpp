/*
 * Dresses images, buttons and labels that already exist with sprites and fonts loaded by resource
 * path. The frames and windows differ only in the path and sprite name they hand to one stretching
 * helper, while a button keeps its picture's aspect and has its caption restyled as well. No state
 * is held between calls, so the same object can be styled in any order by several of these
 * functions.
 */
#include "shell/MainLobbyButtonStyle.h"

#include "engine/resources/Resources.h"
#include "shell/Skinning.h"

namespace Tavelorin::DadaradAdid::MainLobbyButtonStyle {
namespace {

constexpr std::string_view ButtonResourcePath = "Mahjong/Sprites/MainSettings/BtnMainStandart";
constexpr std::string_view ButtonSpriteName = "BtnMainStandart_0";
constexpr std::string_view AvatarCardResourcePath = "Mahjong/Sprites/MainSettings/AvatarCard";
constexpr std::string_view AvatarCardSpriteName = "AvatarCard_0";
constexpr std::string_view MainFrameResourcePath = "Mahjong/Sprites/MainSettings/RamkaMain";
constexpr std::string_view MainFrameSpriteName = "RamkaMain_0";
constexpr std::string_view ProfileWindowResourcePath = "Mahjong/Sprites/WindowProfile";
constexpr std::string_view ProfileWindowSpriteName = "WindowProfile_0";
constexpr std::string_view StoreBankWindowResourcePath = "Mahjong/Sprites/WindowStoreBank";
constexpr std::string_view StoreBankWindowSpriteName = "WindowStoreBank_0";
constexpr std::string_view GoldCurrencyResourcePath = "Mahjong/Sprites/Money/IxAltın";
constexpr std::string_view AmetistCurrencyResourcePath = "Mahjong/Sprites/Money/IxAmetist";
constexpr std::string_view FontResourcePath = "Fonts/tilt-neon-regular SDF";
constexpr std::string_view FallbackFontResourcePath = "Fonts/Trade SDF";

constexpr Edges LabelMargin{8, 1, 8, 3};
/// The main font is too fine for silver on lacquer.
constexpr float CaptionWeight = 0.018f;
constexpr Label::Corners SilverTextGradient{Color::FromBytes(255, 255, 255), Color::FromBytes(235, 244, 255),
                                            Color::FromBytes(122, 136, 154), Color::FromBytes(190, 204, 224)};

void ApplyStretched(Image& image, std::string_view path, std::string_view spriteName) {
    SkinImage(image, Resources::LoadSprite(path, spriteName), ImageFit::Stretch);
}

} // namespace

void Apply(Button& button, bool keepLabelVisible) {
    Image* image = button.Object().Get<Image>();
    const Sprite sprite = Resources::LoadSprite(ButtonResourcePath, ButtonSpriteName);
    // Without an image or a sprite the call ends here: the caption keeps its look, and
    // keepLabelVisible is not applied either.
    if (!image || !SkinImage(*image, sprite, ImageFit::KeepAspect)) return;

    Label* label = button.Object().GetInChildren<Label>();
    if (!label) return;
    ApplyFont(*label);
    ApplySilverTextEffect(*label);
    // A bold caption keeps the weight it has; only a regular one is thickened.
    if (!label->Bold) label->Weight = CaptionWeight;
    // The range comes from the label's present size. A caption of 40 may shrink to 22, while one
    // of 16 stops at 10, because 0.55 times 16 would give only 8.8.
    FitCaption(*label, std::max(10.f, 0.55f * label->FontSize), label->FontSize, LabelMargin);
    // Runs for both values, so passing true also brings back a caption that was hidden before.
    label->Object().SetActive(keepLabelVisible);
}

void ApplyFont(Label& text) {
    const Font* font = Resources::LoadFont(FontResourcePath);
    // The second font is asked for only when the first is missing; if both are, the label keeps
    // its typeface.
    if (!font) font = Resources::LoadFont(FallbackFontResourcePath);
    if (font) text.Typeface = font;
}

void ApplySilverTextEffect(Label& text) {
    text.Gradient = SilverTextGradient;
    text.Tint = Color::White;
}

void ApplyAvatarCard(Image& image) { ApplyStretched(image, AvatarCardResourcePath, AvatarCardSpriteName); }

void ApplyMainFrame(Image& image) { ApplyStretched(image, MainFrameResourcePath, MainFrameSpriteName); }

void ApplyProfileWindow(Image& image) { ApplyStretched(image, ProfileWindowResourcePath, ProfileWindowSpriteName); }

void ApplyStoreBankWindow(Image& image) {
    ApplyStretched(image, StoreBankWindowResourcePath, StoreBankWindowSpriteName);
}

Sprite GoldCurrencySprite() { return Resources::LoadSprite(GoldCurrencyResourcePath); }

Sprite AmetistCurrencySprite() { return Resources::LoadSprite(AmetistCurrencyResourcePath); }

} // namespace Tavelorin::DadaradAdid::MainLobbyButtonStyle
