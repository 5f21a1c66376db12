#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DuveZuva {

class OkeyPlayerSeat;
class OkeyTurnManager;

/// The buttons "çifte git" (declare going for pairs) and "çift diz" (lay the hand out as pairs), and their label.
class OkeyActionButtonsUI : public Component {
public:
    Ref<OkeyTurnManager> TurnManager;
    /// The turn manager's, unless set.
    Ref<OkeyPlayerSeat> LocalSeat;
    Ref<Button> BtnCifteGit;
    Ref<Button> BtnCiftDiz;
    Ref<Label> StateText;

    /// From the declaration to the end of the round.
    bool IsCifteGitActive() const { return isCifteGitActive; }

    void OnClickCifteGit();
    void OnClickCiftDiz();
    /// Also clears the label, which would go on announcing the declaration.
    void ResetCifteGitState();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ResolveLinks();
    void SetStateText(std::string text);

    bool isCifteGitActive = false;
};

} // namespace Tavelorin::DuveZuva
