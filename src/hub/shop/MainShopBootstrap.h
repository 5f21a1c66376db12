#pragma once

namespace Tavelorin::DadaradAdid::MainShopBootstrap {

/// A start-up hook: gives the hub its shop each time that it is loaded.
void Initialize();

} // namespace Tavelorin::DadaradAdid::MainShopBootstrap
