/*
 * Builds and places the widgets of an overlay's panel. BuildFrame must run once before the Create
 * methods, which hang their widgets on the panel that it makes, and before the Place methods. The
 * overlay then calls PlacePanel and adds the returned frame edges to its own offsets. TogglePanel
 * and ClosePanel switch the panel object and then call the overlay's hooks; the panel's active
 * flag is what IsOpen reads.
 */
#include "social/SocialOverlay.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "shell/FloatingWidget.h"
#include "shell/MainLobbyButtonStyle.h"
#include "shell/Skinning.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Color StatusColor{1, 0.86f, 0.55f};
constexpr float FrameClearMargin = 0.04f;
constexpr const char* WellSprite = "Social/Well";

// Takes the larger size first, as TextSizes does, whereas FitBetween wants the smaller one first.
Label& Style(Label& label, float maxSize, float minSize) {
    MainLobbyButtonStyle::ApplyFont(label);
    label.FontSize = maxSize;
    label.FitBetween(minSize, maxSize);
    return label;
}

// The caption stays empty here; the overlay fills it in later, as GlobalChatUI does in
// RefreshLocalization.
Button& AddThemedButton(SceneObject& parent, std::string name, float maxSize, float minSize) {
    Button& button = AddButton(parent, std::move(name), {}, {}, maxSize);
    MainLobbyButtonStyle::Apply(button);
    Style(LabelOf(button), maxSize, minSize).Margin = {10, 2, 10, 4};
    LabelOf(button).Bold = true;
    return button;
}

} // namespace

SceneObject& SocialOverlay::CreateRoot(std::string name, int sortingOrder) {
    return CreateCanvas(std::move(name), {2400, 1080}, 0.65f, sortingOrder).Object();
}

void SocialOverlay::BuildFrame(std::string toggleName, std::string panelName) {
    toggleButton = AddThemedButton(Object(), std::move(toggleName), 30, 18);
    toggleButton->Clicked.Add(this, &SocialOverlay::TogglePanel);
    toggleButton->Object().Add<FloatingWidget>();

    // Invisible, but it keeps taps from reaching what lies behind the panel.
    panelRoot = AddImage(Object(), std::move(panelName), Color::Clear).Object();
    // Hidden directly and not through ClosePanel, so OnClosed does not run on a half-built
    // overlay.
    panelRoot->SetActive(false);
    panelRoot->Add<PopupWindow>(FrameClearMargin);
    panelRoot->Add<FloatingWidget>();
    panelBackground = AddImage(*panelRoot, "PanelBackground", Resources::LoadSprite("Social/Ground")).Object();
    Image& frame = AddImage(*panelRoot, "PanelFrame");
    frame.Object().Stretch();
    MainLobbyButtonStyle::ApplyMainFrame(frame);

    statusText = CreateText("StatusText", {22, 13}, Align::Left, StatusColor);
    // Status texts can come from the server, so markup in them is shown as plain characters.
    statusText->RichText = false;
    closeButton = AddButton(*panelRoot, "CloseButton", Resources::LoadSprite("Social/RoundButton"), "X", 36);
    ImageOf(*closeButton).Fit = ImageFit::KeepAspect;
    Style(LabelOf(*closeButton), 36, 26);
    closeButton->Clicked.Add(this, &SocialOverlay::ClosePanel);
}

Button& SocialOverlay::CreateButton(std::string name, TextSizes sizes) {
    return AddThemedButton(*panelRoot, std::move(name), sizes.Max, sizes.Min);
}

Label& SocialOverlay::CreateText(std::string name, TextSizes sizes, Vec2 alignment, Color color) {
    Label& label = Style(AddLabel(*panelRoot, std::move(name), {}, sizes.Max, color), sizes.Max, sizes.Min);
    label.Alignment = alignment;
    label.Overflow = TextOverflow::Ellipsis;
    return label;
}

