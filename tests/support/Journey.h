#pragma once

#include "drive/Driver.h"
#include "support/GameTest.h"

namespace Tavelorin {

/// The whole game, played through the driver. It starts with its first use, so `options` can be changed before that.
class Journey : public GameTest {
protected:
    DriverOptions options{.Game = {.DataFolder = DataFolder()}};
    /// What the game's clock says at the next start: noon, so that no test trips over midnight.
    Ticks startTime = DateTime{2027, 3, 10, 12}.ToTicks();

    /// Driver commands, one a line. The first that fails ends the test.
    void Play(std::string_view script);
    /// Closes the game. It starts again with its next use, on the same data folder and with the clock running on.
    void Quit();

    Driver& GetDriver();
    Player& GetPlayer() override { return GetDriver().GetPlayer(); }

    void TearDown() override { Quit(); }

private:
    std::optional<Driver> driver;
};

} // namespace Tavelorin
