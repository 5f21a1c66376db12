#include "entry/cinematic/EntryCinematicIntro.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Pacing.h"
#include "engine/ui/Widgets.h"
#include "entry/cinematic/CinematicIntroGraphic.h"
#include "entry/cinematic/PixelScroll.h"
#include "entry/cinematic/SpriteRuntimeGraphic.h"
#include "entry/cinematic/StarTwinkleGraphic.h"
#include "shell/GameLocalization.h"
#include "shell/graphics/SolidRuntimeGraphic.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr int SortingOrder = 32767;
constexpr Vec2 BackgroundSize{2400, 2400};

/// Where one of a card's two forms stands: `height` is a fraction of the canvas.
struct Spot {
    const char* name;
    float height;
    Vec2 size;
};

struct CardLayout {
    Spot text;
    float fontSize;
    bool bold;
    Spot picture;
};

constexpr CardLayout CardLayouts[TextCue::LayerCount] = {
    {{"PrimaryTitle", 0.73f, {1700, 160}}, 106, true, {"PrimarySprite", 0.59f, {1760, 620}}},
    {{"SecondaryLine", 0.62f, {1500, 80}}, 38, false, {"SecondarySprite", 0.31f, {1180, 210}}},
    {{"CreditLine", 0.55f, {1500, 86}}, 25, false, {"CreditSprite", 0.55f, {1500, 86}}},
    {{"MicroLore", 0.465f, {1500, 82}}, 24, false, {"MicroSprite", 0.465f, {1500, 82}}},
    {{"PresentsLine", 0.5f, {1050, 240}}, 27, true, {"PresentsSprite", 0.5f, {1050, 240}}},
};

template <class Kind>
Kind& AddGraphic(SceneObject& root, const Spot& spot) {
    SceneObject& object = root.CreateChild(spot.name);
    object.Place({0.5f, spot.height}, Align::Centre, {}, spot.size);
    Kind& graphic = object.Add<Kind>();
    graphic.TakesHits = false;
    return graphic;
}

Label& AddCardText(SceneObject& parent, const Spot& spot, float fontSize, bool bold) {
    Label& label = AddGraphic<Label>(parent, spot);
    label.FontSize = fontSize;
    label.FitBetween(std::max(0.42f * fontSize, 14.f), fontSize);
    label.Bold = bold;
    label.CharacterSpacing = 7;
    label.Outline = Label::Backing{.Tint = Color::Black.WithAlpha(0.72f), .Width = 0.04f};
    return label;
}

void Show(Graphic& graphic, bool shown, Color color, float scale) {
    graphic.Object().SetActive(shown);
    graphic.Object().Scale = Vec2::All(scale);
    graphic.Tint = color;
}

/// Screen pixels to one of the canvas's units.
float PixelsPerUnit(const Graphic& background) { return background.Object().WorldBounds().Height() / BackgroundSize.Y; }

/// The cards at `t`, but that a card that grows or shrinks slowly keeps the size of its last step, as the sky does: the
/// sky's own step, when that comes at least as often, so that the two are drawn in the same frames.
TextCue SteppedCue(const IntroScript& script, float t, float pixelsPerUnit, const PixelScroll& sky) {
    TextCue cue = script.GetCue(t);
    const TextCue next = script.GetCue(t + AmbientFramePeriod);
    for (int layer = 0; layer < TextCue::LayerCount; ++layer) {
        CueLayer& shown = cue.Layers[layer];
        const float halfWidth = std::max(CardLayouts[layer].text.size.X, CardLayouts[layer].picture.size.X) / 2;
        const float edgeSpeed =
            std::abs(next.Layers[layer].Scale - shown.Scale) / AmbientFramePeriod * halfWidth * pixelsPerUnit;
        const float step = AmbientStepSeconds(edgeSpeed);
        const bool withTheSky = sky.StepSeconds > 0 && sky.StepSeconds <= step;
        const TextCue held = script.GetCue(withTheSky ? sky.StepStart : AmbientStepStart(t, step));
        if (held.Layers[layer].Text == shown.Text) shown.Scale = held.Layers[layer].Scale;
    }
    return cue;
}

} // namespace

void EntryCinematicIntro::Build() {
    SceneObject& root = CreateCanvas(CanvasName, {1920, 1080}, 0.5f, SortingOrder).Object();
    rootGroup = root.Add<CanvasGroup>();
    // It plays by itself, like scenery, and a tap on it is shown at the full rate all the same.
    root.Ambient = true;

    // It fills the canvas and takes hits, so that nothing beneath shows or is tapped unseen.
    SolidRuntimeGraphic& backdrop = AddLayer(root, "IntroBackdrop").Add<SolidRuntimeGraphic>();
    backdrop.Tint = Color::Black;

    backgroundGraphic = AddGraphic<RawImage>(root, {"CanvaBackground", 0.5f, BackgroundSize});
    backgroundLoopGraphic = AddGraphic<RawImage>(root, {"CanvaBackgroundLoop", 0.5f, BackgroundSize});

    // The painted sky has its own stars and lights, so these two layers stay hidden.
    AddGraphic<StarTwinkleGraphic>(root, {"StarTwinkleOverlay", 0.5f, {2400, 1080}}).Object().SetActive(false);
    visual = AddLayer(root, "CinematicEffects").Add<CinematicIntroGraphic>();
    visual->TakesHits = false;
    visual->Configure(gold, silver, redPulse);
    visual->Object().SetActive(false);

    BuildCards(root);
    skipButton = nullptr;
    if (showSkipButton) CreateSkipButton(root);
}

