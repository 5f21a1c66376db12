#include "duel/match/BattleMatchController.h"

#include "characters/BattleCharacterSelectionService.h"
#include "duel/SceneLookup.h"
#include "duel/board/BattleBoard.h"
#include "duel/screen/BattleHudUI.h"
#include "duel/screen/BattleParryChoiceUI.h"
#include "duel/screen/DuelWidgets.h"
#include "engine/resources/Resources.h"
#include "profile/ProfileService.h"

namespace Tavelorin::DadaradAdid {
namespace {

using enum BattleBoardSide;

constexpr Color PlainCardColor{0, 0, 0, 0.42f};

void HideLegacyHpText(const std::string& owner) {
    Ref<Label> text;
    FindByObjectName(text, {owner + "HPText", owner + "HpText"});
    if (text) text->Object().SetActive(false);
}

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

std::optional<Box> BoardBoundsIn(const SceneObject& canvas, const BattleBoard* board) {
    if (!board || !board->boardArea) return std::nullopt;
    return canvas.LocalToWorld().Inverse().Bounds(board->boardArea->WorldBounds());
}

} // namespace

void BattleMatchController::SetUpScreen() {
    for (BattleBoardSide side : BothSides) AutoResolveProfileUi(side);
    AutoResolveResultPanelUi();
    if (resultPanelRoot) resultPanelRoot->SetActive(false);
    for (BattleBoardSide side : BothSides) ApplyProfileUi(side);
    if (BattleHudUI* panel = Scenes::Find<BattleHudUI>(Search::WithInactive)) panel->Refresh();
    ApplyBattleProfileLayout();
    ApplyBattleSpriteUi();
}

void BattleMatchController::AutoResolveProfileUi(BattleBoardSide side) {
    if (hideLegacyPlayerHpText) HideLegacyHpText(std::string(SideName(side)));
    FighterView& view = fighters[side];
    FindPieces(view, side);
    if (createProfileUiIfMissing[side] && !(view.Art && view.Name && view.Stats && view.Rank)) CreateProfileUi(side);
    if (SceneObject* card = ResolveProfileRoot(side)) CreateHpBar(side, *card);
}

void BattleMatchController::CreateProfileUi(BattleBoardSide side) {
    SceneObject* canvas = SceneCanvas();
    if (!canvas) return;
    FighterView& view = fighters[side];
    const std::string owner(SideName(side));
    SceneObject* card = side == Player ? FirstParentOf({view.Name}) : nullptr;
    if (!card) card = &canvas->CreateChild(owner + "ProfileHUD");

    const Label* font = fighters.Player.Name ? fighters.Player.Name : fighters.Opponent.Name;
    if (!view.Art) view.Art = AddIcon(*card, owner + "BattleSprite", {});
    if (!view.Name) {
        view.Name = AddLine(*card, owner + "Name", {}, font);
        view.Name->Bold = true;
    }
    if (!view.Stats) view.Stats = AddLine(*card, side == Player ? "PlayerTitle" : "OpponentStats", {}, font);
    if (!view.Rank) view.Rank = AddLine(*card, owner + "Rank", {}, font);
}

SceneObject* BattleMatchController::ResolveProfileRoot(BattleBoardSide side) const {
    const FighterView& view = fighters[side];
    return FirstParentOf({view.Art, view.Name, view.Stats, view.Rank});
}

void BattleMatchController::ApplyProfileUi(BattleBoardSide side) {
    const FighterView& view = fighters[side];
    const FighterRecord record = side == Player ? FighterRecord::OfPlayer(ProfileService::CurrentProfile(),
                                                                          fallbackPlayerName, fallbackPlayerRankTier)
                                                : FighterRecord::OfOpponent();
    const std::string rankLine = record.RankLine(rankFormat[side]);

    // A card without a line for the rank carries it after the name.
    std::string name = record.Name;
    if (!view.Rank && side == Opponent) name += " [" + rankLine + "]";
    if (!view.Rank && !view.Stats && side == Player) name += " [" + record.RankPart(rankFormat[side]) + "]";
    SetText(view.Name, name);
    SetText(view.Stats, record.StatsLine());
    SetText(view.Rank, rankLine);
}

void BattleMatchController::ApplyBattleSpriteUi() {
    const BattleCharacterDatabase* catalogue = BattleCharacterDatabase::Instance;
    const BattleCharacterData* player = BattleCharacterSelectionService::Selected();
    const BattleCharacterData* opponent =
        catalogue ? catalogue->GetCharacterOrNull(opponentBattleCharacterId) : nullptr;
    if (Image* art = fighters.Player.Art) ShowFighter(*art, player, false, false);
    if (Image* art = fighters.Opponent.Art) ShowFighter(*art, opponent, true, flipOpponentBattleSpriteX);

    if (!parryChoiceUi) parryChoiceUi = Scenes::Find<BattleParryChoiceUI>(Search::WithInactive);
    if (parryChoiceUi) parryChoiceUi->SetCharacters(player, opponent, flipOpponentBattleSpriteX);
}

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
    return {.Size = bounds.Width() > 1 && bounds.Height() > 1 ? bounds.Size() : Screen::Size(),
            .Canvas = bounds,
            .Boards = {BoardBoundsIn(*canvas, boards.Player), BoardBoundsIn(*canvas, boards.Opponent)}};
}

