#pragma once

#include "engine/core/Color.h"

/// The colours that texts and plates share with the pictures, named as in tools/assets/kit/palette.py.
namespace Tavelorin::Palette {

inline constexpr Color Ink = Color::FromHex(0x12232a);
inline constexpr Color Jade = Color::FromHex(0x1b6b57);
inline constexpr Color Gold = Color::FromHex(0xd4a543);
inline constexpr Color GoldLight = Color::FromHex(0xf6dc8c);
inline constexpr Color Ivory = Color::FromHex(0xf7f0dc);
inline constexpr Color Parchment = Color::FromHex(0xefe2c0);

} // namespace Tavelorin::Palette
