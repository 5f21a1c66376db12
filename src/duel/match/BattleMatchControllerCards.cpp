/*
 * Resolves, builds and fills the two fighters' profile cards, and measures the canvas that the
 * duel HUD is laid out in. Pieces already in the scene are looked up by object name, missing ones
 * can be created, and pointers to them are kept per side in the fighter views that the other
 * passes read. A layout pass stores one measurement in lastHud, from which the cards, HP bars,
 * round texts and result window are then fitted. Pieces must be resolved before they are placed or
 * filled, which is the order SetUpScreen keeps.
 */
#include "duel/match/BattleMatchController.h"

#include "characters/BattleCharacterSelectionService.h"
#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/screen/BattleHudUI.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "duel/screen/DuelWidgets.h"
#include "engine/resources/Resources.h"
#include "profile/ProfileService.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {
namespace {

using enum BattleBoardSide;

// Used when no panel sprite could be loaded, so that the texts still get a dark ground.
constexpr Color PlainCardColor{0, 0, 0, 0.42f};
/// Of a line's width at each end. It keeps a line that fills its place off the banner's hems.
constexpr float CardTextMargin = 0.035f;

void HideLegacyHpText(const std::string& owner) {
    Ref<Label> text;
    FindByObjectName(text, {owner + "HPText", owner + "HpText"});
    if (text) text->Object().SetActive(false);
}

// The names that CreateProfileUi and CreateHpBar give to new pieces are among those sought here,
// so a renamed piece has to change in both places. The second line is a title for the player but
// stats for the opponent, hence the split by side.
void FindPieces(BattleMatchController::FighterView& view, BattleBoardSide side) {
    const std::string owner(SideName(side));
    FindByObjectName(view.Art, {owner + "BattleSprite", owner + "CharacterBattleSprite", owner + "ProfileSprite"});
    FindByObjectName(view.Rank, {owner + "Rank", owner + "RankText", owner + "RankTier"});
    FindByObjectName(view.HpBarFill, {owner + "HpBarFill", owner + "HPBarFill"});
    FindByObjectName(view.HpBarText, {owner + "HpBarText", owner + "HPBarText"});
    if (side == Player) {
        FindByObjectName(view.Name, {"PlayerName", "PlayerNameText"});
        FindByObjectName(view.Stats, {"PlayerTitle", "PlayerTitleText"});
    } else {
        FindByObjectName(view.Name, {"OpponentName"});
        FindByObjectName(view.Stats, {"OpponentStats", "OpponentStatsText"});
    }
}

// There is no picture yet, so the image stays disabled instead of drawing an empty rectangle.
// ApplyBattleSpriteUi later hands it to ShowFighter.
Image& CreateProfileImage(SceneObject& card, std::string name, Vec2 corner, Vec2 position, Vec2 size) {
    Image& image = AddIcon(card, std::move(name), {});
    image.Object().Place(corner, position, size);
    image.SetEnabled(false);
    return image;
}

// The object name doubles as the first text, until ApplyProfileUi overwrites it.
Label& CreateProfileText(SceneObject& card, const std::string& name, const Label* font) {
    return AddLine(card, name, name, font);
}

void ApplyFlagProfileTextLayout(Label* text, const TextPlacement& placement) {
    Apply(placement, text);
    if (text) text->Margin.Left = text->Margin.Right = CardTextMargin * placement.Place.Size.X;
}

// Goes from world space into the canvas's own space, where the cards and bars are placed. A
// missing board or board area gives no box, and the layout has to cope with that.
std::optional<Box> TryResolveBoardBoundsInCanvas(const BattleBoard* board, const SceneObject& canvas) {
    if (!board || !board->boardArea) return std::nullopt;
    return canvas.LocalToWorld().Inverse().Bounds(board->boardArea->WorldBounds());
}

} // namespace

void BattleMatchController::SetUpScreen() {
    for (BattleBoardSide side : BothSides) AutoResolveProfileUi(side);
    AutoResolveResultPanelUi();
    HideResultPanel();
    ApplyBattleProfileLayout();
    for (BattleBoardSide side : BothSides) {
        ApplyProfileUi(side);
        ApplyBattleSpriteUi(side);
    }
    // Comes last, when the pieces are resolved, placed and filled.
    if (BattleHudUI* panel = Scenes::Find<BattleHudUI>(Search::WithInactive)) panel->Refresh();
}

void BattleMatchController::AutoResolveProfileUi(BattleBoardSide side) {
    if (hideLegacyPlayerHpText) HideLegacyHpText(std::string(SideName(side)));
    FighterView& view = fighters[side];
    FindPieces(view, side);
    // The HP pieces do not count here, because CreateHpBar fills those gaps by itself.
    const bool complete = view.Art && view.Name && view.Stats && view.Rank;
    if (!complete && BySide(side, createPlayerProfileUiIfMissing, createOpponentProfileUiIfMissing))
        CreateProfileUi(side);
    // With no piece found and none created there is no card, and so no bar is added.
    if (SceneObject* card = ResolveProfileRoot(side)) CreateHpBar(side, *card);
}

