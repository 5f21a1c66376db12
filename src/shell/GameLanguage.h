#pragma once

namespace Tavelorin::DadaradAdid {

/// The interface languages. The numbers are what the preference store holds.
enum class GameLanguage { Russian = 0, English = 1, Turkish = 2 };

} // namespace Tavelorin::DadaradAdid
