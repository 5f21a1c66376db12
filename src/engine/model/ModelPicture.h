#pragma once

#include "engine/model/ModelInstance.h"

namespace Tavelorin {

/// A perspective camera that keeps y upwards.
struct ModelCamera {
    Vec3 Position{0, 0, -5};
    Vec3 Target;
    /// Vertical, in degrees.
    float FieldOfView = 30;
    float Near = 0.01f;
    float Far = 100;

    bool operator==(const ModelCamera&) const = default;
};

/// Shines along +z until it is turned.
struct DirectionalLight {
    Vec3 EulerAngles;
    Color Tint;
    float Intensity = 1;

    bool operator==(const DirectionalLight&) const = default;
};

/// One model, alone with its camera and light.
struct ModelShot {
    ModelInstance Subject;
    ModelCamera Camera;
    DirectionalLight Light;
    Color Background = Color::Clear;

    bool operator==(const ModelShot&) const = default;
};

/// A multisampled picture of a model, for a `RawImage` to show. It is drawn only for a frame that shows it, and only
/// when the shot has changed.
class ModelPicture final : public Texture {
public:
    ModelPicture(int width, int height);
    ~ModelPicture() override;

    const ModelShot& Shot() const { return shot; }
    void SetShot(const ModelShot& value);
    /// Whether its edges are smoothed by multisampling, as a picture shown near its own size needs. It is by default.
    void SetSmoothed(bool value);

    unsigned Render() const override;

private:
    class Renderer;

    ModelShot shot;
    bool smoothed = true;
    mutable std::unique_ptr<Renderer> renderer;
};

} // namespace Tavelorin
