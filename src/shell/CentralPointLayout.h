#pragma once

#include "engine/ui/Canvas.h"

/// The hub's left column: the profile card, and the menu buttons under it.
namespace Tavelorin::DadaradAdid::CentralPointLayout {

inline constexpr float LeftX = 20;
inline constexpr float TopY = -18;
inline constexpr float MenuWidth = 285;
inline constexpr float ProfileHeight = 340;
inline constexpr float MenuButtonHeight = 84;
inline constexpr float MenuGap = 12;
inline constexpr std::string_view LeftMenuRootName = "CentralPointLeftMenu";

/// The buttons under the card, from the top.
enum MenuRow { VaultRow, BankRow, ShopRow, CalendarRow };

/// The top-left corner of a button.
constexpr Vec2 MenuButtonPosition(MenuRow row) {
    return {LeftX, TopY - ProfileHeight - MenuGap - static_cast<float>(row) * (MenuButtonHeight + MenuGap)};
}

/// The scene's canvas called "Canvas"; failing that another one, the door's last of all.
Canvas* ResolveMainCanvas();
/// The column's root, made when first asked for. Asking again never lifts it, so an open window stays above it.
SceneObject* ResolveLeftMenuRoot(Canvas* canvas = nullptr);
void SetTopLeft(SceneObject& object, Vec2 position, Vec2 size);

} // namespace Tavelorin::DadaradAdid::CentralPointLayout
