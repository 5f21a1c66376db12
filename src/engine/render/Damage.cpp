#include "engine/render/Damage.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Tavelorin {
namespace {

/// A part costs a clear, a look for its cover and a few draw calls whatever its size, about what drawing this many more
/// pixels costs under a software rasteriser: two parts are joined when that adds fewer pixels than it saves.
constexpr float PartCost = 48 * 48;
/// How far ahead a quad is looked for where the two frames part ways.
constexpr std::size_t LookAhead = 48;
/// Past this, parts are joined ever more freely, so that a frame full of changes is drawn in a few large parts.
constexpr std::size_t MostParts = 64;

/// What one quad draws.
struct QuadView {
    const DrawList::Corner* Corners;
    const DrawList::Batch* Batch;

    bool operator==(const QuadView& other) const {
        return Batch->Source == other.Batch->Source && Batch->Clip == other.Batch->Clip &&
               !std::memcmp(Corners, other.Corners, 4 * sizeof(DrawList::Corner));
    }
};

std::vector<QuadView> Quads(const DrawList& list) {
    std::vector<QuadView> quads;
    quads.reserve(list.Corners.size() / 4);
    for (std::size_t batch = 0; batch < list.Batches.size(); ++batch) {
        const std::size_t end =
            batch + 1 < list.Batches.size() ? list.Batches[batch + 1].FirstCorner : list.Corners.size();
        for (std::size_t corner = list.Batches[batch].FirstCorner; corner + 4 <= end; corner += 4)
            quads.push_back({&list.Corners[corner], &list.Batches[batch]});
    }
    return quads;
}

float Area(Box box) { return box.IsEmpty() ? 0 : box.Width() * box.Height(); }

Box Union(Box a, Box b) { return {Min(a.Min, b.Min), Max(a.Max, b.Max)}; }

/// Outwards to whole pixels, within the screen.
Box Pixels(Box box, Vec2 screen) {
    const Box whole{{std::floor(box.Min.X), std::floor(box.Min.Y)}, {std::ceil(box.Max.X), std::ceil(box.Max.Y)}};
    return whole.Intersection({{0, 0}, screen});
}

Box Reach(const QuadView& quad) {
    Box box{quad.Corners[0].Position, quad.Corners[0].Position};
    for (int corner = 1; corner < 4; ++corner) box = box.Including(quad.Corners[corner].Position);
    return box.Intersection(ScissorOf(quad.Batch->Clip));
}

/// Adds a part, joined with every part that it overlaps, so that no two overlap.
void Add(std::vector<Box>& parts, Box part) {
    for (auto overlapping = parts.begin(); overlapping != parts.end();) {
        if (overlapping->Intersection(part).IsEmpty()) {
            ++overlapping;
            continue;
        }
        part = Union(part, *overlapping);
        parts.erase(overlapping);
        overlapping = parts.begin();
    }
    parts.push_back(part);
}

float Waste(Box a, Box b) { return Area(Union(a, b)) - Area(a) - Area(b); }

/// Joins every two parts that cost less together than apart, given what a part costs.
void JoinNear(std::vector<Box>& parts, float partCost) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < parts.size() && !joined; ++a)
            for (std::size_t b = a + 1; b < parts.size() && !joined; ++b)
                if (Waste(parts[a], parts[b]) < partCost) {
                    const Box together = Union(parts[a], parts[b]);
                    parts.erase(parts.begin() + std::ptrdiff_t(b));
                    parts.erase(parts.begin() + std::ptrdiff_t(a));
                    Add(parts, together);
                    joined = true;
                }
    }
}

/// Small changes far apart stay apart, so that the pixels drawn follow those that changed.
void Join(std::vector<Box>& parts) {
    float partCost = PartCost;
    JoinNear(parts, partCost);
    while (parts.size() > MostParts) JoinNear(parts, partCost *= 4);
}

} // namespace

Box ScissorOf(Box clip) {
    return {{RoundToInt(clip.Min.X), RoundToInt(clip.Min.Y)}, {RoundToInt(clip.Max.X), RoundToInt(clip.Max.Y)}};
}

Box BatchBounds(const DrawList& list, std::size_t batch) {
    const std::size_t end = batch + 1 < list.Batches.size() ? list.Batches[batch + 1].FirstCorner : list.Corners.size();
    Box box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (std::size_t corner = list.Batches[batch].FirstCorner; corner < end; ++corner)
        box = box.Including(list.Corners[corner].Position);
    return box.Intersection(ScissorOf(list.Batches[batch].Clip));
}

