#pragma once

#include "engine/render/Pacing.h"
#include "engine/ui/Image.h"
#include "shell/effects/FloatRange.h"

namespace Tavelorin::DadaradAdid {

/// Fills its rectangle with slow bands of fog, each a row of soft generated puffs, that cross it and come round again.
/// It owns all the children of its object.
class ProceduralFogUI : public Component {
public:
    enum class SpawnSide { Left, Right };

    int fogCount = 4;
    int puffCountPerFog = 10;
    SpawnSide spawnFrom = SpawnSide::Right;
    bool buildOnAwake = true;

    float moveSpeed = 36;
    FloatRange randomSpeedRange{-6, 8};
    float spawnPadding = 500;
    float extraSpawnOffset = 350;
    Vec2 baseFogSize{1200, 190};
    FloatRange randomFogWidthRange{-180, 220};
    FloatRange randomFogHeightRange{-35, 55};
    float minY = -170;
    float maxY = 170;
    float minAlpha = 0.04f;
    float maxAlpha = 0.12f;

    bool enableFadeIn = true;
    float fadeInDuration = 1.8f;
    bool enableFadeOut = true;
    /// The width of the zone in which a band fades out, as a fraction of the rectangle's.
    float fadeOutScreenPercent = 0.14f;

    int generatedTextureSize = 128;
    float softness = 0.9f;
    float edgeFadePower = 2.2f;
    float noiseStrength = 0.55f;

    bool enableStretchX = true;
    float stretchBySpeed = 0.8f;
    float maxStretchX = 240;
    bool enableWave = true;
    FloatRange waveSpeedRange{0.45f, 0.95f};
    FloatRange waveAmplitudeRange{6, 16};
    bool enablePulse = true;
    FloatRange pulseSpeedRange{0.18f, 0.35f};
    FloatRange pulseAmountRange{0.02f, 0.05f};

    FloatRange puffWidthRange{140, 260};
    FloatRange puffHeightRange{60, 130};
    float puffVerticalSpread = 22;
    float puffHorizontalJitter = 35;
    float puffVerticalJitter = 16;
    bool randomFlipY = true;
    /// Any value but 0 reseeds the random source that the whole game shares, and so fixes its deals as well.
    int randomSeed = 0;

    void Rebuild();
    void ClearFog();

private:
    struct Puff {
        Ref<RawImage> Picture;
        Vec2 Size;
        Vec2 BasePosition;
        float WavePhase = 0;
        float WaveStrength = 0;
        float PulsePhase = 0;
        float PulseStrength = 0;
        float AlphaMultiplier = 0;
    };

    struct FogGroup {
        Ref<SceneObject> Root;
        float Speed = 0;
        Vec2 BaseSize;
        float TargetAlpha = 0;
        float SpawnTime = 0;
        float PulseSpeed = 0;
        float PulseAmount = 0;
        float PulseOffset = 0;
        float WaveSpeed = 0;
        float WaveAmplitude = 0;
        float WaveOffset = 0;
        std::vector<Puff> Puffs;
    };

    void OnCreate() override;
    void OnUpdate() override;

    FogGroup CreateFogGroup(int number);
    TexturePtr GeneratePuffTexture() const;
    void RandomizeGroup(FogGroup& group, bool firstSpawn) const;
    void LayoutPuffs(FogGroup& group) const;
    void Drift(FogGroup& group, float seconds) const;
    void UpdatePuffs(const FogGroup& group, Vec2 size, float alpha) const;
    /// 1 when the bands drift to the right, -1 to the left.
    float Heading() const { return spawnFrom == SpawnSide::Left ? 1 : -1; }

    std::vector<FogGroup> groups;
    AmbientSteps steps;
};

} // namespace Tavelorin::DadaradAdid
