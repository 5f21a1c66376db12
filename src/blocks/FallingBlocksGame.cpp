/*
 * Drives a BlockWell from the keyboard and the frame clock. Each frame of a running game applies
 * the keys first, then gravity when enough time has passed, and finally redraws the cells and
 * texts. Creating the component prepares the screen only; a well exists from the first StartGame
 * on.
 */
#include "blocks/FallingBlocksGame.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tavelorin::DadaradAdid {
namespace {

constexpr float MoveRepeatDelay = 0.18f;
constexpr float MoveRepeatInterval = 0.07f;
constexpr float SoftDropRepeatInterval = 0.045f;

bool WasPressed(Key arrow, Key letter) { return Input::WasPressed(arrow) || Input::WasPressed(letter); }

/// A tap that begins and ends between two frames counts too.
bool IsDown(Key arrow, Key letter) {
    return Input::IsHeld(arrow) || Input::IsHeld(letter) || WasPressed(arrow, letter);
}

bool IsLeftPressed() { return IsDown(Key::Left, Key::A); }
bool IsRightPressed() { return IsDown(Key::Right, Key::D); }
bool IsSoftDropPressed() { return IsDown(Key::Down, Key::S); }
bool WasRotatePressed() { return WasPressed(Key::Up, Key::W); }
bool WasHardDropPressed() { return Input::WasPressed(Key::Space); }

/// Counts a held key's timer down, and winds it up again when it has run out.
bool Repeats(float& timer, float interval) {
    // A timer at 0 fires on the first call. The overshoot is dropped, so there is at most one
    // repeat per frame.
    timer -= Time::Delta();
    if (timer > 0) return false;
    timer = interval;
    return true;
}

} // namespace

void FallingBlocksGame::OnCreate() {
    CreateEditableUiIfNeeded();
    EnsureBoardCells();
    if (startButton) startButton->Clicked.Add(this, &FallingBlocksGame::StartGame);
    DrawBoard();
    UpdateTexts();
}

void FallingBlocksGame::StartGame() {
    // Replaces any running well, so a restart begins with an empty board and zero score.
    well.emplace([] { return Random::Int(0, std::ssize(Shapes)); });
    fallTimer = moveRepeatTimer = softDropRepeatTimer = 0;
    heldMoveDirection = 0;
    DrawBoard();
    UpdateTexts();
}

void FallingBlocksGame::OnUpdate() {
    // Returning early loses nothing: the frame in which the game ended still drew its final state.
    if (!well || well->IsGameOver()) return;
    HandleKeyboard();
    fallTimer += Time::Delta();
    if (fallTimer >= well->FallInterval()) {
        // Starts again from 0 instead of carrying the rest over, so even a very long frame moves
        // the piece down only one row by gravity.
        fallTimer = 0;
        well->StepDown();
    }
    DrawBoard();
    UpdateTexts();
}

void FallingBlocksGame::HandleKeyboard() {
    // Left and right held together cancel out to 0.
    MoveSideways(IsRightPressed() - IsLeftPressed());
    if (WasRotatePressed()) well->RotatePiece();

    // Releasing the key resets the timer to 0, so the next press steps down at once and not after
    // the interval.
    if (!IsSoftDropPressed())
        softDropRepeatTimer = 0;
    else if (Repeats(softDropRepeatTimer, SoftDropRepeatInterval))
        well->StepDown();

    // Comes last, so a move or turn made in the same frame still takes effect before the piece
    // drops.
    if (WasHardDropPressed()) well->HardDrop();
}

void FallingBlocksGame::MoveSideways(int direction) {
    // Stores the new direction and compares it with the old one in one step; a change of side thus
    // counts as a fresh press.
    const bool isNew = std::exchange(heldMoveDirection, direction) != direction;
    if (isNew) moveRepeatTimer = MoveRepeatDelay;
    // A fresh press moves at once, then after 0.18 seconds, then every 0.07 while held. Repeats is
    // not called on the first frame, so the longer delay stays whole.
    if (direction != 0 && (isNew || Repeats(moveRepeatTimer, MoveRepeatInterval))) well->TryMove({direction, 0});
}

} // namespace Tavelorin::DadaradAdid
