/*
 * Works out boxes for the setup screen from the container size, the screen's state and the tuning
 * values, without touching any widget. LayoutWindow comes first: it sizes the window and splits
 * its body into two panes, and the sizes of those panes are the input of LayoutLeftPane and
 * LayoutRightPane. Y grows upwards, so headers are placed by subtracting from the top and footers
 * by adding to the bottom. Most measures are a share of the available space held between a least
 * and a greatest value. A place that is never assigned stays None, which is how a view leaves a
 * part out.
 */
#include "entry/setup/SetupLayout.h"

namespace Tavelorin::DadaradAdid::SetupLayout {
namespace {

using std::max;
using std::min;

// Only the ratios to this size are used, so the insets below scale with the window: at 1513 by
// 1024 they are 70, 70, 88 and 74, and at twice that size they double.
constexpr float ProfileWindowSpriteWidth = 1513;
constexpr float ProfileWindowSpriteHeight = 1024;
// The frame painted on the window's sprite, as parts of the window.
constexpr float ProfileWindowInnerLeft = 70 / ProfileWindowSpriteWidth;
constexpr float ProfileWindowInnerRight = 70 / ProfileWindowSpriteWidth;
constexpr float ProfileWindowInnerTop = 88 / ProfileWindowSpriteHeight;
constexpr float ProfileWindowInnerBottom = 74 / ProfileWindowSpriteHeight;

// A tuning range may be given in either order: (420, 260) and (260, 420) both have 260 as their
// lower end.
float Lower(Vec2 range) { return min(range.X, range.Y); }
float Upper(Vec2 range) { return max(range.X, range.Y); }

// Centred across only; `bottom` is the lower edge. Centred(400, 20, 200, 50) spans 300 to 500
// across and 20 to 70 upwards.
Box Centred(float centreX, float bottom, float width, float height) {
    return Box::At(centreX - width / 2, bottom, width, height);
}

/// One of `count` equal cells that fill `row`, `gap` apart.
Box Cell(Box row, int index, int count, float gap) {
    // The gaps lie between cells and not at the ends. Two cells in a row of 460 with a gap of 10
    // are 225 wide, and the second starts 235 from the row's left edge. `count` must not be zero.
    const float width = (row.Width() - gap * (count - 1)) / count;
    return Box::At(row.Min.X + index * (width + gap), row.Min.Y, width, row.Height());
}

Box GetProfileWindowContentRect(Vec2 window) {
    const Vec2 bottomLeft = window * Vec2(ProfileWindowInnerLeft, ProfileWindowInnerBottom);
    const Vec2 topRight = window * Vec2(1 - ProfileWindowInnerRight, 1 - ProfileWindowInnerTop);
    // Keeps at least 100 by 100 by moving the top right corner out, so a tiny window can't give
    // the later steps a negative size.
    return {bottomLeft, Max(topRight, bottomLeft + Vec2::All(100))};
}

/// The measures that differ between the card of a slot and the card of the avatar picker.
struct CardForm {
    // The least side of the picture; the card around it is never smaller than this plus 44.
    float MinPicture;
    // Height kept free under the card for its text.
    float BottomReserve;
    float GapBelow;
    // The lowest that the bottom text line may sit, even if it then comes closer to the card than
    // GapBelow.
    float BottomMargin;
};

// More is reserved here than for the picker because three lines go below the card, 32 + 20 + 20 =
// 72 high, against a single counter of 32.
constexpr CardForm SlotCard{.MinPicture = 150, .BottomReserve = 92, .GapBelow = 4, .BottomMargin = 26};
constexpr CardForm PickerCard{.MinPicture = 140, .BottomReserve = 58, .GapBelow = 12, .BottomMargin = 24};

/// Lays the details pane out as one centred column, filled from the top and from the bottom.
class DetailsColumn {
public:
    DetailsColumn(Vec2 pane, const LayoutTuningSettings& tuning) : pane(pane), tuning(tuning) {}

    // The order matters: the header sets `lastRow`, from which the rows hang, and the footer sets
    // `footerTop`, which some rows must not go below. Account is the credentials form with one
    // more row on top, hence the fallthrough.
    DetailsPane Layout(const SetupState& state, bool hasMessage) {
        LayoutHeader();
        LayoutFooter(state, hasMessage);
        switch (state.view) {
            case SetupView::Account: places.CorvethName = NextRow(width, fieldHeight); [[fallthrough]];
            case SetupView::Login: LayoutCredentials(state); break;
            case SetupView::Gender: LayoutGender(); break;
            case SetupView::Details: LayoutDetails(); break;
            case SetupView::LoadingSlots: break;
            case SetupView::SlotOverview:
            case SetupView::ConfirmDelete: LayoutSlotOverview(state); break;
        }
        return places;
    }

private:
    float Tall(float share, float least, float most) const { return Clamp(share * pane.Y, least, most); }
    float Wide(float share, float least, float most) const { return Clamp(share * pane.X, least, most); }
    Box Row(float bottom, float rowWidth, float height) const { return Centred(pane.X / 2, bottom, rowWidth, height); }

