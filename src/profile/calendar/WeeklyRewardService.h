#pragma once

#include "profile/PlayerProfile.h"

/// The rules of the seven-day calendar: one gift each UTC day, taken in order, and a missed day is not lost.
/// Every query also runs the clock guard. Nothing here saves the profile, and a null one is blocked on day 1.
namespace Tavelorin::DadaradAdid::WeeklyRewardService {

void EnsureInitialized(PlayerProfile* profile);
void ForceResetCycle(PlayerProfile* profile);

bool IsTimeBlocked(PlayerProfile* profile);
bool CanClaimToday(PlayerProfile* profile);
bool ClaimFree(PlayerProfile* profile);
/// Twice the gold, and amethyst.
bool ClaimAd(PlayerProfile* profile);

/// The day that is claimed next, from 1.
int GetCurrentDayNumber(PlayerProfile* profile);
WeeklyRewardClaimType GetTodayClaimType(PlayerProfile* profile);
int GetFreeAltin(PlayerProfile* profile);
int GetAdAltin(PlayerProfile* profile);
int GetAdAmetist(PlayerProfile* profile);

// `dayIndex` counts from 0. A day outside the week is locked and unclaimed.
bool IsDayClaimed(PlayerProfile* profile, int dayIndex);
WeeklyRewardClaimType GetDayClaimType(PlayerProfile* profile, int dayIndex);
bool IsDayCurrent(PlayerProfile* profile, int dayIndex);
bool IsDayLocked(PlayerProfile* profile, int dayIndex);

} // namespace Tavelorin::DadaradAdid::WeeklyRewardService
