#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Each measurement prints lines of JSON.
namespace Tavelorin::Bench {

/// The cost of a frame without rasterising, in the six busiest scenes.
void MeasureFrames();
/// The work of a change into each scene, and the growth of memory over many.
void MeasureSceneChanges();
/// Start-up time, and processor and memory in the cinematic, each menu and on a still board, against an empty
/// window: the cinematic over its whole run, the rest over minutes as a player leaves them, each with its worst ten
/// seconds beside its average. It needs a display.
void MeasureWindow();

// `MeasureWindow` starts this program again in these roles.
void ShowFirstFrame();
/// Reaches the scene as a player would, and reports how it rests there.
void ShowResting(std::string_view scene);

/// Processor time in milliseconds: of this thread, and of all of them. Another process's is counted in the
/// kernel's ticks, of a hundredth of a second.
double ThreadMilliseconds();
double ProcessMilliseconds();
double ProcessMilliseconds(const std::string& process);
/// `process` is a number or "self".
double ResidentMebibytes(const std::string& process = "self");
double Percentile(std::vector<double> samples, double fraction);

/// The launch record of the stage with the most tiles.
void ChooseLargestBoard();

} // namespace Tavelorin::Bench