void BattleMatchController::CreateProfileUi(BattleBoardSide side) {
    SceneObject* canvas = SceneCanvas();
    if (!canvas) return;
    FighterView& view = fighters[side];
    const std::string owner(SideName(side));
    // The player's card is taken from the parent of an existing name. The opponent gets a new card
    // object, and ApplyCardLayout then gathers the pieces found elsewhere onto the resolved card.
    SceneObject* card = side == Player ? FirstParentOf({view.Name}) : nullptr;
    // The corner nearest the middle of the screen: the player's card hangs by its right corner and
    // the opponent's by its left, so both offsets count from the top centre.
    const Vec2 innerCorner = BySide(side, Align::TopRight, Align::TopLeft);
    if (!card) {
        card = &canvas->CreateChild(owner + "ProfileHUD");
        card->Place(Align::Top, innerCorner, BySide(side, playerProfileUiOffset, opponentProfileUiOffset),
                    BySide(side, playerProfileUiSize, opponentProfileUiSize));
    }
    if (!view.Art)
        view.Art = CreateProfileImage(*card, owner + "BattleSprite", innerCorner,
                                      BySide(side, playerBattleSpriteOffset, opponentBattleSpriteOffset),
                                      BySide(side, playerBattleSpriteSize, opponentBattleSpriteSize));

    // New lines borrow the font of a name that the scene already has. It is null when neither side
    // has one yet.
    const Label* font = fighters.Player.Name ? fighters.Player.Name : fighters.Opponent.Name;
    if (!view.Name) {
        view.Name = CreateProfileText(*card, owner + "Name", font);
        view.Name->Bold = true;
    }
    if (!view.Stats) view.Stats = CreateProfileText(*card, side == Player ? "PlayerTitle" : "OpponentStats", font);
    if (!view.Rank) view.Rank = CreateProfileText(*card, owner + "Rank", font);
}

// The order of the list decides which parent wins when pieces lie on different objects: the art's
// parent comes before the name's. ApplyCardLayout then moves the other pieces there.
SceneObject* BattleMatchController::ResolveProfileRoot(BattleBoardSide side) const {
    const FighterView& view = fighters[side];
    return FirstParentOf({view.Art, view.Name, view.Stats, view.Rank});
}

void BattleMatchController::ApplyProfileUi(BattleBoardSide side) {
    const FighterView& view = fighters[side];
    const FighterRecord record = side == Player ? FighterRecord::OfPlayer(ProfileService::CurrentProfile(),
                                                                          fallbackPlayerName, fallbackPlayerRankTier)
                                                : FighterRecord::OfOpponent();
    const std::string rankLine = record.RankLine(BySide(side, playerRankFormat, opponentRankFormat));

    // A card without a line for the rank carries it after the name.
    std::string name = record.Name;
    if (!view.Rank && side == Opponent) name += " [" + rankLine + "]";
    // The player's name takes the rank only when the stats line is missing too, and then just
    // RankPart, not the whole rank line.
    if (!view.Rank && !view.Stats && side == Player) name += " [" + record.RankPart(playerRankFormat) + "]";
    SetLiteralText(view.Name, name);
    SetLiteralText(view.Stats, record.FormatBattleProfileStats());
    SetLiteralText(view.Rank, rankLine);
}

// The opponent's id is set by EnsureOpponentBattleCharacter, which has to run first. Without a
// catalogue the result is null.
const BattleCharacterData* BattleMatchController::ResolveBattleCharacter(BattleBoardSide side) const {
    if (side == Player) return BattleCharacterSelectionService::Selected();
    const BattleCharacterDatabase* catalogue = BattleCharacterDatabase::Instance;
    return catalogue ? catalogue->GetCharacterOrNull(opponentBattleCharacterId) : nullptr;
}

void BattleMatchController::ApplyBattleSpriteUi(BattleBoardSide side) {
    const bool mirrored = side == Opponent;
    if (Image* art = fighters[side].Art)
        ShowFighter(*art, ResolveBattleCharacter(side), mirrored, mirrored && flipOpponentBattleSpriteX);
    // Runs even when this side has no art, since the parry choice shows both characters and would
    // otherwise keep an old one.
    SyncParryChoiceCharacterSprites();
}

void BattleMatchController::HandleSelectedCharacterChanged() {
    ApplyPlayerBattleSpriteUi();
    ApplyBattleProfileLayout();
}

void BattleMatchController::SyncParryChoiceCharacterSprites() {
    // Searched again on each call until it is found, inactive objects included, and kept from then
    // on.
    if (!parryChoiceUi) parryChoiceUi = Scenes::Find<BattleParryChoiceUI>(Search::WithInactive);
    if (parryChoiceUi)
        parryChoiceUi->SetCharacters(ResolveBattleCharacter(Player), ResolveBattleCharacter(Opponent),
                                     flipOpponentBattleSpriteX);
}