    /// The row under the last one, but not lower than `lowest`.
    Box NextRow(float rowWidth, float height, float lowest = -std::numeric_limits<float>::infinity()) {
        // The row becomes the new `lastRow` even when `lowest` lifted it. With the last row's
        // bottom at 300, a gap of 15 and a height of 60 the bottom is 225; a `lowest` of 240 lifts
        // it to 240, and the row then touches the one above.
        return lastRow = Row(max(lastRow.Min.Y - rowGap - height, lowest), rowWidth, height);
    }

    void LayoutHeader() {
        const float tabHeight = Tall(0.095f, 46, tuning.tabHeight), tabGap = Wide(0.018f, 8, tuning.tabsGap);
        const Box tabs = Row(pane.Y - Tall(0.032f, 12, 24) - tabHeight, min(width, 460.f), tabHeight);
        places.RegisterTab = Cell(tabs, 0, 2, tabGap);
        places.LoginTab = Cell(tabs, 1, 2, tabGap);

        const Box step = Row(tabs.Min.Y - rowGap - tabHeight, width, Tall(0.075f, 32, 46));
        places.StepHeading = step;
        // Sets the starting point for NextRow; whatever the view adds begins under this notice.
        places.IdNotice = lastRow = Row(step.Min.Y - Tall(0.016f, 8, 14) - step.Height(), width, Tall(0.065f, 28, 42));
    }

    void LayoutFooter(const SetupState& state, bool hasMessage) {
        const Box buttons = Row(Tall(0.018f, 12, 18), min(width, 520.f), Tall(0.095f, 50, tuning.primaryButtonHeight));
        const Box message = Row(buttons.Max.Y + 14, min(width, 560.f), Tall(0.12f, 44, 72));
        if (hasMessage) places.Message = message;
        // The floor for the rows above the footer. With a message it is 10 above the message;
        // without one the space is given back and it is 14 + 24 = 38 above the buttons.
        footerTop = hasMessage ? message.Max.Y + 10 : message.Min.Y + 24;

        // A reference, so the cases below resize whichever of the two buttons was chosen, and the
        // other one stays None. The choice rests on the order of SetupView, where Login and all
        // after it count as login mode.
        Place& primary = state.IsLoginMode() ? places.Login : places.Continue;
        primary = Cell(buttons, 1, 2, pairGap);
        // Back takes the left half beside the main button. Login and LoadingSlots have no Back and
        // centre their button; Account keeps the right half.
        if (state.ShowsAvatarPicker() || state.ShowsSlotCard())
            places.Back = Cell(buttons, 0, 2, pairGap);
        else if (state.view == SetupView::Login)
            primary = Row(buttons.Min.Y, recoveryWidth, buttons.Height());
        else if (state.view == SetupView::LoadingSlots)
            primary = Row(buttons.Min.Y, min(width, 420.f), buttons.Height());
    }

    void LayoutCredentials(const SetupState& state) {
        places.Email = NextRow(width, fieldHeight);
        places.Password = NextRow(width, fieldHeight);
        // Sits on the footer and leaves `lastRow` alone, so the recovery button still hangs from
        // the password row.
        places.Remember = Row(footerTop, width, 40);
        if (state.IsLoginMode()) places.ForgotPassword = NextRow(recoveryWidth, Tall(0.08f, 42, 54), footerTop);
    }

    void LayoutGender() {
        places.GenderHeading = NextRow(width, headingHeight);
        const float height = Tall(0.11f, 54, 70);
        // Leaves extra air under the heading. In a pane 600 high the bottom is 15.6 + 34.8 + 60 =
        // 110.4 below the heading, and with buttons 66 high that leaves 44.4 between them.
        const float bottom = lastRow.Min.Y - rowGap - headingHeight - max(0.1f * pane.Y, 0.55f * height);
        const Box buttons = Row(bottom, min(width, 400.f), height);
        places.Male = Cell(buttons, 0, 2, pairGap);
        places.Female = Cell(buttons, 1, 2, pairGap);
    }

