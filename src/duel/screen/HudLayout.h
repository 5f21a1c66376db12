#pragma once

#include "duel/board/BattleBoardSide.h"
#include "engine/core/Geometry.h"

#include <optional>

// Where the pieces of the duel screen go, worked out from the canvas and the two boards alone.

namespace Tavelorin::DadaradAdid {

/// A rectangle's place in its parent.
struct Placement {
    Vec2 Anchor = Align::Centre;
    Vec2 Pivot = Align::Centre;
    Vec2 Position;
    Vec2 Size;
};

struct TextPlacement {
    Placement Place;
    float FontSize = 0;
    /// Above zero, a text too long for its place shrinks as far as this before it is cut short.
    float MinFontSize = 0;
};

/// What the layout knows of the screen, in the canvas's own space.
struct HudFrame {
    Vec2 Size;
    /// None without a canvas.
    std::optional<Box> Canvas;
    PerSide<std::optional<Box>> Boards;
    /// The most that texts and windows may be enlarged by.
    float Magnification = 1;

    bool IsNarrow() const { return Size.X < 640; }
    bool IsCompact() const { return Size.Y < 720 || Size.X < 900; }
    /// As much of the magnification as the width has room for; none on a compact canvas.
    float TextZoom() const;
    /// The magnification, or whatever keeps a window of this width on the canvas.
    float WindowZoom(float width) const;
};

struct CardsLayout {
    PerSide<Placement> Card;
    PerSide<Placement> Art;
    TextPlacement Name, Stats, Rank;

    // What the round texts are placed by.
    float FighterGap = 0;
    float RootTop = 0;
    float PortraitSize = 0;
};

struct RoundTextsLayout {
    TextPlacement Round, Score, State;
};

struct HpBarShape {
    /// From the bar's centre to its board's inner edge.
    float boardHpBarInnerInset = 18;
    float verticalBoardHpBarWidth = 18;
    float verticalBoardHpBarHeightFactor = 0.72f;
};

float ResolveFreeHeightAboveBoards(const HudFrame& frame);
/// Each card hangs over the inner half of its board; unless both boards are known, they flank the top centre.
CardsLayout LayOutCards(const HudFrame& frame);
RoundTextsLayout LayOutRoundTexts(const HudFrame& frame, const CardsLayout& cards);
Placement LayOutHpBar(const HudFrame& frame, BattleBoardSide side, const HpBarShape& shape);

} // namespace Tavelorin::DadaradAdid
