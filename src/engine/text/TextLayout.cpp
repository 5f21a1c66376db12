/*
 * Turns a string into glyphs placed in a rectangle. `LayOutText` parses the text into cells,
 * chooses a font size, breaks the cells into lines at that size, drops or shortens what may not
 * spill, and sets the rest from the top down. Widths stay in multiples of the font size until they
 * meet the rectangle, so cells measured once serve each size tried. Lines are views into one cell
 * vector, which has to stay unchanged until the last glyph is set.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>

namespace Tavelorin {
namespace {

// One set of line metrics for every face, in ems, so that changing a label's font never moves its lines.
constexpr float Ascent = 0.905f;
constexpr float Descent = 0.212f;
constexpr float LineGap = 0.033f;
/// Text may miss its rectangle by this much and still count as fitting.
constexpr float Tolerance = 0.05f;

/// A character with its glyph, and its advance in multiples of the font size.
struct Cell : StyledCharacter {
    const Glyph* Shape = nullptr;
    float Advance = 0;

    bool IsBlank() const { return Code == ' ' || Code == '\t'; }
};

struct Line {
    std::span<const Cell> Cells;
    /// The largest character's scale.
    float Scale = 1;
};

/// A text broken into lines at one font size. Lengths are multiples of that size.
struct Paragraphs {
    std::vector<Line> Lines;
    Vec2 Size;
    // Set when a line had to end inside a word. Auto-size rejects such a size even if the text
    // fits.
    bool BreaksWord = false;
};

Cell CellOf(const StyledCharacter& character, const TextStyle& style) {
    const Font& font = style.Typeface ? *style.Typeface : *Fonts::Sans();
    // A control character borrows the space's glyph but keeps its own `Code`, so `BreakLines`
    // still finds '\n'.
    const Glyph& glyph = font.GlyphOf(IsControl(character.Code) ? ' ' : character.Code);
    const float extra = style.CharacterSpacing / 100 + (character.Bold ? 2 * BoldWeight : 0);
    return {character, &glyph, (glyph.Advance + extra) * character.Scale};
}

/// Blanks at the end of a line take no room.
float WidthOf(std::span<const Cell> cells) {
    float width = 0, inked = 0;
    for (const Cell& cell : cells) {
        width += cell.Advance;
        if (!cell.IsBlank()) inked = width;
    }
    return inked;
}

float HeightOf(std::span<const Line> lines, const TextStyle& style) {
    const float gap = LineGap + style.LineSpacing / 100;
    // Starting at minus one gap leaves gaps only between lines: without extra spacing, two lines
    // of scale 1 give 2 * 1.117 + 0.033 = 2.267.
    float height = lines.empty() ? 0 : -gap;
    for (const Line& line : lines) height += (Ascent + Descent) * line.Scale + gap;
    return height;
}

Paragraphs BreakLines(std::span<const Cell> cells, const TextStyle& style, float maxWidth) {
    Paragraphs result;
    while (!cells.empty()) {
        std::size_t length = 0, lastBreak = 0;
        for (float width = 0; length < cells.size() && cells[length].Code != '\n'; ++length) {
            const Cell& cell = cells[length];
            width += cell.Advance;
            // A blank does not wrap; it hangs past the edge, where `WidthOf` ignores it. `length >
            // 0` leaves at least one cell on a wrapped line, so the outer loop advances even when
            // one character is too wide.
            if (style.Wrap && width > maxWidth && length > 0 && !cell.IsBlank()) {
                result.BreaksWord |= lastBreak == 0;
                // `lastBreak` counts the cells up to and including the last blank or hyphen. With
                // cells of 1 em and room for 4, "ab cd" overflows at the `d` and is cut back to 3
                // cells, so "cd" moves down whole.
                if (lastBreak > 0) length = lastBreak;
                break;
            }
            // A hyphen after a blank or at the start of a line is no break point, which keeps "-5"
            // together.
            if (cell.IsBlank() || (cell.Code == '-' && length > 0 && !cells[length - 1].IsBlank()))
                lastBreak = length + 1;
        }

        // An empty line has no cells and takes its height from the '\n' that ends it.
        Line line{cells.first(length), cells[0].Scale};
        for (const Cell& cell : line.Cells) line.Scale = std::max(line.Scale, cell.Scale);
        result.Size.X = std::max(result.Size.X, WidthOf(line.Cells));
        result.Lines.push_back(line);
        // The newline is skipped and belongs to no line: "a\n\nb" gives three lines, but "a\n"
        // only one.
        cells = cells.subspan(length + (length < cells.size() && cells[length].Code == '\n'));
    }
    result.Size.Y = HeightOf(result.Lines, style);
    return result;
}

bool Fits(Vec2 size, Vec2 room) { return size.X <= room.X + Tolerance && size.Y <= room.Y + Tolerance; }

Paragraphs BreakLinesAt(std::span<const Cell> cells, const TextStyle& style, Vec2 room, float fontSize) {
    return BreakLines(cells, style, (room.X + Tolerance) / fontSize);
}

float ChooseFontSize(std::span<const Cell> cells, const TextStyle& style, Vec2 room) {
    if (!style.AutoSize) return style.FontSize;
    const auto fitsAt = [&](float size) {
        const Paragraphs text = BreakLinesAt(cells, style, room, size);
        return !text.BreaksWord && Fits(text.Size * size, room);
    };
    float low = std::min(style.MinFontSize, style.MaxFontSize), high = style.MaxFontSize;
    if (fitsAt(high)) return high;
    // Eight halvings narrow a range of 18 to 72 down to about 0.2. `low` is either a size that
    // passed or the lower bound, which is returned untested when no size passed.
    for (int step = 0; step < 8; ++step) {
        const float middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

/// Shortens a line to `maxWidth`, and ends it with an ellipsis.
std::vector<Cell> Shorten(std::span<const Cell> line, const TextStyle& style, float maxWidth) {
    StyledCharacter dots = line.empty() ? Cell() : line.back();
    dots.Code = U'…';
    const Cell ending = CellOf(dots, style);

    std::vector<Cell> kept;
    // The ellipsis is paid for first: at 1 em each and room for 5, four characters stay. It is
    // added even where it alone is too wide.
    float width = ending.Advance;
    for (const Cell& cell : line) {
        if ((width += cell.Advance) > maxWidth) break;
        kept.push_back(cell);
    }
    while (!kept.empty() && kept.back().IsBlank()) kept.pop_back();
    kept.push_back(ending);
    return kept;
}

void SetLine(TextLayout& layout, std::span<const Cell> cells, Vec2 pen) {
    for (const Cell& cell : cells) {
        const float size = layout.FontSize * cell.Scale;
        const float advance = layout.FontSize * cell.Advance;
        layout.Glyphs.push_back({cell.Shape, pen, advance, size, cell.Bold, cell.Tint});
        if (cell.Mark)
            layout.Marks.push_back({{pen - Vec2(0, Descent * size), pen + Vec2(advance, Ascent * size)}, *cell.Mark});
        pen.X += advance;
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 rectangleSize) {
    std::vector<Cell> cells;
    for (const StyledCharacter& character : ParseText(text, style)) cells.push_back(CellOf(character, style));

    const Box area = Box{{}, rectangleSize}.Inset(style.Margin);
    const Vec2 room = area.Size();
    TextLayout layout;
    const float size = layout.FontSize = std::max(ChooseFontSize(cells, style, room), 0.1f);
    const Paragraphs paragraphs = BreakLinesAt(cells, style, room, size);
    layout.Size = paragraphs.Size * size;
    layout.Overflows = !Fits(layout.Size, room);

    // The first line always shows, however low the rectangle is.
    const bool cuts = style.Overflow != TextOverflow::Spill;
    std::span<const Line> lines = paragraphs.Lines;
    while (cuts && lines.size() > 1 && HeightOf(lines, style) * size > room.Y + Tolerance)
        lines = lines.first(lines.size() - 1);

    // Y counts upwards, and an alignment of 1 is the top. In a room 100 high, centred text of 40
    // starts 30 below the top; text taller than the room makes the difference negative and spills
    // equally above and below.
    float top = area.Max.Y - (room.Y - HeightOf(lines, style) * size) * (1 - style.Alignment.Y);
    for (const Line& line : lines) {
        const bool endsEarly = &line == &lines.back() && lines.size() < paragraphs.Lines.size();
        const bool isCut = cuts && (endsEarly || WidthOf(line.Cells) * size > room.X + Tolerance);
        const std::vector<Cell> shortened = isCut ? Shorten(line.Cells, style, room.X / size) : std::vector<Cell>();
        const std::span<const Cell> shown = isCut ? shortened : line.Cells;

        const float left = area.Min.X + (room.X - WidthOf(shown) * size) * style.Alignment.X;
        SetLine(layout, shown, {left, top - Ascent * line.Scale * size});
        // This step has to match the one in `HeightOf`, or the block would no longer sit where
        // `top` was computed for.
        top -= ((Ascent + Descent) * line.Scale + LineGap + style.LineSpacing / 100) * size;
    }
    return layout;
}

} // namespace Tavelorin
