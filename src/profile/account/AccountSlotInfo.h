#pragma once

#include "profile/PlayerGender.h"
#include "profile/ProfileRules.h"

#include <array>
#include <string>

namespace Tavelorin::DadaradAdid {

/// One profile slot of an account, as the game server reports it.
struct AccountSlotInfo {
    int SlotIndex = 1;
    std::string Nickname;
    std::string PublicPlayerId;
    int Age = 0;
    PlayerGender Gender = PlayerGender::NotSpecified;
    int AvatarId = 0;
    bool Occupied = false;
    bool InUseByOtherDevice = false;
    /// The server's own text.
    std::string LastActiveAt;

    static AccountSlotInfo Empty(int slotIndex) { return {.SlotIndex = ClampSlotIndex(slotIndex)}; }
};

/// All the slots of an account, in order; free until told otherwise.
class AccountSlots {
public:
    /// Slots count from 1; an index out of range means the nearest one.
    AccountSlotInfo& operator[](int slotIndex) { return slots[ClampSlotIndex(slotIndex) - 1]; }
    const AccountSlotInfo& operator[](int slotIndex) const { return slots[ClampSlotIndex(slotIndex) - 1]; }

    /// Slot 1 when all are free.
    int FindFirstOccupiedSlot() const {
        const auto occupied = std::ranges::find_if(slots, &AccountSlotInfo::Occupied);
        return occupied == slots.end() ? 1 : occupied->SlotIndex;
    }

private:
    std::array<AccountSlotInfo, ProfileSlotCount> slots{AccountSlotInfo::Empty(1), AccountSlotInfo::Empty(2),
                                                        AccountSlotInfo::Empty(3)};
};

} // namespace Tavelorin::DadaradAdid