InputField& SocialOverlay::CreateInput(std::string name, TextSizes sizes, int characterLimit) {
    InputField& field = AddInputField(*panelRoot, std::move(name), {}, sizes.Max, Edges::Symmetric(18, 4));
    field.CharacterLimit = characterLimit;
    SkinImage(ImageOf(field), Resources::LoadSprite(WellSprite), ImageFit::Sliced);
    MainLobbyButtonStyle::ApplyFont(*field.TextLabel);
    Style(*field.Placeholder, sizes.Max, sizes.Min);
    return field;
}

// Nests a well, a viewport, the content and the text. The returned view fills the well to within 4
// units, so a caller who wants to move or size the whole must place the view's parent, as
// LayoutChatPanel does.
ScrollView& SocialOverlay::CreateScrollingText(const std::string& name, float fontSize, Edges padding) {
    SceneObject& well = AddImage(*panelRoot, name + "Well", Resources::LoadSprite(WellSprite)).Object();
    ScrollView& scroll = AddScrollView(well, name + "Viewport", name + "Content");
    scroll.Object().Stretch(Edges::All(4));
    scroll.Content->Add<VerticalLayout>().Padding = padding;
    scroll.Content->Add<ContentFitter>();

    Label& text = AddLabel(*scroll.Content, name + "Text", {}, fontSize);
    MainLobbyButtonStyle::ApplyFont(text);
    text.Alignment = Align::TopLeft;
    return scroll;
}

void SocialOverlay::PlaceToggleButton(float height) {
    toggleButton->Object().SetActive(true);
    toggleButton->Object().BringToFront();
    SetAnchoredRect(*toggleButton, Align::BottomRight, {-210, height}, {330, 93});
}

Edges SocialOverlay::PlacePanel(Vec2 size) {
    const float side = std::max(size.X * 0.095f, 72.f);
    // The fixed numbers are minimums for small panels. At 720 by 500 the sides would come to 68.4,
    // so 72 holds, with 58 at the top and 64 at the bottom.
    const Edges frame{side, std::max(size.Y * 0.09f, 58.f), side, std::max(size.Y * 0.085f, 64.f)};
    panelRoot->Centre({}, size);
    panelBackground->Stretch({side + 12, frame.Top + 12, side + 12, frame.Bottom + 12});
    // The status line lies partly over the frame's bottom band: with a bottom of 64 it covers 44
    // to 74 units from the panel's edge.
    SetBottomStretchRect(*statusText, side + 24, frame.Bottom - 20, side + 24, 30);
    // Widgets added after BuildFrame could otherwise lie over the close button.
    closeButton->Object().BringToFront();
    return frame;
}

void SocialOverlay::SetAnchoredRect(const Component& widget, Vec2 anchor, Vec2 centre, Vec2 size) {
    widget.Object().Place(anchor, Align::Centre, centre, size);
}

void SocialOverlay::SetTopStretchRect(const Component& widget, float left, float top, float right, float height) {
    // Both anchors lie on the top edge, so the bottom inset is negative: top 10 and height 30 give
    // -40, which puts the lower edge 40 units below that edge.
    widget.Object().Stretch(Align::TopLeft, Align::TopRight, {left, top, right, -top - height});
}

void SocialOverlay::SetBottomStretchRect(const Component& widget, float left, float bottom, float right, float height) {
    widget.Object().Stretch(Align::BottomLeft, Align::BottomRight, {left, -bottom - height, right, bottom});
}

void SocialOverlay::RefreshStatus(const std::string& value) { statusText->Text = OrElse(value, ""); }

void SocialOverlay::TogglePanel() {
    Object().BringToFront();
    if (IsOpen()) return ClosePanel();
    // The panel must be active before OnOpened runs, since code called from there asks IsOpen.
    panelRoot->SetActive(true);
    OnOpened();
}

void SocialOverlay::ClosePanel() {
    panelRoot->SetActive(false);
    OnClosed();
}

} // namespace Tavelorin::DadaradAdid
