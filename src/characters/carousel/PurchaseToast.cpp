/*
 * Shows one reusable message that waits, fades and then deactivates itself. The first Show builds
 * the object and keeps it in the static instance; later calls change its text and restart Linger.
 */
#include "characters/carousel/PurchaseToast.h"

#include "characters/carousel/CharacterCardTexts.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

PurchaseToast& Build(SceneObject& canvas) {
    SceneObject& toast = AddImage(canvas, "BattleCharacterPurchaseToast", Color{0.08f, 0.07f, 0.06f, 0.92f}).Object();
    toast.Place(Align::Bottom, {0, 96}, {620, 92});
    // Taps pass through the message to whatever lies beneath it.
    toast.Add<CanvasGroup>().BlocksHits = false;
    Label& text = AddLabel(toast, "Text", "", 30);
    text.Object().Stretch(Edges::Symmetric(24, 10));
    CharacterCardTexts::ApplyNameStyle(text);
    return toast.Add<PurchaseToast>();
}

} // namespace

void PurchaseToast::Show(const SceneObject& origin, std::string message, float seconds, float fadeSeconds) {
    Canvas* canvas = Canvas::RootOf(origin);
    if (!canvas) canvas = Canvas::OfScene();
    if (!canvas) return;
    if (!instance) instance = Build(canvas->Object());

    LabelOf(*instance).Text = std::move(message);
    // Linger ends by deactivating the object, so it has to be active again before a new routine
    // starts.
    instance->Object().SetActive(true);
    instance->Object().BringToFront();
    // An earlier Linger left running would fade and hide the new message on the old message's
    // schedule.
    instance->StopAllRoutines();
    instance->StartRoutine(instance->Linger(seconds, fadeSeconds));
}

Routine PurchaseToast::Linger(float seconds, float fadeSeconds) {
    const Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
    // Undoes the fade of an earlier message, which may have been stopped halfway.
    group->Alpha = 1;
    co_await RealSeconds(seconds);
    for (auto fade = Tween::Unscaled(fadeSeconds); fade.Advance(); co_await NextFrame())
        group->Alpha = 1 - fade.Progress();
    Object().SetActive(false);
}

} // namespace Tavelorin::DadaradAdid
