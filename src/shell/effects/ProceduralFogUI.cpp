/*
 * Builds bands of puffs that share a generated texture, then moves them across the rectangle in
 * paced steps. Each step shifts a band, works out its size and opacity, and hands both to its
 * puffs. A band that has gone far enough past the far edge gets new random values and starts again
 * from the near side, with the same objects and texture. Movement follows Time::Delta, while
 * fades, waves and pulses follow the unscaled clock.
 */
#include "shell/effects/ProceduralFogUI.h"

#include "engine/core/Time.h"

namespace Tavelorin::DadaradAdid {

void ProceduralFogUI::OnCreate() {
    if (buildOnAwake) Rebuild();
}

void ProceduralFogUI::OnUpdate() {
    // Fog is soft and faint, so it may drift on a few pixels at a time unseen, and is then drawn a third as often.
    float fastest = 0;
    for (const FogGroup& group : groups) fastest = std::max(fastest, group.Speed);
    const float pixelsPerUnit = Object().Width() > 0 ? Object().WorldBounds().Width() / Object().Width() : 1;
    const float seconds = steps.Advance(
        Time::Delta(), AmbientStepSeconds(fastest * pixelsPerUnit, SoftStepPixels, MostSoftFramesPerStep));
    if (seconds > 0)
        for (FogGroup& group : groups) Drift(group, seconds);
}

void ProceduralFogUI::Rebuild() {
    ClearFog();
    // Seeding comes before the first draw, so that one seed gives the same textures and the same
    // layout at each rebuild.
    if (randomSeed != 0) Random::Seed(randomSeed);
    for (int number = 1; number <= fogCount; ++number) groups.push_back(CreateFogGroup(number));
}

void ProceduralFogUI::ClearFog() {
    Object().DestroyChildren();
    groups.clear();
}

ProceduralFogUI::FogGroup ProceduralFogUI::CreateFogGroup(int number) {
    const TexturePtr texture = GeneratePuffTexture();
    FogGroup group{Object().CreateChild(fmt::format("FogGroup_{}", number))};
    for (int puff = 1; puff <= puffCountPerFog; ++puff) {
        RawImage& picture = group.Root->CreateChild(fmt::format("Puff_{}", puff)).Add<RawImage>();
        picture.Source = texture;
        picture.TakesHits = false;
        group.Puffs.push_back({picture});
    }
    // The puffs must be in the list by now, because this also lays them out.
    RandomizeGroup(group, true);
    return group;
}

TexturePtr ProceduralFogUI::GeneratePuffTexture() const {
    // Below 2 the division by size - 1 would fail.
    const int size = std::max(generatedTextureSize, 2);
    const auto texture = std::make_shared<PixelTexture>(size, size);
    const Vec2 offset{Random::Float(0, 1000), Random::Float(0, 1000)};
    const float contrast = 1.8f - 0.7f * Clamp01(softness);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const Vec2 at = Vec2(column, row) / (size - 1);
            // Runs from 1 at the centre to 0 at half the texture's width, so the puff is clear
            // before it meets the square's edges.
            const float radial = std::pow(Clamp01(1 - 2 * Distance(at, Align::Centre)), edgeFadePower);
            // Two layers of noise, the second about twice as fine. Their weights add up to 1, and
            // the random offset gives each texture its own patch.
            const float noise = 0.65f * PerlinNoise(offset.X + 3.2f * at.X, offset.Y + 3.1f * at.Y) +
                                0.35f * PerlinNoise(offset.Y + 6.4f * at.X, offset.X + 6 * at.Y);
            // Noise only takes density away: at strength 0.55, a noise of 0.4 leaves 1 - 0.55 *
            // 0.6 = 0.67 of the radial value.
            const float density = Clamp01(radial * Lerp(1, noise, noiseStrength));
            texture->Set(column, row, Color::White.WithAlpha(std::pow(density, contrast)));
        }
    }
    return texture;
}

