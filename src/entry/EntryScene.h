#pragma once

namespace Tavelorin::DadaradAdid {

/// "Entry": the cinematic, the start-up flow, and the services that are placed rather than made on demand.
void BuildEntryScene();

} // namespace Tavelorin::DadaradAdid
