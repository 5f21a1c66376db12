#pragma once

namespace Tavelorin::DadaradAdid {

enum class MahjongBattleLobbyMode { None, RandomMatch, RankedMatch, FriendMatch, LocalWifiMatch };

/// The duel mode that the player chose in the lobby, kept across scene loads for the duel to read.
struct MahjongBattleLobbySession {
    static inline MahjongBattleLobbyMode SelectedMode = MahjongBattleLobbyMode::None;

    static void SetMode(MahjongBattleLobbyMode mode) { SelectedMode = mode; }
    static void Clear() { SetMode(MahjongBattleLobbyMode::None); }
};

} // namespace Tavelorin::DadaradAdid