void BattleMatchController::ApplyBattleProfileLayout() {
    lastHud = MeasureHud();
    const CardsLayout cards = LayOutCards(lastHud);
    SceneObject* canvas = ResolveBattleHudCanvas();
    for (BattleBoardSide side : BothSides) {
        ApplyCardLayout(side, cards);
        if (canvas) ApplyHpBarLayout(side, *canvas, LayOutHpBar(lastHud, side, *this));
    }
    ApplyRoundHudLayout(LayOutRoundTexts(lastHud, cards));
    if (resultPanelRoot) resultPanelRoot->BringToFront();
}

void BattleMatchController::ApplyCardLayout(BattleBoardSide side, const CardsLayout& layout) {
    SceneObject* card = ResolveProfileRoot(side);
    if (!card) return;
    const FighterView& view = fighters[side];
    for (const Component* piece : std::initializer_list<Component*>{view.Name, view.Stats, view.Rank, view.Art}) {
        if (!piece || &piece->Object() == card) continue;
        piece->Object().SetParent(card);
        piece->Object().BringToFront();
    }
    ApplyBattleProfilePanelBackground(*card, side == Player);

    Apply(layout.Card[side], *card);
    if (view.Art) Apply(layout.Art[side], view.Art->Object());
    Apply(layout.Name, view.Name);
    Apply(layout.Stats, view.Stats);
    Apply(layout.Rank, view.Rank);
}

void BattleMatchController::ApplyBattleProfilePanelBackground(SceneObject& card, bool flipX) {
    if (!battleProfilePanelSprite)
        battleProfilePanelSprite = Resources::LoadSprite(battleProfilePanelSpriteResourcePath);
    const Sprite& art = battleProfilePanelSprite;

    // A scene's card may show the art already, and it must not be drawn twice.
    if (Image* own = card.Get<Image>()) own->SetEnabled(false);
    for (SceneObject* child : card.Children())
        if (Image* image = child->Get<Image>(); image && art && image->Picture == art) image->SetEnabled(false);

    SceneObject& object = EnsureChild(card, "BattleProfilePanelBackground");
    object.Pivot = Align::Centre;
    object.Stretch();
    object.Scale.X = flipX ? -1 : 1;
    object.SendToBack();

    Image& background = object.GetOrAdd<Image>();
    background.Picture = art;
    background.Tint = art ? battleProfilePanelColor : PlainCardColor;
    background.Fit = art ? battleProfilePanelImageType : ImageFit::Stretch;
    background.TakesHits = battleProfilePanelRaycastTarget;
    background.SetEnabled(true);
}

} // namespace Tavelorin::DadaradAdid