    void LayoutSlots(float height) {
        places.SlotHeading = NextRow(width, headingHeight);
        const Box slots = NextRow(min(width, 600.f), height);
        for (int index = 0; index < ProfileSlotCount; ++index)
            places.Slots[index] = Cell(slots, index, ProfileSlotCount, Wide(0.012f, 6, 12));
    }

    void LayoutDetails() {
        LayoutSlots(Tall(0.13f, 60, tuning.registerSlotButtonHeight));
        places.Nickname = NextRow(width, fieldHeight);
        places.Age = NextRow(min(width, 240.f), Tall(0.088f, 44, tuning.compactFieldHeight), footerTop);
    }

    void LayoutSlotOverview(const SetupState& state) {
        LayoutSlots(Tall(0.16f, 72, tuning.loginSlotButtonHeight));
        // The password row takes the place of the delete button while the deletion waits to be
        // confirmed. Otherwise the button needs a slot that is occupied and not in use elsewhere.
        if (state.view == SetupView::ConfirmDelete)
            places.Password = NextRow(width, fieldHeight, footerTop);
        else if (state.SelectedSlot().Occupied && !state.SelectedSlot().InUseByOtherDevice)
            places.DeleteSlot = NextRow(Clamp(0.7f * width, 220, 420), Tall(0.082f, 44, 56), footerTop + 8);
    }

    // The members are initialised in the order they are declared, and later ones are computed from
    // `pane`, `tuning` and `width`, so this order must be kept.
    const Vec2 pane;
    const LayoutTuningSettings& tuning;
    // The padded pane, but no wider than the cap. A pane 800 wide with padding 28 leaves 744 and
    // is capped at 656; one 300 wide leaves 279, under the cap of 360.
    const float width = min(max(pane.X - 2 * Wide(0.035f, 10, tuning.detailsPaddingX), 180.f), Wide(0.82f, 360, 700));
    const float recoveryWidth = Clamp(0.62f * width, 220, 320);
    const float rowGap = Tall(0.026f, 12, 18);
    const float pairGap = Wide(0.024f, 10, 16);
    const float fieldHeight = Tall(0.1f, 48, tuning.fieldHeight);
    const float headingHeight = Tall(0.058f, 26, 36);

