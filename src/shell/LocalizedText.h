#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tavelorin {
class Label;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// Shows one keyed text on a label, and follows the language.
class LocalizedText : public Component {
public:
    std::string localizationKey;
    /// The label on the same object, unless set.
    Ref<Label> richLabel;

    explicit LocalizedText(std::string key = {}) : localizationKey(std::move(key)) {}

    void SetKey(std::string key);
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Runs `refresh` now, and again after every change of language while `owner` lives.
void FollowLanguage(Component& owner, std::function<void()> refresh);

} // namespace Tavelorin::DadaradAdid
