/*
 * Runs the common life of the vault and bank windows: a menu button, a modal frame, the profile
 * balances and a message line. On being enabled it subscribes to changes, makes sure the services
 * exist, builds the widgets if needed and then refreshes them. Derived classes add their parts
 * through BuildContent, and their other overrides are called from the shared text, value and
 * layout passes. Changed balances update values only, while a change of language repeats all three
 * passes.
 */
#include "hub/economy/CorvethEconomyWindowBase.h"

#include "hub/HubWidgets.h"
#include "hub/economy/CorvethCentralEconomyBootstrap.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileService.h"
#include "shell/AppSettings.h"
#include "shell/CentralPointLayout.h"
#include "shell/MainLobbyButtonStyle.h"

namespace Tavelorin::DadaradAdid {

namespace Loc = CorvethEconomyLoc;
using CentralPointLayout::SetTopLeft;

namespace {

constexpr Vec2 CloseButtonSize{102, 44};

// Lower limit for shrinking text to fit: a size of 34 may drop to 22.1, while sizes under about
// 18.5 stop at 12.
constexpr float MinFontSize(float fontSize) { return std::max(12.f, 0.65f * fontSize); }

} // namespace

// Centres the icon on the row's height and gives the label the rest of the width. With a height of
// 34 and an icon of 28, the icon sits 3 lower than the row's top, and a gap of 12 starts the label
// at 40. A row narrower than that gets a label of width 0, not a negative one.
void CorvethEconomyWindowBase::IconRow::Place(Vec2 position, Vec2 size, float iconSize, float gap) const {
    const float indent = iconSize + gap;
    SetTopLeft(Icon->Object(), position - Vec2(0, (size.Y - iconSize) / 2), Vec2::All(iconSize));
    SetTopLeft(Amount->Object(), position + Vec2(indent, 0), {std::max(0.f, size.X - indent), size.Y});
}

Label& CorvethEconomyWindowBase::CreateText(SceneObject& parent, std::string name, float fontSize, Color color) {
    return AddHubLabel(parent, std::move(name), fontSize, MinFontSize(fontSize), color);
}

Button& CorvethEconomyWindowBase::CreateButton(SceneObject& parent, std::string name, float height, float fontSize) {
    return AddHubButton(parent, std::move(name), height, fontSize, MinFontSize(fontSize));
}

InputField& CorvethEconomyWindowBase::CreateInput(SceneObject& parent, std::string name) {
    InputField& input = AddInputField(parent, std::move(name), "", 24, Edges::Symmetric(18, 4));
    input.Kind = InputField::Content::WholeNumber;
    // Nine digits stop at 999,999,999, which fits a 32-bit int; a tenth could overflow it.
    input.CharacterLimit = 9;
    input.TextLabel->Bold = true;
    input.Placeholder->FontSize = 22;
    input.Placeholder->Tint = Color::White.WithAlpha(0.5f);
    for (Label* label : {input.TextLabel.Get(), input.Placeholder.Get()}) MainLobbyButtonStyle::ApplyFont(*label);

    Image& well = ImageOf(input);
    well.Picture = Resources::LoadSprite("Hub/InputWell");
    well.Fit = ImageFit::Sliced;
    well.Tint = Color::White;
    return input;
}

CorvethEconomyWindowBase::IconRow CorvethEconomyWindowBase::CreateIconRow(SceneObject& parent, const std::string& name,
                                                                          Sprite icon, Color color) {
    return {AddIcon(parent, name + "Icon", std::move(icon)), CreateText(parent, name, 22, color)};
}

int CorvethEconomyWindowBase::ReadAmount(const InputField& input) {
    return std::max(0, ParseInt(input.Text()).value_or(0));
}

void CorvethEconomyWindowBase::OnEnable() {
    // OnDisable walks the same list to unsubscribe, so an event added here must be added there as
    // well.
    for (Event<>* changed :
         {identity.ServiceChanged, &CurrencyService::CurrencyChanged, &ProfileService::ProfileChanged})
        changed->Add(this, &CorvethEconomyWindowBase::RefreshValues);
    AppSettings::OnLanguageChanged.Add(this, &CorvethEconomyWindowBase::Refresh);
    // Has to come before the refresh below, which reads the services for the balances it shows.
    CorvethEconomyRuntime::EnsureServices();
    EnsureUi();
    Refresh();
}

void CorvethEconomyWindowBase::OnDisable() {
    for (Event<>* changed :
         {identity.ServiceChanged, &CurrencyService::CurrencyChanged, &ProfileService::ProfileChanged})
        changed->RemoveAll(this);
    AppSettings::OnLanguageChanged.RemoveAll(this);
}

void CorvethEconomyWindowBase::EnsureUi() {
    using namespace CentralPointLayout;
    // The button doubles as the sign that everything is built, so enabling the component again
    // reuses the same widgets.
    if (openButton) return;

    Canvas* canvas = ResolveMainCanvas();
    // Without a main canvas, both the button and the window hang from this component's own object.
    SceneObject& column = canvas ? *ResolveLeftMenuRoot(canvas) : Object();
    openButton = AddHubButton(column, identity.ButtonObjectName, MenuButtonHeight, 30, 18);
    if (Image& image = ImageOf(*openButton); !image.Picture) image.Tint = identity.AccentColor;
    openButton->Clicked.Add(this, &CorvethEconomyWindowBase::Open);
    SetTopLeft(openButton->Object(), identity.ButtonPosition, {MenuWidth, MenuButtonHeight});
    BuildWindow(canvas ? canvas->Object() : Object());
}

void CorvethEconomyWindowBase::BuildWindow(SceneObject& parent) {
    Button& overlay = AddModalOverlay(parent, identity.OverlayObjectName, 0.7f);
    overlay.Clicked.Add(this, &CorvethEconomyWindowBase::Close);
    overlayRect = overlay.Object();

    Image& frame = AddModalWindow(*overlayRect, "Window");
    MainLobbyButtonStyle::ApplyStoreBankWindow(frame);
    SceneObject& window = frame.Object();
    windowRect = window;

    Image& panel = AddImage(window, "ContentPanel", Resources::LoadSprite("Hub/ContentPanel"));
    panel.TakesHits = false;
    contentPanelRect = panel.Object();
    Image& illustration = AddIcon(*contentPanelRect, "Illustration", Resources::LoadSprite(identity.IllustrationPath));
    illustration.Object().Stretch({0, 304, 0, 8});

    titleText = CreateText(window, "Title", 34, Color::White);
    profileGold = CreateIconRow(window, "ProfileGold", MainLobbyButtonStyle::GoldCurrencySprite(), GoldColor);
    profileAmetist =
        CreateIconRow(window, "ProfileAmetist", MainLobbyButtonStyle::AmetistCurrencySprite(), AmetistColor);
    messageText = CreateText(window, "Message", 19, {1, 0.56f, 0.45f});
    closeButton = CreateButton(window, "CloseButton", CloseButtonSize.Y, 21);
    closeButton->Clicked.Add(this, &CorvethEconomyWindowBase::Close);
    // Comes last, so the derived class can add to a finished frame. It is called after
    // construction, which is what lets the override run.
    BuildContent(window);
}

// Clears the message of the last visit, then shows the overlay before refreshing, so that the
// layout measures it while it is active.
void CorvethEconomyWindowBase::Open() {
    messageText->Text.clear();
    overlayRect->BringToFront();
    overlayRect->SetActive(true);
    Refresh();
}

// Hides the overlay only. The component stays enabled, so its menu button goes on following the
// profile.
void CorvethEconomyWindowBase::Close() { overlayRect->SetActive(false); }

void CorvethEconomyWindowBase::Report(bool succeeded, const Phrase& refusal) {
    messageText->Text = Loc::T(succeeded ? Loc::Done : refusal);
    // Runs after a refusal too, so the numbers on show are current whichever message appears.
    RefreshValues();
}

// Needs the widgets from EnsureUi, since each of the three passes uses them without a check.
void CorvethEconomyWindowBase::Refresh() {
    RefreshText();
    RefreshValues();
    Layout();
}

void CorvethEconomyWindowBase::RefreshText() {
    LabelOf(*openButton).Text = Loc::T(identity.ButtonText);
    titleText->Text = Loc::T(identity.TitleText);
    LabelOf(*closeButton).Text = Loc::T(Loc::Close);
    RefreshContentText();
}

void CorvethEconomyWindowBase::RefreshValues() {
    CurrencyService* currencies = CurrencyService::I;
    // Without a currency service the balances read 0.
    profileGold.Amount->Text = Loc::T(Loc::ProfileGold, currencies ? currencies->GetIxAltin() : 0);
    profileAmetist.Amount->Text = Loc::T(Loc::ProfileAmetist, currencies ? currencies->GetIxAmetist() : 0);
    // The window can be opened only while there is a current profile.
    openButton->Interactable = ProfileService::CurrentProfile() != nullptr;
    RefreshContentValues();
}

// Works from the window's top left corner, with negative y going down. An overlay of 1920 by 1080
// gives a window of 980 by 720, a pad of 98, an inner width of 784 and halves of 380. One of 960
// by 540 or less gives 760 by 560, with 76, 608 and 292.
void CorvethEconomyWindowBase::Layout() {
    const Vec2 area = Max(overlayRect->ActualSize(), {960, 540});
    const float width = Clamp(area.X * 0.62f, 760, 980);
    const float height = Clamp(area.Y * 0.78f, 560, 720);
    const float pad = Clamp(width * 0.1f, 76, 104);
    const float inner = width - 2 * pad;
    const float half = (inner - ColumnGap) / 2;

    windowRect->Centre({}, {width, height});
    // Reaches 18 past the inner width on both sides and ends 96 above the window's bottom edge,
    // which leaves room for the message line beneath it.
    SetTopLeft(*contentPanelRect, {pad - 18, -112}, {inner + 36, height - 208});
    // Stops 18 short of the close button, so a long title cannot run under it.
    SetTopLeft(titleText->Object(), {pad, -56}, {inner - CloseButtonSize.X - 18, 48});
    SetTopLeft(closeButton->Object(), {width - pad - CloseButtonSize.X, -50}, CloseButtonSize);
    profileGold.Place({pad, -126}, {half, 34}, 28, 12);
    profileAmetist.Place({pad + half + ColumnGap, -126}, {half, 34}, 28, 12);
    LayoutContent(pad, inner);
    // Measured from the bottom: the line starts 70 above the window's lower edge and ends 40 above
    // it, at any window height.
    SetTopLeft(messageText->Object(), {pad, 70 - height}, {inner, 30});
}

} // namespace Tavelorin::DadaradAdid