    DetailsPane places;
    Box lastRow;
    float footerTop = 0;
};

} // namespace

Window LayoutWindow(Vec2 container, const LayoutTuningSettings& tuning) {
    Window window;
    // The percentages are fractions, 0.9 for nine tenths, and the container counts as at least 1
    // by 1.
    window.Size = Max(container, Vec2::All(1)) *
                  Vec2(Clamp(tuning.windowWidthPercent, 0.7f, 0.995f), Clamp(tuning.windowHeightPercent, 0.7f, 0.99f));
    const Box content = GetProfileWindowContentRect(window.Size);
    const float width = content.Width(), height = content.Height(), centreX = content.Centre().X, top = content.Max.Y;
    const float margin = Clamp(0.018f * width, 10, 22);

    const float flagWidth = Clamp(0.034f * width, 40, 48), flagHeight = Clamp(0.72f * flagWidth, 28, 34);
    const float flagGap = Clamp(tuning.languageButtonGap, 4, 8), flagsWidth = 3 * flagWidth + 2 * flagGap;
    const Box flags = Box::At(content.Max.X - flagsWidth - margin - max(0.45f * flagsWidth, 0.085f * width),
                              top - flagHeight - 14 - max(0.7f * flagHeight, 0.12f * height), flagsWidth, flagHeight);
    for (int index = 0; index < 3; ++index) window.Languages[index] = Cell(flags, index, 3, flagGap);

    // The last term lifts the title: with a title height of 50 and content 800 high it is 18, so
    // the title's top ends 4 above the content area.
    window.Title = Centred(centreX, top - tuning.titleHeight - 14 + max(0.02f * height, 0.36f * tuning.titleHeight),
                           Clamp(width - flagsWidth - 4 * margin, 320, 720), tuning.titleHeight);
    window.Subtitle = Centred(centreX, window.Title.Min.Y - tuning.subtitleHeight - 8,
                              Clamp(width - 4 * margin, 320, 780), tuning.subtitleHeight);

    const float bodyBottom = content.Min.Y + Clamp(0.02f * height, 10, 20);
    const float bodyHeight = max(window.Subtitle.Min.Y - 24 - bodyBottom, 180.f);
    const float side = Clamp(0.02f * width, 14, 28), inner = max(width - 2 * side, 260.f);
    const float gap = Clamp(0.012f * width, 6, tuning.bodyGap);
    const Vec2 range = tuning.leftPaneWidthRange;
    // The avatar pane gives way, as far as it may, until the details have the room they need.
    const float widest = min(Upper(range), inner - gap - min(0.6f * inner, 420.f));
    // The lower end of the range wins over the room for the details. With inner 600, gap 8, a
    // share of 0.4 and a range of 260 to 420, `widest` is 232, yet the pane gets 260 and the
    // details 332.
    const float left = max(Lower(range), min(inner * tuning.leftPaneWidthPercent, widest));
    window.AvatarPane = Box::At(content.Min.X + side, bodyBottom, left, bodyHeight);
    window.DetailsPane = Box::At(window.AvatarPane.Max.X + gap, bodyBottom, inner - left - gap, bodyHeight);
    return window;
}

AvatarPane LayoutLeftPane(Vec2 pane, const SetupState& state, const LayoutTuningSettings& tuning) {
    const bool ofSlot = state.ShowsSlotCard();
    const CardForm& form = ofSlot ? SlotCard : PickerCard;
    const float cap = Upper(ofSlot ? tuning.slotPreviewAvatarSizeRange : tuning.avatarSizeRange);
    const float side = Clamp(0.06f * pane.X, 14, 24), topMargin = Clamp(0.02f * pane.Y, 8, 14);
    const float arrow = Clamp(tuning.avatarArrowSize, 54, 68), arrowGap = Clamp(tuning.avatarArrowGap, 8, 14);

    // The picker also gives up room for an arrow on each side. A slot card in a pane of 300 by 500
    // has margins of 18 and gets 264, as the height would allow 398.
    const float room = Clamp(pane.X - 2 * side - (ofSlot ? 0 : 2 * (arrow + arrowGap)), 120,
                             max(pane.Y - topMargin - form.BottomReserve, 120.f));
    const float size = Clamp(room, form.MinPicture + 44, cap + 56);
    // Pushed right of the centre and up, then held inside the pane. In the same example the left
    // edge would be 70.8 but stops at 36, and the bottom would be 310 but stops at 232, 4 short of
    // the top.
    const Box card = Box::At(Clamp((pane.X - size) / 2 + Clamp(0.2f * size, 24, 56), 0, pane.X - size),
                             min(max(form.BottomReserve, pane.Y - topMargin - size) + Clamp(0.35f * size, 36, 84),
                                 max(form.BottomReserve, pane.Y - size - 4)),
                             size, size);
    const Box frame = Box::At(card.Min.X + 0.05f * size, card.Min.Y, 0.95f * size, 0.95f * size);

    AvatarPane places{.Scroll = Centred(frame.Centre().X, 0, 1.2f * frame.Width(), pane.Y + 16)};
    // Views without a card still went through the card's measures above, because the scroll is
    // centred on the frame.
    if (!ofSlot && !state.ShowsAvatarPicker()) return places;
    places.Frame = frame;
    places.Picture = Box::Around(frame.Centre(), Vec2::All(Clamp(0.78f * size, form.MinPicture, cap)));

    const float textWidth = max(frame.Width(), 160.f), textTop = card.Min.Y - form.GapBelow;
    const float textLeft = max(side, frame.Centre().X - textWidth / 2);
    const auto line = [&](float bottom, float height) { return Box::At(textLeft, bottom, textWidth, height); };
    if (ofSlot) {
        constexpr float NameHeight = 32, DetailHeight = 20;
        // Stacked from the bottom up. With the card's bottom at 232 the age starts at 156, the
        // level at 176 and the name at 196, ending at 228.
        places.Age = line(max(textTop - NameHeight - 2 * DetailHeight, form.BottomMargin), DetailHeight);
        places.Level = line(places.Age->Max.Y, DetailHeight);
        places.Name = line(places.Level->Max.Y, NameHeight);
    } else if (state.HasGender()) {
        constexpr float CounterHeight = 32;
        const float arrowY = frame.Centre().Y - arrow / 2;
        // The arrows stand outside the card but stay 8 from the pane's edges, even if they then
        // overlap the card.
        places.Previous = Box::At(max(8.f, frame.Min.X - arrow - arrowGap), arrowY, arrow, arrow);
        places.Next = Box::At(min(pane.X - arrow - 8, card.Max.X + arrowGap), arrowY, arrow, arrow);
        places.Counter = line(max(textTop - CounterHeight, form.BottomMargin), CounterHeight);
    }
    return places;
}

DetailsPane LayoutRightPane(Vec2 pane, const SetupState& state, bool hasMessage, const LayoutTuningSettings& tuning) {
    return DetailsColumn(pane, tuning).Layout(state, hasMessage);
}

} // namespace Tavelorin::DadaradAdid::SetupLayout
