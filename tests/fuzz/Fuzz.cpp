/*
 * Feeds the samples unchanged first and then mutated copies of them in rotation, each under its
 * own watchdog. VisitAScene goes through the scene list in order, one further at each call, and
 * starts again after the last.
 */
#include "fuzz/Fuzz.h"

#include "fuzz/Mutator.h"
#include "support/Effort.h"
#include "support/Watchdog.h"

#include <fstream>

namespace Tavelorin {
namespace {

constexpr unsigned InputPatience = 120;
constexpr std::size_t InputsPerReport = 10'000;

} // namespace

void Fuzz::Attack(const FuzzTarget& target) {
    const auto evidence = std::filesystem::temp_directory_path() / fmt::format("tavelorin-fuzz-{}", getpid());
    std::cout << "The latest input is in " << evidence << std::endl;

    const std::vector<Sample>& samples = target.Samples;
    const std::size_t inputs = samples.size() + Effort::FuzzInputs();
    Mutator mutator(Effort::Seed());
    // An accepted input is played on with when taken exceeds the square of dwelt, so the first
    // ones are the 1st, 2nd, 5th and 10th.
    std::size_t taken = 0, dwelt = 0;
    for (std::size_t index = 0; index < inputs; ++index) {
        Sample input = samples[index % samples.size()];
        if (index >= samples.size())
            input.Text = mutator.Mutate(input.Text, samples[mutator.Below(samples.size())].Text);
        // Written before the game sees the input. The temporary stream closes at the end of the
        // statement, so the file is complete even if Feed brings the process down.
        std::ofstream(evidence) << input.Route << '\n' << input.Text;

        const Watchdog watchdog(InputPatience);
        // Dwelling grows with the root of the effort: a dozen times in a brief run, a thousand in a million inputs.
        if (target.Feed(input) && ++taken > dwelt * dwelt && target.Dwell) {
            target.Dwell();
            ++dwelt;
        }
        ASSERT_THAT(Exceptions(), IsEmpty());
        if (HasFailure()) return;
        TakeWarnings();
        if (const std::size_t done = index + 1; done % InputsPerReport == 0 || done == inputs)
            std::cout << done << " inputs, " << taken << " taken in, " << dwelt << " played on with" << std::endl;
    }
    std::filesystem::remove(evidence);
    EXPECT_GT(taken, inputs / 20) << "Hardly any input gets past the parser: the samples are out of date.";
}

void Fuzz::VisitAScene() {
    const std::vector<SceneEntry> scenes = DadaradAdid::SceneList();
    Play(fmt::format("scene {}\nmonkey 1", scenes[visits++ % scenes.size()].Name));
}

} // namespace Tavelorin
