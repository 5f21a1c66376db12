/*
 * Activates the rack whose index equals LocalSeatIndex and deactivates the others, at start and
 * whenever the seat is set.
 */
#include "okey/controls/OkeyLocalViewGate.h"

#include "engine/core/Log.h"
#include "okey/rules/Tile.h"

namespace Tavelorin::DuveZuva {

void OkeyLocalViewGate::Apply() {
    if (AllRacks.empty()) return Log::Warning("[OkeyLocalViewGate] AllRacks list is empty.");
    // An unset entry is skipped but still counts, so the later racks keep their seat numbers.
    for (int index = 0; index < std::ssize(AllRacks); ++index)
        if (AllRacks[index]) AllRacks[index]->SetActive(index == LocalSeatIndex);
    Log::Info("[OkeyLocalViewGate] Local seat = {}", LocalSeatIndex);
}

void OkeyLocalViewGate::SetLocalSeat(int seatIndex) {
    // For example, -1 becomes 0, and SeatCount becomes SeatCount - 1.
    LocalSeatIndex = Clamp(seatIndex, 0, SeatCount - 1);
    Apply();
}

} // namespace Tavelorin::DuveZuva
