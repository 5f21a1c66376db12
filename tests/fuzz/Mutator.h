#pragma once

#include <random>
#include <string>

namespace Tavelorin {

/// Damages texts and packets. Most changes put an awkward value in place of a sound one and leave the syntax whole,
/// since an input that the parser turns down reaches none of the code behind it.
class Mutator {
public:
    explicit Mutator(int seed) : generator(seed) {}

    /// A few changes to `text`, some with pieces of `donor`.
    std::string Mutate(std::string text, std::string_view donor);
    std::size_t Below(std::size_t count) { return generator() % count; }

private:
    void ReplaceValue(std::string& text);
    void ReplaceBytes(std::string& packet);
    void BreakSyntax(std::string& text, std::string_view donor);
    std::string AwkwardNumber();
    std::string AwkwardText();

    std::mt19937_64 generator;
};

} // namespace Tavelorin
