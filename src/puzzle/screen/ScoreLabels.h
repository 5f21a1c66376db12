#pragma once

#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// Shows the running score of the stage.
class ScoreUI : public Component {
public:
    Ref<Label> scoreText;
    std::string prefix = "Score: ";

private:
    void OnUpdate() override;
};

/// Shows the combo level while there is a combo.
class ComboUI : public Component {
public:
    Ref<Label> comboText;
    std::string hiddenText;
    std::string comboPrefix = "COMBO x";

private:
    void OnUpdate() override;
};

/// Shows the lifetime score in the mode menu.
class LobbyScoreUI : public Component {
public:
    Ref<Label> totalScoreText;
    std::string prefix = "Total Score: ";

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

} // namespace Tavelorin::DadaradAdid
