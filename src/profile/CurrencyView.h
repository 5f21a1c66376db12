#pragma once

#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

/// Keeps two labels, either of which may be left out, showing the balances.
class CurrencyView : public Component {
public:
    Ref<Label> altinText;
    Ref<Label> ametistText;
    std::string altinFormat = "{0}";
    std::string ametistFormat = "{0}";

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tavelorin::DadaradAdid
