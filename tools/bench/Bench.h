#pragma once

#include <string>
#include <vector>

/// Each measurement prints lines of JSON.
namespace Tavelorin::Bench {

/// The cost of a frame without rasterising, in the six busiest scenes.
void MeasureFrames();
/// The work of a change into each scene, and the growth of memory over many.
void MeasureSceneChanges();
/// Start-up time, and processor and memory on a still board, against an empty window. It needs a display.
void MeasureWindow();

// `MeasureWindow` starts this program again in these two roles.
void ShowFirstFrame();
void ShowStillBoard();

/// Processor time in milliseconds: of this thread, and of all of them.
double ThreadMilliseconds();
double ProcessMilliseconds();
/// `process` is a number or "self".
double ResidentMebibytes(const std::string& process = "self");
double Percentile(std::vector<double> samples, double fraction);

/// The launch record of the stage with the most tiles.
void ChooseLargestBoard();

} // namespace Tavelorin::Bench