void ProceduralFogUI::RandomizeGroup(FogGroup& group, bool firstSpawn) const {
    group.Speed = std::max(moveSpeed + randomSpeedRange.Draw(), 1.f);
    // The floor also keeps UpdatePuffs from dividing by zero.
    group.BaseSize = Max(baseFogSize + Vec2{randomFogWidthRange.Draw(), randomFogHeightRange.Draw()}, {100, 40});
    const float y = Random::Float(minY, maxY);
    group.TargetAlpha = Random::Float(minAlpha, maxAlpha);
    group.SpawnTime = Time::UnscaledNow();
    group.PulseSpeed = pulseSpeedRange.Draw();
    group.PulseAmount = pulseAmountRange.Draw();
    group.PulseOffset = Random::Float(0, 20);
    group.WaveSpeed = waveSpeedRange.Draw();
    group.WaveAmplitude = waveAmplitudeRange.Draw();
    group.WaveOffset = Random::Float(0, 20);
    group.Root->Scale = {1, randomFlipY && Random::Unit() > 0.5f ? -1 : 1};
    LayoutPuffs(group);

    // Counted from the centre of the rectangle. With a width of 1920 and a band of 1200 this is
    // 1560 + 500 + 140 to 350, so the band starts wholly outside. The first spawn adds a further
    // random stretch, which spreads the bands out.
    float distance =
        (Object().Width() + group.BaseSize.X) / 2 + spawnPadding + Random::Float(0.4f, 1) * extraSpawnOffset;
    if (firstSpawn) distance += Random::Float(0, extraSpawnOffset);
    group.Root->Position = {-Heading() * distance, y};
    UpdatePuffs(group, group.BaseSize, 0);
}

void ProceduralFogUI::LayoutPuffs(FogGroup& group) const {
    const float last = std::ssize(group.Puffs) - 1;
    for (int index = 0; Puff & puff : group.Puffs) {
        const float along = InverseLerp(0, last, index++);
        // Lifts the middle of the row by the full vertical spread and its two ends by nothing.
        const float arch = last > 0 ? std::sin(Pi * along) : 1;
        puff.Size = {puffWidthRange.Draw(), puffHeightRange.Draw()};
        const Vec2 jitter{FloatRange::Around(puffHorizontalJitter).Draw(),
                          FloatRange::Around(puffVerticalJitter).Draw()};
        puff.BasePosition = Vec2((along - 0.5f) * group.BaseSize.X, puffVerticalSpread * arch) + jitter;
        puff.WavePhase = Random::Float(0, 10);
        puff.WaveStrength = Random::Float(0.7f, 1.25f);
        puff.PulsePhase = Random::Float(0, 10);
        puff.PulseStrength = Random::Float(0.85f, 1.15f);
        puff.AlphaMultiplier = Random::Float(0.75f, 1);
    }
}

void ProceduralFogUI::Drift(FogGroup& group, float seconds) const {
    const float now = Time::UnscaledNow();
    group.Root->Position.X += Heading() * group.Speed * seconds;

    Vec2 size = group.BaseSize;
    if (enablePulse) size *= 1 + group.PulseAmount * std::sin((now + group.PulseOffset) * group.PulseSpeed);
    if (enableStretchX) size.X += std::min(group.Speed * stretchBySpeed, maxStretchX);

    const float width = Object().Width();
    // How far the band's centre is beyond the edge it is heading for, negative before it. Heading
    // folds both directions into one: at width 1000, drifting left, X = -600 gives 100.
    const float pastFarEdge = Heading() * group.Root->Position.X - width / 2;
    float alpha = group.TargetAlpha;
    if (enableFadeIn && fadeInDuration > 0) alpha *= Clamp01((now - group.SpawnTime) / fadeInDuration);
    // The part of the band still short of the far edge, measured against the fade zone. A band of
    // 1200 with its centre 500 past the edge has 100 left; in a zone of 140 that gives 0.71.
    if (enableFadeOut) alpha *= Clamp01((size.X / 2 - pastFarEdge) / std::max(width * fadeOutScreenPercent, 1.f));
    UpdatePuffs(group, size, alpha);

    if (pastFarEdge > size.X + spawnPadding) RandomizeGroup(group, false);
}

void ProceduralFogUI::UpdatePuffs(const FogGroup& group, Vec2 size, float alpha) const {
    const float now = Time::UnscaledNow();
    // Spreads the puffs and widens them by the same ratio, so the band keeps its shape as it
    // pulses and stretches.
    const Vec2 stretch = size / group.BaseSize;
    for (const Puff& puff : group.Puffs) {
        const float wave = group.WaveAmplitude * std::sin((group.WaveOffset + now + puff.WavePhase) * group.WaveSpeed);
        const float pulse = group.PulseAmount * 0.65f * std::sin((puff.PulsePhase + now) * group.PulseSpeed * 0.9f);
        SceneObject& object = puff.Picture->Object();
        object.Position = puff.BasePosition * stretch + Vec2(0, enableWave ? puff.WaveStrength * wave : 0);
        object.Size = puff.Size * stretch * (enablePulse ? 1 + puff.PulseStrength * pulse : 1);
        puff.Picture->Tint.A = alpha * puff.AlphaMultiplier;
    }
}

} // namespace Tavelorin::DadaradAdid
