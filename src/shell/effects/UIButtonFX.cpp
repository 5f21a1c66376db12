/*
 * Drives a button's scale, tint and sparkles from the unscaled clock. The look found at creation
 * is the base for each later frame, so the changes never add up, and enabling the button puts that
 * look back. Each sparkle goes round a loop: it rests for a random delay, is activated with a new
 * place, size and life, is animated until that life runs out, then rests again.
 */
#include "shell/effects/UIButtonFX.h"

#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr std::string_view SparklePrefix = "AutoSparkle_";
constexpr float ShortestFirstDelay = 0.15f;

/// A soft star of eight rays; `at` runs from -1 to 1 on both axes.
float SparkleAlphaAt(Vec2 at) {
    // Reaches zero at a distance of 1 / steepness: the core, at 2.4, ends 0.42 from the centre.
    const auto falloff = [](float distance, float steepness, float power) {
        return std::pow(Clamp01(1 - steepness * std::abs(distance)), power);
    };
    const float core = falloff(at.Length(), 2.4f, 4.5f);
    const float cross = 0.32f * (falloff(at.X, 2.8f, 3.5f) + falloff(at.Y, 2.8f, 3.5f));
    const float diagonals = 0.45f * (falloff(at.X - at.Y, 2.2f, 5) + falloff(at.X + at.Y, 2.2f, 5));
    // The parts add up to more than 1 at the centre, hence the clamp. The outer falloff ends the
    // rays at distance 1, which leaves the corners clear.
    return falloff(at.Length(), 1, 0.85f) * Clamp01(core + cross + diagonals);
}

const Sprite& SparkleSprite() {
    // Drawn once, at the first call, and then shared by the sparkles of all buttons.
    static const Sprite sprite = [] {
        constexpr int Size = 128;
        constexpr Vec2 Middle = Vec2::All((Size - 1) / 2.f);
        const auto texture = std::make_shared<PixelTexture>(Size, Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                texture->Set(x, y, Color::White.WithAlpha(SparkleAlphaAt((Vec2(x, y) - Middle) / (Size / 2))));
        return Sprite::Whole(texture);
    }();
    return sprite;
}

} // namespace

void UIButtonFX::OnCreate() {
    mainImage = Object().Get<Image>();
    baseScale = Object().Scale;
    if (mainImage) baseColor = mainImage->Tint;
    if (useSparkles) BuildSparkles();
    // The button's look at rest is scenery; a tap on it is shown at the full rate all the same.
    if (useBreath || useBrightnessPulse) Object().Ambient = true;
}

void UIButtonFX::BuildSparkles() {
    Object().GetOrAdd<ClipRect>();
    // A clone brings the sparkles of its original along.
    sparkles.clear();
    for (SceneObject* child : Object().Children())
        if (child->Name.starts_with(SparklePrefix)) child->Destroy();
    // Makes one sparkle even when the count is zero or less.
    for (int index = 0; index < std::max(sparkleCount, 1); ++index)
        sparkles.push_back({AddIcon(Object(), fmt::format("{}{}", SparklePrefix, index), SparkleSprite())});
    for (SparkleData& sparkle : sparkles) sparkle.image->Object().Ambient = true;
}

void UIButtonFX::OnEnable() {
    Object().Scale = baseScale;
    if (mainImage) mainImage->Tint = baseColor;
    for (SparkleData& sparkle : sparkles) Rest(sparkle, {ShortestFirstDelay, sparkleDelayMinMax.Max});
}

void UIButtonFX::OnUpdate() {
    const float now = Time::UnscaledNow();
    if (useBreath) Object().Scale = baseScale * (1 + breathAmount * std::sin(breathSpeed * now));
    if (useBrightnessPulse && mainImage) {
        // The sine is shifted to 0 to 1, so the button only ever brightens: with an amount of 0.05
        // the factor runs from 1 to 1.05.
        const Color lit = baseColor.Shaded(1 + brightnessAmount * (std::sin(brightnessSpeed * now) + 1) / 2);
        mainImage->Tint = {Clamp01(lit.R), Clamp01(lit.G), Clamp01(lit.B), lit.A};
    }
    if (!useSparkles) return;
    for (SparkleData& sparkle : sparkles) {
        // One timer serves both states: it counts the delay at rest and the life when active, and
        // each change of state sets it back to zero.
        sparkle.timer += Time::UnscaledDelta();
        if (sparkle.active)
            Animate(sparkle);
        else if (sparkle.timer >= sparkle.delay)
            Activate(sparkle);
    }
}

void UIButtonFX::Rest(SparkleData& sparkle, FloatRange delay) const {
    // Resets every field but the image and the new delay.
    sparkle = {.image = sparkle.image, .delay = delay.Draw()};
    sparkle.image->Object().Scale = {};
    sparkle.image->Tint = sparkleColor.WithAlpha(0);
}

void UIButtonFX::Activate(SparkleData& sparkle) const {
    sparkle.active = true;
    sparkle.timer = 0;
    sparkle.life = sparkleLifetimeMinMax.Draw();
    sparkle.maxScale = sparkleScaleMinMax.Draw();

    SceneObject& star = sparkle.image->Object();
    // Half the button less the inset, but never negative: a height of 60 with an inset of 18
    // allows 12 up or down, and a height of 30 puts the stars on the middle line.
    const Vec2 reach = Max(Object().ActualSize() / 2 - Vec2::All(sparkleInset), {});
    star.Size = Vec2::All(sparkleSizeMinMax.Draw());
    star.Position = {FloatRange::Around(reach.X).Draw(), FloatRange::Around(reach.Y).Draw()};
    star.Rotation = randomRotation ? Random::Float(0, 360) : 0;
    sparkle.rotationSpeed = randomRotation ? FloatRange::Around(sparkleRotationSpeed).Draw() : 0;
    star.BringToFront();
}

void UIButtonFX::Animate(SparkleData& sparkle) const {
    // Must come before the division below: a life of zero ends here.
    if (sparkle.timer >= sparkle.life) return Rest(sparkle, sparkleDelayMinMax);
    // Rises from 0 to 1 at half the life and falls back. For a life of 0.6 s, 0.15 s gives 0.71,
    // so an opacity of 0.85 shows as 0.60.
    const float shine = std::sin(Pi * sparkle.timer / sparkle.life);
    SceneObject& star = sparkle.image->Object();
    sparkle.image->Tint = sparkleColor.WithAlpha(sparkleAlpha * shine);
    star.Scale = Vec2::All(Lerp(0.1f, sparkle.maxScale, shine));
    star.Rotation += sparkle.rotationSpeed * Time::UnscaledDelta();
}

} // namespace Tavelorin::DadaradAdid
