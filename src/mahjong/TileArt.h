#pragma once

#include <array>
#include <string>
#include <string_view>

/// The tile pictures that the puzzle and the duel share.
namespace Tavelorin::DadaradAdid::TileArt {

/// A picture's size in canvas units. The face is its upper left part; the side and the shadow fill the rest.
inline constexpr float Width = 110, Height = 150;
inline constexpr float FaceWidth = 96, FaceHeight = 132;
/// How far the face lies to the left of and above the tile's base.
inline constexpr float DepthX = 8, DepthY = 11;

/// Ids of the faces, ordered so that any run of neighbours is easy to tell apart.
inline constexpr std::array<std::string_view, 21> Faces{
    "RedDragon", "Bamboo",     "FourWheels", "Lotus",  "Sun",    "EastWind", "Koi",
    "Fan",       "Butterfly",  "Lantern",    "Moon",   "Leaf",   "Coin",     "Mountain",
    "Blossom",   "GreatWheel", "Wave",       "Teapot", "Pagoda", "Balance",  "ThreeWheels"};

inline constexpr std::string_view BackPath = "Mahjong/Tiles/Back";

inline std::string FacePath(std::string_view id) { return "Mahjong/Tiles/" + std::string(id); }

} // namespace Tavelorin::DadaradAdid::TileArt
