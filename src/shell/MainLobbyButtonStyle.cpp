#include "shell/MainLobbyButtonStyle.h"

#include "engine/resources/Resources.h"
#include "shell/Skinning.h"

namespace Tavelorin::DadaradAdid::MainLobbyButtonStyle {
namespace {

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
    const Sprite sprite = Resources::LoadSprite("Mahjong/Sprites/MainSettings/BtnMainStandart", "BtnMainStandart_0");
    if (!image || !SkinImage(*image, sprite, ImageFit::KeepAspect)) return;

    Label* label = button.Object().GetInChildren<Label>();
    if (!label) return;
    ApplyFont(*label);
    ApplySilverTextEffect(*label);
    if (!label->Bold) label->Weight = CaptionWeight;
    FitCaption(*label, std::max(10.f, 0.55f * label->FontSize), label->FontSize, LabelMargin);
    label->Object().SetActive(keepLabelVisible);
}

void ApplyFont(Label& text) {
    const Font* font = Resources::LoadFont("Fonts/tilt-neon-regular SDF");
    if (!font) font = Resources::LoadFont("Fonts/Trade SDF");
    if (font) text.Typeface = font;
}

void ApplySilverTextEffect(Label& text) {
    text.Gradient = SilverTextGradient;
    text.Tint = Color::White;
}

void ApplyAvatarCard(Image& image) { ApplyStretched(image, "Mahjong/Sprites/MainSettings/AvatarCard", "AvatarCard_0"); }

void ApplyMainFrame(Image& image) { ApplyStretched(image, "Mahjong/Sprites/MainSettings/RamkaMain", "RamkaMain_0"); }

void ApplyProfileWindow(Image& image) { ApplyStretched(image, "Mahjong/Sprites/WindowProfile", "WindowProfile_0"); }

void ApplyStoreBankWindow(Image& image) {
    ApplyStretched(image, "Mahjong/Sprites/WindowStoreBank", "WindowStoreBank_0");
}

Sprite GoldCurrencySprite() { return Resources::LoadSprite("Mahjong/Sprites/Money/IxAltın"); }

Sprite AmetistCurrencySprite() { return Resources::LoadSprite("Mahjong/Sprites/Money/IxAmetist"); }

} // namespace Tavelorin::DadaradAdid::MainLobbyButtonStyle
