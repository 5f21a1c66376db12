/*
 * Computes where the cards, round texts and HP bars go, without touching a scene object.
 * LayOutCards comes first: it hangs the cards over the boards or, lacking a canvas or a board,
 * flanks the top centre, and it records the measures that LayOutRoundTexts needs. Many sizes are a
 * share of the canvas or board, clamped between limits that differ for compact and regular
 * screens.
 */
#include "duel/screen/HudLayout.h"

namespace Tavelorin::DadaradAdid {
namespace {

/// Wider than this, a card leaves the outer part of its board's width free.
constexpr float WideAspect = 1.75f;
/// Texts grow with the canvas from this width on, up to their magnification.
constexpr float UnzoomedWidth = 960;
/// Per unit of zoom. Enlarged round texts would otherwise reach down to the fighters' heads.
constexpr float RoundTextsRise = 180;
// Not multiplied by the zoom, unlike the font sizes it bounds, so an enlarged text may still
// shrink this far.
constexpr float SmallestCardFont = 8;
// Kept free on each side of a window, hence counted twice in WindowZoom.
constexpr float WindowMargin = 24;

/// Picks a measure for the class of screen.
struct ByScreen {
    bool Compact;

    float operator()(float compact, float regular) const { return Compact ? compact : regular; }
};

// Stacks three lines around anchorHeight, a share of the parent's height: the stats sit on it, the
// name nameOffset above and the rank as far below. The zoom scales offsets, heights and fonts but
// not the width, so an enlarged text has relatively less room and may have to shrink.
void PlaceCardTexts(CardsLayout& layout, const HudFrame& frame, float anchorHeight, float width, float nameOffset) {
    const ByScreen by{frame.IsCompact()};
    const float zoom = frame.TextZoom();
    const auto line = [&](float y, float height, float fontSize) {
        return TextPlacement{{{0.5f, anchorHeight}, Align::Centre, {0, y * zoom}, {width, height * zoom}},
                             fontSize * zoom,
                             SmallestCardFont};
    };
    layout.Name = line(nameOffset, by(26, 30), by(18, 21));
    layout.Stats = line(0, by(24, 28), by(15, 18));
    layout.Rank = line(-nameOffset, by(24, 28), by(15, 18));
}

CardsLayout BoardAnchoredCards(const HudFrame& frame, float top, Box player, Box opponent) {
    const ByScreen by{frame.IsCompact()};
    const bool wide = std::max(frame.Size.X, 1.f) / std::max(frame.Size.Y, 1.f) > WideAspect;
    const auto cardWidth = [&](Box board) {
        const float width = std::max(board.Width(), 1.f);
        return Clamp((wide ? 0.72f : 0.96f) * width, by(230, 280), width);
    };
    const PerSide<float> width{cardWidth(player), cardWidth(opponent)};
    const float narrower = std::min(width.Player, width.Opponent);
    // The band reaches from the top down to the lower of the two boards' upper edges, with a
    // minimum for boards that leave too little room.
    const float band = std::max(by(118, 142), top - std::min(player.Max.Y, opponent.Max.Y));
    // Aims at 74% of the band, limited by the band and the narrower card. On a wide regular screen
    // with a band of 200 and cards of 400, the limits are 90 and 168, and the portrait gets 148.
    const float portrait = Clamp(band * 0.74f, Clamp(band * 0.42f, by(72, 90), by(120, 150)),
                                 std::min(band * 0.9f, (wide ? 0.42f : 0.36f) * narrower));
    const float artDrop = Clamp(band * 0.2f, 20, 52);

    CardsLayout layout;
    // The pivots are top left, so 1.2 widths back from the inner edge leaves a fifth of a width
    // free there. With a width of 300 and a player's board ending at x -12, the card spans -372 to
    // -72. The opponent's card mirrors this.
    layout.Card = {
        {Align::Centre, Align::TopLeft, {player.Max.X - 1.2f * width.Player, top}, {width.Player, band}},
        {Align::Centre, Align::TopLeft, {opponent.Min.X + 0.2f * width.Opponent, top}, {width.Opponent, band}}};
    // Fighters stand around the inner bottom corner of their card, shifted by 0.42 portraits
    // towards the middle and lowered by artDrop.
    layout.Art = {{Align::BottomRight, Align::Bottom, {0.42f * portrait, -artDrop}, Vec2::All(portrait)},
                  {Align::BottomLeft, Align::Bottom, {-0.42f * portrait, -artDrop}, Vec2::All(portrait)}};
    PlaceCardTexts(layout, frame, 0.66f, Clamp(0.72f * narrower, by(170, 220), narrower - 22),
                   Clamp(band * 0.15f, by(20, 24), by(28, 34)));
    // Measured between the left edges of the two cards, as both positions refer to a top-left
    // pivot.
    layout.FighterGap = std::abs(layout.Card.Opponent.Position.X - layout.Card.Player.Position.X);
    layout.RootTop = top;
    layout.PortraitSize = portrait;
    return layout;
}

CardsLayout TopCentredCards(const HudFrame& frame) {
    const ByScreen by{frame.IsCompact()};
    const bool narrow = frame.IsNarrow();
    const float free = ResolveFreeHeightAboveBoards(frame);
    const float artLimit = Clamp(frame.Size.X * (narrow ? 0.22f : 0.13f), by(112, 132), by(170, 210));
    // On a regular canvas 1200 wide with 200 free, artLimit is 156 and the portrait 116. The gap
    // would be 110.2 and is raised to its minimum of 112.
    const float portrait = Clamp(free * 0.58f, by(88, 110), artLimit);
    const float gap = Clamp(portrait * 0.95f, by(92, 112), by(150, 178));
    const float top = -Clamp(free * 0.08f, by(10, 14), by(24, 32));
    const float width = Clamp(frame.Size.X * (narrow ? 0.32f : 0.22f), narrow ? 150 : 220, by(320, 420));
    const Vec2 size(width + by(18, 24) + portrait / 2, std::max(portrait + 18, by(132, 158)));

    CardsLayout layout;
    // The pivots are the inner top corners, so each card starts half a gap from the centre and
    // grows outwards.
    layout.Card = {{Align::Top, Align::TopRight, {-gap / 2, top}, size},
                   {Align::Top, Align::TopLeft, {gap / 2, top}, size}};
    layout.Art = {{Align::TopRight, Align::Top, {0.22f * portrait, -by(8, 12)}, Vec2::All(portrait)},
                  {Align::TopLeft, Align::Top, {-0.22f * portrait, -by(8, 12)}, Vec2::All(portrait)}};
    PlaceCardTexts(layout, frame, 0.62f, std::max(width - 28, 120.f), by(22, 26));
    layout.FighterGap = gap;
    layout.RootTop = top;
    layout.PortraitSize = portrait;
    return layout;
}

} // namespace

// With a magnification of 2, a regular canvas 1440 wide gives 1.5 and one from 1920 on gives 2.
float HudFrame::TextZoom() const { return IsCompact() ? 1 : Clamp(Size.X / UnzoomedWidth, 1, Magnification); }

// May fall below 1: a window 952 wide needs 1000 with its margins, so a canvas of 800 shrinks it
// to 0.8.
float HudFrame::WindowZoom(float width) const { return std::min(Magnification, Size.X / (width + 2 * WindowMargin)); }

float ResolveFreeHeightAboveBoards(const HudFrame& frame) {
    const auto& [player, opponent] = frame.Boards;
    if (!frame.Canvas || !(player || opponent)) return Clamp(frame.Size.Y * 0.26f, 150, 260);
    const Box first = player ? *player : *opponent;
    // The lower upper edge counts. If just one board is known, it stands for both.
    const float top = std::min(first.Max.Y, opponent.value_or(first).Max.Y);
    // Relies on the canvas's origin lying at its centre, where half the height is the top edge.
    return Clamp(frame.Canvas->Height() / 2 - top, 150, std::max(frame.Size.Y * 0.34f, 170.f));
}

CardsLayout LayOutCards(const HudFrame& frame) {
    if (frame.Canvas && frame.Boards.Player && frame.Boards.Opponent)
        return BoardAnchoredCards(frame, frame.Canvas->Max.Y, *frame.Boards.Player, *frame.Boards.Opponent);
    return TopCentredCards(frame);
}

RoundTextsLayout LayOutRoundTexts(const HudFrame& frame, const CardsLayout& cards) {
    const ByScreen by{frame.IsCompact()};
    const float width = Clamp(cards.PortraitSize * 1.35f + cards.FighterGap, 174, by(250, 310));
    const float top = cards.RootTop - Clamp(cards.PortraitSize * 0.58f, by(62, 72), by(86, 104));
    const float zoom = frame.TextZoom();
    // The rise can use up the drop from RootTop but not exceed it. At zoom 1.5 it would be 90, yet
    // a portrait of 148 on a regular canvas gives a drop of 85.84, which is then the limit.
    const float rise = std::min((zoom - 1) * RoundTextsRise, cards.RootTop - top);
    // Drops grow with the zoom as the heights do, so enlarged lines keep clear of each other.
    const auto line = [&](float drop, Vec2 size, float fontSize) {
        return TextPlacement{{Align::Top, Align::Top, {0, top + rise - drop * zoom}, size * zoom}, fontSize * zoom};
    };
    return {.Round = line(0, {width, by(24, 28)}, by(18, 22)),
            .Score = line(by(24, 28), {width, by(28, 34)}, by(23, 28)),
            .State = line(by(56, 66), {std::min(frame.Size.X - 32, width + 110), by(24, 28)}, by(16, 19))};
}

Placement LayOutHpBar(const HudFrame& frame, BattleBoardSide side, const HpBarShape& shape) {
    const ByScreen by{frame.IsCompact()};
    const bool isPlayer = side == BattleBoardSide::Player;
    const std::optional<Box>& board = frame.Boards[side];
    // Without a board the bar goes by shares of the canvas from its centre: at 1200 by 800, 36 to
    // the side and 192 down.
    if (!board)
        return {.Position = frame.Size * Vec2(isPlayer ? -0.03f : 0.03f, -0.24f),
                .Size = {by(16, 18), Clamp(frame.Size.Y * 0.32f, 160, by(300, 380))}};

    const float width = shape.verticalBoardHpBarWidth;
    const float inset = shape.boardHpBarInnerInset;
    // The bar lies inside its board, next to the inner edge and centred on its height. A board 400
    // high gives a bar of 288 with the default factor.
    return {.Position = {isPlayer ? board->Max.X - inset : board->Min.X + inset, board->Centre().Y},
            .Size = {by(std::max(width - 2, 12.f), width),
                     Clamp(shape.verticalBoardHpBarHeightFactor * board->Height(), 120, by(300, 420))}};
}

} // namespace Tavelorin::DadaradAdid
