#pragma once

#include "engine/scene/Services.h"

namespace Tavelorin::DadaradAdid {

/// Counts the pairs of a stage. From the fifth on, each raises the combo level and with it the bonus.
class ComboSystem : public Component {
public:
    static inline Ref<ComboSystem> I;

    int comboStartsAtStreak = 5;
    int comboBonusStep = 25;
    int PairStreak = 0;

    void RegisterSuccessPair() { ++PairStreak; }
    void ResetCombo() { PairStreak = 0; }

    int ComboLevel() const { return std::max(0, PairStreak - comboStartsAtStreak + 1); }
    bool IsComboActive() const { return ComboLevel() > 0; }
    int ComboBonusStep() const { return comboBonusStep; }
    int CurrentBonus() const { return ComboLevel() * ComboBonusStep(); }

private:
    void OnCreate() override { ClaimInstance(I, this); }
};

} // namespace Tavelorin::DadaradAdid
