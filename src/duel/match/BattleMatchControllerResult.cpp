/*
 * Finds or builds the panel that ends a match, fits it to the HUD and fills it with the outcome
 * and reward. Set-up resolves the panel early and hides it, and ShowResultPanel goes through the
 * same steps again before it shows it. Building is repeatable: elements that exist are kept, and
 * all of them are moved into one window and laid out anew. That window has a fixed size in its own
 * units and is scaled as a whole to suit the canvas.
 */
#include "duel/match/BattleMatchController.h"

#include "duel/SceneLookup.h"
#include "duel/screen/DuelWidgets.h"
#include "engine/resources/Resources.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr Color OverlayColor{0, 0, 0, 0.9f};
constexpr Color WindowColor{0.055f, 0.058f, 0.064f, 0.96f};
constexpr Color ButtonColor{0.94f, 0.92f, 0.86f};
constexpr Color ButtonLabelColor{0.06f, 0.06f, 0.07f};
// Shared by the code that creates the window and the code that scales it, which finds it by this
// name.
constexpr std::string_view WindowName = "BattleResultWindow";

void Fill(SceneObject& object, Color color) {
    Image& image = object.GetOrAdd<Image>();
    image.Tint = color;
    // The overlay spans the canvas, so it catches clicks meant for the boards behind it.
    image.TakesHits = true;
    image.SetEnabled(true);
}

// Moving to the front makes the order of calls the order of drawing, so texts and buttons come out
// above the window's frame.
void ReparentResultElement(SceneObject& element, SceneObject& parent) {
    element.SetParent(&parent);
    element.BringToFront();
}

// Safe to repeat, as the window is reused and the frame added once. The negative edges widen the
// frame by 8 on each side: a window 640 wide gets a frame of 656.
SceneObject& EnsureResultWindow(SceneObject& overlayRoot, Vec2 size) {
    SceneObject& window = EnsureChild(overlayRoot, std::string(WindowName));
    window.Centre({}, size);
    window.BringToFront();
    Fill(window, WindowColor);
    // A little larger than the window, so that its round corners cover the window's square ones.
    if (!window.Find("Frame"))
        AddImage(window, "Frame", Resources::LoadSprite("Mahjong/Duel/ResultFrame")).Object().Stretch(Edges::All(-8));
    return window;
}

void ApplyResultTextLayout(Label& text, SceneObject& window, float y, Vec2 size, float fontSize) {
    ReparentResultElement(text.Object(), window);
    Apply({{.Position = {0, y}, .Size = size}, fontSize}, &text);
}

Button& CreateResultButton(SceneObject& window, std::string name, std::string text, const Label* font) {
    Button& button = AddButton(window, std::move(name), Resources::LoadSprite("Mahjong/Duel/ResultButton"));
    // The bottom margin lifts the centred text by 2, half of its 4.
    AddLine(button.Object(), "Label", std::move(text), font).Margin.Bottom = 4;
    return button;
}

void ApplyResultButtonLayout(Button& button, SceneObject& window, float x, std::string_view text) {
    ReparentResultElement(button.Object(), window);
    // With a width of 252, centres at -142 and 142 cover -268 to -16 and 16 to 268. That leaves a
    // gap of 32 and needs a window at least 536 wide.
    button.Object().Centre({x, -126}, {252, 58});
    // Colours the graphic that the button uses, which may lie on another object than the button
    // itself.
    Fill(button.TargetGraphic ? button.TargetGraphic->Object() : button.Object(), ButtonColor);
    // A button from the scene may have no label, and its own wording is replaced if it has one.
    if (Label* label = button.Object().GetInChildren<Label>()) {
        label->Text = text;
        label->FontSize = 22;
        label->Tint = ButtonLabelColor;
        label->Alignment = Align::Centre;
    }
}

} // namespace

void BattleMatchController::AutoResolveResultPanelUi() {
    // The names are tried in order and the first one found stays.
    for (const char* name : {"BattleResultPanel", "ResultPanel", "BattleEndPanel"})
        if (!resultPanelRoot) resultPanelRoot = Scenes::FindObject(name);
    FindByObjectName(resultTitleText, {"BattleResultTitle", "ResultTitle", "ResultTitleText"});
    FindByObjectName(resultRewardText, {"BattleResultReward", "ResultRewardText"});
    FindByObjectName(resultExperienceText, {"BattleResultExperience", "ResultExperienceText"});
    FindByObjectName(resultBattleLobbyButton,
                     {"BattleLobbyButton", "ReturnBattleLobbyButton", "BackToBattleLobbyButton"});
    FindByObjectName(resultNewMatchButton, {"BattleNewMatchButton", "NewMatchButton", "FindNewMatchButton"});

    // A single missing element is enough to run the builder, which then also moves the scene's own
    // elements into its window.
    const bool complete = resultPanelRoot && resultTitleText && resultRewardText && resultExperienceText &&
                          resultBattleLobbyButton && resultNewMatchButton;
    if (createResultPanelIfMissing && !complete) CreateResultPanelUi();
    BindResultPanelButton();
}