std::optional<Cover> LastCover(const DrawList& list, Box part) {
    const auto isCover = [&](std::size_t corner, const DrawList::Batch& batch) {
        const DrawList::Corner* corners = &list.Corners[corner];
        Box box{corners[0].Position, corners[0].Position};
        for (int other = 1; other < 4; ++other) box = box.Including(corners[other].Position);
        for (int other = 0; other < 4; ++other) {
            const DrawList::Corner& at = corners[other];
            const bool onCorner = (at.Position.X == box.Min.X || at.Position.X == box.Max.X) &&
                                  (at.Position.Y == box.Min.Y || at.Position.Y == box.Max.Y);
            if (!onCorner || at.Sharpness != DrawList::PlainColor || at.Tint.A != 255 || at.Tint != corners[0].Tint)
                return false;
        }
        // The quad is drawn as two triangles that meet on the line from its first corner to its third.
        const auto opposite = [](Vec2 a, Vec2 b) { return a.X != b.X && a.Y != b.Y; };
        const Vec2 first = corners[0].Position, second = corners[1].Position, third = corners[2].Position;
        const bool fills =
            opposite(first, third) && opposite(second, corners[3].Position) && second != first && second != third;
        return fills && box.Intersection(part) == part && ScissorOf(batch.Clip).Intersection(part) == part;
    };
    for (std::size_t batch = list.Batches.size(); batch-- > 0;) {
        const std::size_t end =
            batch + 1 < list.Batches.size() ? list.Batches[batch + 1].FirstCorner : list.Corners.size();
        for (std::size_t corner = end; corner >= std::size_t(list.Batches[batch].FirstCorner) + 4;) {
            corner -= 4;
            if (isCover(corner, list.Batches[batch])) return Cover{int(corner), list.Corners[corner].Tint};
        }
    }
    return std::nullopt;
}

Change ChangeBetween(const DrawList& before, const DrawList& now) {
    if (before == now) return Change::None;
    if (before.Corners.empty()) return Change::Other;
    std::vector<QuadView> old = Quads(before), fresh = Quads(now);
    const auto isAmbient = [](const QuadView& quad) { return quad.Batch->Ambient; };
    std::erase_if(old, isAmbient);
    std::erase_if(fresh, isAmbient);
    return old == fresh ? Change::Ambient : Change::Other;
}

std::vector<Box> Damage(const DrawList& before, const DrawList& now, Vec2 screen) {
    if (before.Corners.empty()) return {Pixels({{0, 0}, screen}, screen)};
    const std::vector<QuadView> old = Quads(before), fresh = Quads(now);

    // What stays at the start and at the end lines up.
    std::size_t first = 0, last = 0;
    while (first < old.size() && first < fresh.size() && old[first] == fresh[first]) ++first;
    while (last < old.size() - first && last < fresh.size() - first &&
           old[old.size() - 1 - last] == fresh[fresh.size() - 1 - last])
        ++last;
    const std::size_t oldEnd = old.size() - last, freshEnd = fresh.size() - last;

    std::vector<Box> parts;
    const auto damage = [&](const QuadView& quad) {
        if (const Box part = Pixels(Reach(quad), screen); !part.IsEmpty()) Add(parts, part);
    };
    // In between, quads pair up in order. Where two differ, the next few of each frame are searched for the other, so
    // that a quad that comes or goes, such as a petal, damages itself alone and not all that is drawn after it. Equal
    // quads paired in order cover each pixel in the same order, so only the quads left unpaired can change a pixel.
    std::size_t inOld = first, inFresh = first;
    while (inOld < oldEnd && inFresh < freshEnd) {
        if (old[inOld] == fresh[inFresh]) {
            ++inOld, ++inFresh;
            continue;
        }
        std::size_t gone = 0, come = 0;
        for (std::size_t ahead = 1; ahead <= LookAhead && !gone && !come; ++ahead)
            if (inOld + ahead < oldEnd && old[inOld + ahead] == fresh[inFresh])
                gone = ahead;
            else if (inFresh + ahead < freshEnd && fresh[inFresh + ahead] == old[inOld])
                come = ahead;
        if (!gone && !come) gone = come = 1;
        for (; gone > 0; --gone) damage(old[inOld++]);
        for (; come > 0; --come) damage(fresh[inFresh++]);
    }
    for (; inOld < oldEnd; ++inOld) damage(old[inOld]);
    for (; inFresh < freshEnd; ++inFresh) damage(fresh[inFresh]);
    Join(parts);
    return parts;
}

} // namespace Tavelorin
