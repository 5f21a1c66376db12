#pragma once

#include "blocks/BlockWell.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <optional>

namespace Tavelorin::DadaradAdid {

/// The falling-block game on the keyboard, and its screen. Elements that are not set here are looked for by name among
/// the canvas's children, and otherwise built for an upright screen.
class FallingBlocksGame : public Component {
public:
    Ref<Canvas> canvas;
    Ref<SceneObject> boardRoot;
    /// An image to copy for each cell. Plain squares without one.
    Ref<SceneObject> cellPrefab;
    Ref<Button> startButton;
    Ref<Label> scoreText;
    Ref<Label> linesText;
    Ref<Label> statusText;
    Ref<Label> controlsText;

    std::string startLabel = "Начать";
    std::string restartLabel = "Заново";
    std::string idleStatusLabel = "Нажми «Начать»";
    std::string playingStatusLabel = "Игра идёт";
    std::string gameOverStatusLabel = "Игра окончена";
    std::string controlsLabel = "← → движение     ↑ поворот     ↓ быстрее     Space сброс";
    /// Whether a canvas that is set gets its missing elements.
    bool createEditableUiAutomatically = true;

    /// Also in the middle of a game.
    void StartGame();
    /// None before the first game.
    const BlockWell* Well() const { return well ? &*well : nullptr; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void HandleKeyboard();
    void MoveSideways(int direction);

    void CreateEditableUiIfNeeded();
    void EnsureBoardCells();
    void DrawBoard();
    void UpdateTexts();

    std::optional<BlockWell> well;
    /// The top row first.
    std::vector<Ref<Image>> cells;
    float fallTimer = 0;
    float moveRepeatTimer = 0;
    float softDropRepeatTimer = 0;
    int heldMoveDirection = 0;
};

} // namespace Tavelorin::DadaradAdid
