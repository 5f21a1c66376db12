/*
 * Rewrites the labels from the currency service whenever the balances or the profile change,
 * listening only while enabled.
 */
#include "profile/CurrencyView.h"

#include "engine/core/Strings.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid {

void CurrencyView::OnEnable() {
    CurrencyService::CurrencyChanged.Add(this, &CurrencyView::Refresh);
    ProfileService::ProfileChanged.Add(this, &CurrencyView::Refresh);
    // Catches up on changes announced while the view was disabled.
    Refresh();
}

void CurrencyView::OnDisable() {
    CurrencyService::CurrencyChanged.Remove(this, &CurrencyView::Refresh);
    ProfileService::ProfileChanged.Remove(this, &CurrencyView::Refresh);
}

void CurrencyView::Refresh() {
    // Without the service the labels keep their present text.
    if (!CurrencyService::I) return;
    if (altinText) altinText->Text = Compose(altinFormat, CurrencyService::I->GetIxAltin());
    if (ametistText) ametistText->Text = Compose(ametistFormat, CurrencyService::I->GetIxAmetist());
}

} // namespace Tavelorin::DadaradAdid