void BattleMatchController::BindResultPanelButton() {
    if (resultBattleLobbyButton)
        resultBattleLobbyButton->Clicked.Add(this, &BattleMatchController::OnClickReturnToBattleLobby);
    if (resultNewMatchButton) resultNewMatchButton->Clicked.Add(this, &BattleMatchController::OnClickFindNewMatch);
}

// Called on two paths: from AutoResolveResultPanelUi if the settings allow it, and from
// ShowResultPanel in any case. Without a canvas nothing is built, so callers still test each
// pointer.
void BattleMatchController::CreateResultPanelUi() {
    SceneObject* canvas = SceneCanvas();
    if (!canvas) return;
    if (!resultPanelRoot) resultPanelRoot = canvas->CreateChild("BattleResultPanel");
    ReparentResultElement(*resultPanelRoot, *canvas);
    resultPanelRoot->Pivot = Align::Centre;
    resultPanelRoot->Stretch();
    Fill(*resultPanelRoot, OverlayColor);

    SceneObject& window = EnsureResultWindow(*resultPanelRoot, resultPanelSize);
    // Needs the profiles to be resolved first, because the player's name lends its font when there
    // is no state text.
    const Label* font = stateText ? stateText : fighters.Player.Name;
    if (!resultTitleText) {
        // The winning title is a first text, and ShowResultPanel writes the real one.
        resultTitleText = AddLine(window, "BattleResultTitle", ResolveResultTitle(true), font);
        resultTitleText->Bold = true;
    }
    if (!resultRewardText) resultRewardText = AddLine(window, "BattleResultReward", {}, font);
    if (!resultExperienceText) resultExperienceText = AddLine(window, "BattleResultExperience", {}, font);
    if (!resultBattleLobbyButton)
        resultBattleLobbyButton = CreateResultButton(window, "BattleLobbyButton", returnToBattleLobbyText, font);
    if (!resultNewMatchButton)
        resultNewMatchButton = CreateResultButton(window, "BattleNewMatchButton", newMatchText, font);

    // The lines are narrower than the window: at 640 the title gets 552 and the other two 532.
    const float width = resultPanelSize.X;
    ApplyResultTextLayout(*resultTitleText, window, 108, {width - 88, 74}, 56);
    ApplyResultTextLayout(*resultRewardText, window, 34, {width - 108, 40}, 30);
    ApplyResultTextLayout(*resultExperienceText, window, -8, {width - 108, 34}, 23);
    ApplyResultButtonLayout(*resultBattleLobbyButton, window, -142, LocalizedBattleLobbyButtonText());
    ApplyResultButtonLayout(*resultNewMatchButton, window, 142, LocalizedNewMatchButtonText());
}

void BattleMatchController::RefitResultPanel() {
    if (!resultPanelRoot) return;
    // The layout passes for bars and round texts raise their objects, so the panel must be raised
    // after them.
    resultPanelRoot->BringToFront();
    // The scale acts on the window alone, so the overlay still covers the whole canvas. A panel
    // without such a window is left unscaled.
    if (SceneObject* window = resultPanelRoot->Find(WindowName))
        window->Scale = Vec2::All(lastHud.WindowZoom(resultPanelSize.X));
}

void BattleMatchController::HideResultPanel() {
    if (resultPanelRoot) resultPanelRoot->SetActive(false);
}

void BattleMatchController::ShowResultPanel(bool playerWon, const DuelReward& reward) {
    AutoResolveResultPanelUi();
    CreateResultPanelUi();
    BindResultPanelButton();
    // Follows the building, since the window has to exist before it can be scaled, and comes
    // before the panel is shown.
    RefitResultPanel();
    if (resultPanelRoot) resultPanelRoot->SetActive(true);
    if (resultTitleText) resultTitleText->Tint = playerWon ? winResultColor : failedResultColor;
    SetLiteralText(resultTitleText, ResolveResultTitle(playerWon));
    // A reward of 0 gold gets its own wording instead of a zero.
    SetLiteralText(resultRewardText, reward.Gold > 0 ? ResolveResultGoldText(reward.Gold) : ResolveResultNoGoldText());
    SetLiteralText(resultExperienceText, ResolveResultExperienceText(reward.Experience, reward.Level));
}

} // namespace Tavelorin::DadaradAdid