void EntryCinematicIntro::BuildCards(SceneObject& root) {
    for (int layer = 0; const CardLayout& layout : CardLayouts)
        cards[layer++].text = AddCardText(root, layout.text, layout.fontSize, layout.bold);
    for (int layer = 0; const CardLayout& layout : CardLayouts)
        cards[layer++].picture = AddGraphic<SpriteRuntimeGraphic>(root, layout.picture);
}

void EntryCinematicIntro::CreateSkipButton(SceneObject& root) {
    constexpr Vec2 Size{220, 58};
    SceneObject& object = AddImage(root, "SkipButton", Color::Black.WithAlpha(0.18f)).Object();
    object.Place(Align::Bottom, {0, 42}, Size);
    object.Add<CanvasGroup>();
    skipButton = object.Add<Button>();
    skipButton->Clicked.Add(this, &EntryCinematicIntro::Skip);

    Label& label = AddCardText(object, {"Label", 0.5f, Size}, 24, true);
    label.CharacterSpacing = 5;
    label.Wrap = false;
}

void EntryCinematicIntro::UpdateVisuals(float t) {
    UpdateParallax();
    const float pixelsPerUnit = PixelsPerUnit(*backgroundGraphic);
    const PixelScroll sky = ScrollByWholePixels(t, std::abs(backgroundScrollSpeed), pixelsPerUnit);
    ApplyBackground(sky);
    ApplyCue(SteppedCue(*this, t, pixelsPerUnit, sky));
    if (skipButton) ApplySkipButton(t);
}

void EntryCinematicIntro::UpdateParallax() {
    Vec2 target;
    if (enableMotionParallax && parallaxMaxOffset > 0)
        target = Platform::Acceleration().value_or(Vec2()).ClampedTo(1) * parallaxMaxOffset;
    parallaxOffset = Lerp(parallaxOffset, target, Time::UnscaledDelta() * parallaxSmooth);
}

void EntryCinematicIntro::ApplyBackground(const PixelScroll& scroll) {
    const bool visible = static_cast<bool>(backgroundSprite);
    visual->SetExternalBackgroundActive(visible);
    // The sky fills the screen, so it moves and pulses on only a whole pixel at a time: at its slow speed that looks
    // as smooth as every frame, for half the drawing, and its small stars keep their look from step to step.
    const float t = scroll.StepStart;

    const float fade = Clamp01(t / std::max(backgroundFadeInDuration, 0.01f));
    const float glow = Clamp(1 + backgroundGlowPulse * std::sin(2 * Pi * backgroundGlowSpeed * t), 0.72f, 1.22f);
    const float alpha = (0.88f + 0.12f * fade) * Clamp01(backgroundMaxAlpha) * glow;
    const Color color = backgroundTint.WithAlpha(Clamp01(alpha * backgroundTint.A));
    Show(*backgroundGraphic, visible, color, 1);
    Show(*backgroundLoopGraphic, visible && backgroundScrollLoop, color, 1);
    backgroundGraphic->Source = backgroundLoopGraphic->Source = backgroundSprite.Source;

    const float period = std::max(backgroundLoopHeight, 1.f);
    const float distance = backgroundScrollLoop ? Repeat(scroll.Distance, period) : 0;
    const float direction = backgroundScrollSpeed >= 0 ? -1 : 1;
    const Vec2 position = parallaxOffset + Vec2(0, backgroundStartOffsetY + distance * direction);
    backgroundGraphic->Object().Position = position;
    backgroundLoopGraphic->Object().Position = position - Vec2(0, period * direction);
}

void EntryCinematicIntro::ApplyCue(const TextCue& cue) {
    for (int index = 0; const CueLayer& layer : cue.Layers) {
        const auto& [text, picture] = cards[index++];
        text->Text = layer.Text;
        picture->Picture = layer.Picture;
        Show(*text, showIntroText && !layer.Picture, layer.TextColor.WithAlpha(layer.Alpha), layer.Scale);
        Show(*picture, showIntroText && layer.Picture, Color::White.WithAlpha(layer.Alpha), layer.Scale);
    }
}

void EntryCinematicIntro::ApplySkipButton(float t) {
    const float shown = Clamp01((t - skipInputDelay) * 4) * Clamp01((duration - t) / 1.2f);
    skipButton->Object().Get<CanvasGroup>()->Alpha = shown;
    Label& label = LabelOf(*skipButton);
    label.Text = GameLocalization::Text("intro.skip");
    label.Tint = Color::White.WithAlpha(0.35f + 0.45f * shown);
}

} // namespace Tavelorin::DadaradAdid
