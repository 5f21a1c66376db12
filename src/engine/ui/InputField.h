#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Tavelorin {

enum class Key;

/// One line of editable text, always shown literally. `AddInputField` builds one with its parts.
class InputField : public Control, public DragHandler {
public:
    enum class Content { Any, Masked, Email, WholeNumber };

    Event<std::string> Changed;
    /// Enter was pressed. The focus is released first.
    Event<std::string> Submitted;

    /// Shows the text. Its parent should clip it, since a long line slides sideways to keep the caret in view.
    Ref<Label> TextLabel;
    /// Shown while the text is empty.
    Ref<Label> Placeholder;
    Content Kind = Content::Any;
    /// In 16-bit units; 0 is no limit.
    int CharacterLimit = 0;

    const std::string& Text() const { return text; }
    /// Only the limit applies to text set by code; `Kind` filters what the player types.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);

    bool IsFocused() const;
    void Focus();
    void ReleaseFocus();

    void OnPointerDown(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;

    /// The field that has the focus, and what the keyboard does to it.
    static InputField* Focused();
    void Type(std::string_view typed);
    void Press(Key key);

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t character, const std::u32string& before, int at) const;
    void Edit(const std::u32string& characters, int newCaret);
    void MoveCaretTo(Vec2 screenPoint);
    void Show();
    void ShowCaret();

    std::string text;
    /// In characters from the start.
    int caret = 0;
    float blinkStart = 0;
    Ref<Graphic> caretGraphic;
};

} // namespace Tavelorin
