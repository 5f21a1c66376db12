/*
 * Edits one line of text by keyboard and pointer, and shows it through a label. The text is kept
 * encoded and is decoded for each edit, while `caret` counts decoded characters. Typing, keys and
 * pointer moves end in `Edit`, which clamps the caret, stores the text and raises `Changed`. Focus
 * is not stored here: it is derived from the selection in `Interaction`. `OnLateUpdate` refreshes
 * the label and then places the caret from its glyphs.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Interaction.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin {
namespace {

constexpr float CaretWidth = 2.5f;
constexpr float BlinkPeriod = 1.1f;
constexpr char32_t Mask = U'•';

bool IsAsciiDigit(char32_t character) { return character >= '0' && character <= '9'; }

} // namespace

InputField* InputField::Focused() {
    const SceneObject* selected = Interaction::Selected();
    InputField* field = selected ? selected->Get<InputField>() : nullptr;
    // A selected field that is disabled or not interactable does not count as focused, so keys
    // stop reaching it although the selection stands.
    return field && field->IsActiveAndEnabled() && field->IsInteractable() ? field : nullptr;
}

bool InputField::IsFocused() const { return Focused() == this; }

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Interaction::Select(&Object());
    caret = static_cast<int>(Decode(text).size());
    blinkStart = Time::UnscaledNow();
}

void InputField::ReleaseFocus() {
    if (Interaction::Selected() == &Object()) Interaction::Select(nullptr);
}

void InputField::SetTextSilently(std::string_view value) {
    if (value == text) return;
    // Typing `a` after "12" puts the caret at 3; a handler that sets "12" again moves it by 2 - 3,
    // back to 2. The caret is at most `before`, so the result cannot pass the new end and only
    // needs a lower bound.
    const int before = static_cast<int>(Decode(text).size());
    text = CharacterLimit > 0 ? Truncate(value, CharacterLimit) : std::string(value);
    // What follows the caret is taken to be unchanged: right for a handler that filters what was just typed.
    caret = std::max(0, caret + static_cast<int>(Decode(text).size()) - before);
    Show();
}

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextSilently(value);
    // Compared after the limit has been applied: with a limit of 3, setting "abcd" over "abc"
    // changes nothing and raises nothing.
    if (text != before) Changed.Raise(std::string(text));
}

bool InputField::Accepts(char32_t character, const std::u32string& before, int at) const {
    if (IsControl(character)) return false;
    // A minus is taken only at the start, and nothing goes in front of one that is already there.
    if (Kind == Content::WholeNumber)
        return at == 0 ? !before.starts_with('-') && (IsAsciiDigit(character) || character == '-')
                       : IsAsciiDigit(character);
    if (Kind != Content::Email) return true;
    if (character == '@') return before.find('@') == before.npos;
    return character < 0x80 &&
           (IsLetterOrDigit(character) || Contains("!#$%&'*+-/=?^_`{|}~.", std::string(1, char(character))));
}

void InputField::Type(std::string_view typed) {
    std::u32string characters = Decode(text);
    int at = caret;
    for (const char32_t character : Decode(typed)) {
        // Refused characters are skipped and the rest still goes in, so "1a2" typed at once into
        // an empty whole number gives "12". Each test sees the characters inserted so far, which
        // also stops a second `@` within one input.
        if (!Accepts(character, characters, at)) continue;
        if (CharacterLimit > 0 && Length(Encode(characters + character)) > CharacterLimit) break;
        characters.insert(at++, 1, character);
    }
    Edit(characters, at);
}

void InputField::Press(Key key) {
    std::u32string characters = Decode(text);
    const int length = static_cast<int>(characters.size());
    switch (key) {
        case Key::Left: return Edit(characters, caret - 1);
        case Key::Right: return Edit(characters, caret + 1);
        case Key::Home: return Edit(characters, 0);
        case Key::End: return Edit(characters, length);
        // Without the check, a caret at 0 would ask `erase` for position -1, which throws. `Edit`
        // brings the caret back to 0.
        case Key::Backspace: return Edit(caret > 0 ? characters.erase(caret - 1, 1) : characters, caret - 1);
        // At the end of the text, `erase` gets a position equal to the size, which is valid and
        // removes nothing.
        case Key::Delete: return Edit(characters.erase(caret, 1), caret);
        case Key::Escape: return ReleaseFocus();
        case Key::Enter: ReleaseFocus(); return Submitted.Raise(std::string(text));
        default: return;
    }
}

void InputField::Edit(const std::u32string& characters, int newCaret) {
    caret = Clamp(newCaret, 0, static_cast<int>(characters.size()));
    blinkStart = Time::UnscaledNow();
    const std::string edited = Encode(characters);
    // An unchanged text ends here, so moving the caret raises no event.
    if (std::exchange(text, edited) == edited) return;
    Show();
    Changed.Raise(edited);
}

void InputField::OnPointerDown(PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    MoveCaretTo(pointer.Position);
}

void InputField::OnDrag(PointerEvent& pointer) { MoveCaretTo(pointer.Position); }

void InputField::MoveCaretTo(Vec2 screenPoint) {
    if (!TextLabel) return;
    // The label must hold the current text before its glyphs are measured.
    Show();
    const SceneObject& line = TextLabel->Object();
    const float x = line.ToLocal(screenPoint).X - line.Bounds().Min.X;
    // Counting the glyphs whose middle is left of the pointer gives the caret's index: with three
    // glyphs 10 wide and the pointer at 17, the middles 5 and 15 count, so the caret goes to 2.
    const auto isLeftOfPointer = [x](const PlacedGlyph& glyph) { return glyph.Pen.X + glyph.Advance / 2 < x; };
    Edit(Decode(text), static_cast<int>(std::ranges::count_if(TextLabel->Arranged().Glyphs, isLeftOfPointer)));
}

void InputField::Show() {
    if (Placeholder) Placeholder->SetEnabled(text.empty());
    if (!TextLabel) return;
    // The caret indexes the label's glyphs, so there has to be one for each character; tags or an
    // ellipsis would break that match. The mask below also puts one dot for each character.
    TextLabel->RichText = TextLabel->Wrap = false;
    TextLabel->Overflow = TextOverflow::Spill;
    TextLabel->Text = Kind == Content::Masked ? Encode(std::u32string(Decode(text).size(), Mask)) : text;
}

void InputField::ShowCaret() {
    SceneObject& line = TextLabel->Object();
    const bool focused = IsFocused();
    if (!focused && !caretGraphic) return;
    if (!caretGraphic) {
        caretGraphic = AddImage(line, "Caret");
        caretGraphic->TakesHits = false;
    }

    const TextLayout& layout = TextLabel->Arranged();
    const std::vector<PlacedGlyph>& glyphs = layout.Glyphs;
    // Unlike the layout's width, this counts blanks at the end.
    const float end = glyphs.empty()
                          ? Lerp(TextLabel->Margin.Left, line.Width() - TextLabel->Margin.Right, TextLabel->Alignment.X)
                          : glyphs.back().Pen.X + glyphs.back().Advance;
    const float x = caret < std::ssize(glyphs) ? glyphs[caret].Pen.X : end;

    // The line slides just far enough to keep the caret in view.
    const float room = line.Width() - CaretWidth;
    const bool slides = focused && end > room;
    // The clamp keeps the caret between 0 and `room`; the `max` pulls the line back when deleting
    // would leave a gap at its end. With room 200 and end 300, a caret at 300 moves the line to
    // -100. It stays there for a caret at 150, and a caret at 50 moves it to -50.
    line.Position.X = slides ? Clamp(std::max(line.Position.X, room - end), -x, room - x) : 0;

    caretGraphic->Tint = TextLabel->Tint;
    caretGraphic->Object().Place(Align::Left, {x, 0}, {CaretWidth, layout.FontSize * 1.1f});
    // The caret shows in the first half of each period. Edits and caret moves restart the period,
    // so it stays visible while they go on.
    caretGraphic->SetEnabled(focused && Repeat(Time::UnscaledNow() - blinkStart, BlinkPeriod) < BlinkPeriod / 2);
}

void InputField::OnLateUpdate() {
    Control::OnLateUpdate();
    Show();
    if (TextLabel) ShowCaret();
}

void InputField::OnDisable() {
    Control::OnDisable();
    ReleaseFocus();
}

} // namespace Tavelorin
