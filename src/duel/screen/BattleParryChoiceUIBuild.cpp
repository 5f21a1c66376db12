/*
 * Builds the parry window or completes the one the scene supplies. BuildRuntimeUi makes the root
 * and its texts, then BuildColumn makes a side's fighter, panel and caption and passes each zone
 * to BuildZoneButton, which wires the clicks. Pieces that already exist are kept, but they are
 * placed and styled anew all the same. The window ends up hidden until Show opens it.
 */
#include "duel/screen/BattleParryChoiceUI.h"

#include "duel/SceneLookup.h"
#include "duel/screen/DuelWidgets.h"

namespace Tavelorin::DadaradAdid {
namespace {

// Indexed by the number of a BattleHitZone, like the sprites in BuildZoneButton, so both lists
// must keep the order of that enum.
constexpr std::string_view ZoneLabels[ZoneCount] = {"Top", "Mid", "Low"};

// The height y counts from the parent's centre, because the placement keeps its default anchor and
// pivot.
void EnsureLine(Ref<Label>& label, SceneObject& parent, std::string name, float y, Vec2 size, float fontSize) {
    if (!label) label = AddLine(parent, std::move(name));
    Apply({{.Position = {0, y}, .Size = size}, fontSize}, label);
}

// Without a sprite there are no proportions to keep, so the tint fills the whole rectangle.
void ShowArt(Image& image, const Sprite& sprite, Color tint) {
    image.Picture = sprite;
    image.Fit = sprite ? ImageFit::KeepAspect : ImageFit::Stretch;
    image.Tint = tint;
}

} // namespace

BattleParryChoiceUI& BattleParryChoiceUI::CreateRuntime() {
    // An inactive canvas counts too, so one that is merely switched off does not lead to a second.
    Canvas* canvas = Canvas::OfScene(Search::WithInactive);
    if (!canvas) canvas = &CreateCanvas("BattleParryChoiceCanvas", {1920, 1080}, 0);
    return canvas->Object().CreateChild("BattleParryChoiceUI").Add<BattleParryChoiceUI>();
}

void BattleParryChoiceUI::BuildRuntimeUi() {
    // Without a canvas nothing is built and root may stay null, which is why Show tries again and
    // why Show and Hide both test it.
    if (!SceneCanvas()) return;
    Object().Stretch();
    if (!root) root = Object().CreateChild("BattleParryChoiceRoot");
    root->Centre({}, parryPanelSprite ? Vec2(760, 520) : Vec2(900, 430));
    // With panel art each column brings its own ground, so this one turns fully transparent.
    ShowArt(root->GetOrAdd<Image>(), {}, Color::Black.WithAlpha(parryPanelSprite ? 0 : 0.82f));

    EnsureLine(titleText, *root, "Title", 214, {440, 42}, 34);
    EnsureLine(hintText, *root, "Hint", 178, {440, 28}, 20);
    EnsureLine(timerText, *root, "Timer", 138, {120, 34}, 28);
    for (BattleBoardSide side : BothSides) BuildColumn(side);
    Hide();
}

void BattleParryChoiceUI::BuildColumn(BattleBoardSide side) {
    Column& column = columns[side];
    const std::string owner(SideName(side));
    const bool isPlayer = side == BattleBoardSide::Player;
    // Mirrors the columns about the centre: the fighters stand at x -315 and 315, the zone panels
    // at -130 and 130.
    const float outwards = isPlayer ? -1 : 1;

    if (!column.Character) {
        column.Character = EnsureChild(*root, owner + "ParryCharacter").GetOrAdd<Image>();
        column.Character->TakesHits = false;
        column.Character->Object().SetSiblingIndex(1);
    }
    column.Character->Object().Centre({315 * outwards, -48}, {118, 270});
    // Passing the picture it already has sets the flip and also switches off an image without a
    // sprite, which would show as a blank rectangle.
    ShowFighterSprite(*column.Character, column.Character->Picture, !isPlayer);

    SceneObject& panel = EnsureChild(*root, owner + "Zones");
    panel.Centre({130 * outwards, -58}, parryPanelSprite ? Vec2(190, 285) : Vec2(270, 260));
    Image& ground = panel.GetOrAdd<Image>();
    ShowArt(ground, parryPanelSprite, Color::White.WithAlpha(parryPanelSprite ? 1 : 0.08f));
    ground.TakesHits = false;

    EnsureLine(column.Caption, panel, "Label", 130, {186, 24}, 18);
    for (int zone = 0; zone < ZoneCount; ++zone)
        BuildZoneButton(column.ZoneButtons[zone], panel, static_cast<BattleHitZone>(zone));
}

void BattleParryChoiceUI::BuildZoneButton(Ref<Button>& button, SceneObject& column, BattleHitZone zone) {
    const int index = static_cast<int>(zone);
    const std::string name(ZoneLabels[index]);
    const Sprite sprite = std::array{parryHeadSprite, parryBodySprite, parryLegsSprite}[index];

    if (!button) button = EnsureChild(column, name + "Zone").GetOrAdd<Button>();
    SceneObject& object = button->Object();
    // Zones 0, 1 and 2 land at heights 70, -2 and -74. The step of 72 leaves 6 between buttons
    // with art and 14 between plain ones.
    object.Centre({0, 70 - 72 * index}, Vec2::All(sprite ? 66 : 58));
    Image& image = object.GetOrAdd<Image>();
    ShowArt(image, sprite, neutralColor);
    button->TargetGraphic = image;
    // The outcome shows on buttons that can no longer be pressed, so these must not fade.
    button->Colors.Disabled = Color::White.Shaded(0.8f);
    // A button can be built more than once, and a second handler would report each click twice.
    button->Clicked.RemoveAll(this);
    // The opponent's buttons get the same handler. What keeps them from picking for the player is
    // that RefreshZoneButtons never makes them interactable.
    button->Clicked.Add(this, [this, zone] { SelectPlayerZone(zone); });

    Label* label = object.GetInChildren<Label>();
    if (!label) label = &AddLine(object, "Label");
    label->Text = name;
    // Art takes the place of the word, so the label stays but is transparent.
    label->Tint = sprite ? Color::White.WithAlpha(0) : Color::Black;
}

} // namespace Tavelorin::DadaradAdid
