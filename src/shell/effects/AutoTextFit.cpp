/*
 * Searches for the largest fitting font size by halving a range, and repeats the search in late
 * update when the text or the rectangle's size differs from what was last fitted.
 */
#include "shell/effects/AutoTextFit.h"

namespace Tavelorin::DadaradAdid {

void AutoTextFit::OnCreate() {
    if (!textTarget) textTarget = Object().Get<Label>();
    if (!targetRect) targetRect = Object();
    if (textTarget) SetupText();
}

void AutoTextFit::SetupText() {
    textTarget->AutoSize = false;
    textTarget->Wrap = true;
    textTarget->Overflow = TextOverflow::Spill;
}

void AutoTextFit::OnEnable() {
    if (refitOnEnable) RefitNow();
}

void AutoTextFit::OnLateUpdate() {
    if (textTarget && targetRect && (textTarget->Text != lastText || targetRect->ActualSize() != lastSize)) RefitNow();
}

void AutoTextFit::RefitNow() {
    if (!textTarget || !targetRect) return;
    SetupText();
    lastText = textTarget->Text;
    lastSize = targetRect->ActualSize();

    float low = minSize;
    float high = maxSize;
    // Between 16 and 42 the first try is 29; if it fits, 35.5 follows, otherwise 22.5. Twelve
    // steps narrow the range to under 0.01.
    for (int step = 0; step < maxIterations; ++step) {
        textTarget->FontSize = (low + high) / 2;
        (Fits() ? low : high) = textTarget->FontSize;
    }
    // The last try may have been too large, so the size returns to the largest that fitted, or to
    // minSize if none did.
    textTarget->FontSize = low;
}

bool AutoTextFit::Fits() const {
    constexpr float Tolerance = 0.5f;
    const Vec2 wanted = textTarget->PreferredSize(lastSize.X);
    return wanted.X <= lastSize.X + Tolerance && wanted.Y <= lastSize.Y + Tolerance;
}

} // namespace Tavelorin::DadaradAdid
