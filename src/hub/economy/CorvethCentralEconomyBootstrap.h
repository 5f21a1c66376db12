#pragma once

namespace Tavelorin::DadaradAdid {

namespace CorvethEconomyRuntime {

/// Makes the vault and the bank services where they are missing.
void EnsureServices();

} // namespace CorvethEconomyRuntime

namespace CorvethCentralEconomyBootstrap {

/// A start-up hook: keeps the services alive in every scene, and gives the hub their two windows.
void Initialize();

} // namespace CorvethCentralEconomyBootstrap

} // namespace Tavelorin::DadaradAdid
