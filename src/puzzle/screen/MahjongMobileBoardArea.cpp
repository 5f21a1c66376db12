/*
 * Gives the target one of two fixed anchor boxes, chosen by aspect ratio, and does so again only
 * when the ratio changes.
 */
#include "puzzle/screen/MahjongMobileBoardArea.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float WideAspect = 1.7f;
constexpr Box WideAnchors{{0.03f, 0.1f}, {0.97f, 0.88f}};
constexpr Box NarrowAnchors{{0.04f, 0.1f}, {0.96f, 0.86f}};

float Aspect() { return Screen::Width() / Screen::Height(); }

} // namespace

void MahjongMobileBoardArea::OnUpdate() {
    if (!NearlyEqual(Aspect(), lastAspect)) Apply();
}

void MahjongMobileBoardArea::Apply() {
    if (!target) target = Object();
    lastAspect = Aspect();
    // A ratio of 16:9, about 1.78, takes the wide box; 4:3, about 1.33, the narrow one.
    const Box& anchors = lastAspect >= WideAspect ? WideAnchors : NarrowAnchors;
    target->Stretch(anchors.Min, anchors.Max);
}

} // namespace Tavelorin::DadaradAdid