// Prefers the canvas that the HUD pieces really lie on, so that measuring and placing use the same
// space. SceneCanvas serves when none of them has one.
SceneObject* BattleMatchController::ResolveBattleHudCanvas() const {
    for (const Component* piece :
         std::initializer_list<Component*>{roundText, fighters.Player.Art, fighters.Opponent.Art})
        if (const Canvas* canvas = piece ? piece->Object().GetInParents<Canvas>() : nullptr) return &canvas->Object();
    return SceneCanvas();
}

HudFrame BattleMatchController::MeasureHud() const {
    const SceneObject* canvas = ResolveBattleHudCanvas();
    if (!canvas) return {Screen::Size()};
    const Box bounds = canvas->Bounds();
    // A canvas of one unit or less in either direction has no usable size yet, so the screen size
    // replaces it. A canvas of 0 by 0 on a 1920 by 1080 screen is treated as 1920 by 1080.
    return {.Size = bounds.Width() > 1 && bounds.Height() > 1 ? bounds.Size() : Screen::Size(),
            .Canvas = bounds,
            .Boards = {TryResolveBoardBoundsInCanvas(boards.Player, *canvas),
                       TryResolveBoardBoundsInCanvas(boards.Opponent, *canvas)},
            .Magnification = magnification};
}

// The boards may follow a new canvas a frame late, and the cards hang over the boards.
void BattleMatchController::RefitBattleHudWhenCanvasSizeChanges() {
    // A canvas change below one unit is ignored, so 1080 to 1080.4 in height does nothing, while a
    // board box is compared exactly. The layout pass stores the new measurement, so an unchanged
    // HUD is not laid out again.
    const HudFrame hud = MeasureHud();
    if (Distance(hud.Size, lastHud.Size) >= 1 || hud.Boards != lastHud.Boards) ApplyBattleProfileLayout();
}

// The measurement must come first, because the bar and result passes read lastHud. The result
// panel comes last, because the passes before it raise objects to the front and would cover it.
void BattleMatchController::ApplyBattleProfileLayout() {
    lastHud = MeasureHud();
    const CardsLayout cards = LayOutCards(lastHud);
    for (BattleBoardSide side : BothSides) ApplyCardLayout(side, cards);
    ApplyBoardHpBarLayouts();
    ApplyRoundHudLayout(LayOutRoundTexts(lastHud, cards));
    RefitResultPanel();
}

void BattleMatchController::ApplyCardLayout(BattleBoardSide side, const CardsLayout& layout) {
    SceneObject* card = ResolveProfileRoot(side);
    if (!card) return;
    const FighterView& view = fighters[side];
    for (const Component* piece : std::initializer_list<Component*>{view.Name, view.Stats, view.Rank, view.Art}) {
        // A piece that is itself the card cannot become its own child.
        if (!piece || &piece->Object() == card) continue;
        piece->Object().SetParent(card);
        // Each piece goes in front of those before it, so the art ends up above the texts.
        piece->Object().BringToFront();
    }
    ApplyBattleProfilePanelBackground(*card, side == Player);

    // Placed after the pieces have their new parent, since their placements are meant for the
    // card.
    Apply(layout.Card[side], *card);
    if (view.Art) Apply(layout.Art[side], view.Art->Object());
    ApplyFlagProfileTextLayout(view.Name, layout.Name);
    ApplyFlagProfileTextLayout(view.Stats, layout.Stats);
    ApplyFlagProfileTextLayout(view.Rank, layout.Rank);
}

void BattleMatchController::ApplyBattleProfilePanelBackground(SceneObject& card, bool flipX) {
    if (!battleProfilePanelSprite)
        battleProfilePanelSprite = Resources::LoadSprite(battleProfilePanelSpriteResourcePath);
    const Sprite& art = battleProfilePanelSprite;

    // A scene's card may show the art already, and it must not be drawn twice.
    if (Image* own = card.Get<Image>()) own->SetEnabled(false);
    // On a second pass this also turns off the background made below, which is why that one is
    // enabled again at the end.
    for (SceneObject* child : card.Children())
        if (Image* image = child->Get<Image>(); image && art && image->Picture == art) image->SetEnabled(false);

    SceneObject& object = EnsureChild(card, "BattleProfilePanelBackground");
    // The mirroring turns about the pivot. With the pivot on the left edge, a panel 400 wide would
    // flip out of the card and cover the 400 beside it.
    object.Pivot = Align::Centre;
    object.Stretch();
    object.Scale.X = flipX ? -1 : 1;
    // Keeps the panel behind the name, stats, rank and art.
    object.SendToBack();

    Image& background = object.GetOrAdd<Image>();
    background.Picture = art;
    background.Tint = art ? battleProfilePanelColor : PlainCardColor;
    background.Fit = art ? battleProfilePanelImageType : ImageFit::Stretch;
    background.TakesHits = battleProfilePanelRaycastTarget;
    background.SetEnabled(true);
}

} // namespace Tavelorin::DadaradAdid
