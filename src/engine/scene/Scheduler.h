#pragma once

#include "engine/scene/Routine.h"

/// Resumes the running routines, in the order in which they were started.
namespace Tavelorin::Scheduler {

/// Runs the first step. `adopt` gets the handle before that, so that the step can already be stopped.
void Start(Routine routine, const std::function<void(RoutineHandle)>& adopt);
void ResumeDue();
void ResumeAtEndOfFrame();
void Clear();

} // namespace Tavelorin::Scheduler
