#include "engine/model/ModelPicture.h"

#include "engine/model/ModelMath.h"

#include <map>

#include <GLES3/gl3.h>

namespace Tavelorin {

GLPART

ModelPicture::ModelPicture(int width, int height) : Texture(width, height) {}
ModelPicture::~ModelPicture() = default;

void ModelPicture::SetShot(const ModelShot& value) {
    if (value == shot) return;
    shot = value;
    MarkChanged();
}

unsigned ModelPicture::Render() const {
    if (!renderer) renderer = std::make_unique<Renderer>(Width(), Height());
    return renderer->Draw(shot);
}

} // namespace Tavelorin
