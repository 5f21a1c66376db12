#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavelorin::DadaradAdid {

class BattleCharacterModelView;
struct BattleCharacterData;

/// The hub's corner that shows the selected duel character. Every way into it leads to the duel lobby, where the
/// choosing is done. Each part is optional.
class MainLobbySelectedCharacterView : public Component {
public:
    Ref<Image> lobbyCharacterImage;
    /// These two are on the figure's object unless set.
    Ref<BattleCharacterModelView> lobbyCharacterModelView;
    Ref<Button> lobbyCharacterClickButton;
    Ref<Button> selectCharacterButton, changeCharacterButton;
    Ref<Label> selectCharacterButtonText, changeCharacterButtonText, selectedCharacterNameText;
    Ref<SceneObject> emptyStateRoot, selectedStateRoot;

    std::string battleLobbySceneName = "LobbyMahjongBattle";
    bool loadSceneOnClick = true;
    bool openSelectionByLobbyCharacterClick = true;
    /// Hides the change button; one that holds the figure only loses its look.
    bool hideExplicitCharacterButtons = true;
    std::string selectButtonTextValue = "Выбрать персонажа";
    std::string changeButtonTextValue = "Сменить персонажа";
    std::string emptyNameText;

    Sprite fallbackLobbySprite;
    bool useSelectSpriteIfLobbySpriteMissing = true;
    bool preserveAspect = true;
    bool anchorToBottomLeft = true;
    bool useNativeSize = false;
    /// Shrinks the figure to the box below; it is never enlarged.
    bool limitSize = true;
    float maxWidth = 420, maxHeight = 420;
    float imageOffsetX = 12, imageOffsetY = 0;

    void Refresh();
    void OpenBattleLobby();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void OnDisable() override;

    void ShowFigure(const BattleCharacterData* row);
    void PlaceFigure();
    void MakeFigureTappable();
    void RefreshChangeButton(bool hasCharacter);
};

} // namespace Tavelorin::DadaradAdid
