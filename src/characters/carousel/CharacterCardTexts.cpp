/*
 * Builds the strings for statistics, prices and refusals, and sets the label styles they are drawn
 * with. Shares pass through Percent, amounts of gold through WithThousands and colours through Hex
 * before they reach a format string. The gold wording is looked up on each call, so a label keeps
 * its old text until its string is built again.
 */
#include "characters/carousel/CharacterCardTexts.h"

#include "engine/ui/Label.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid::CharacterCardTexts {
namespace {

// Rounds instead of cutting off, so 0.296 reads as 30 and not 29.
int Percent(float share) { return RoundToInt(share * 100); }

std::string Hex(Color color) {
    const Pixel bytes = Pixel::From(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.R, bytes.G, bytes.B);
}

// Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
// 1,234,567. The position is signed, so a number of three digits or fewer ends the loop at once. A
// negative amount reads as 0.
std::string WithThousands(int amount) {
    std::string digits = std::to_string(std::max(0, amount));
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

void ApplyStyle(Label& label, float size, float minSize, float maxSize, Color color) {
    // Assigns the whole style at once, so a setting not named here returns to its default instead
    // of keeping what the label had.
    static_cast<TextStyle&>(label) = {
        .Typeface = Fonts::Serif(), .FontSize = size, .Overflow = TextOverflow::Ellipsis, .Bold = true};
    label.FitBetween(minSize, maxSize);
    label.Tint = color;
    label.TakesHits = false;
}

} // namespace

std::string Summary(const BattleCharacterStats& stats, std::optional<Color> backdrop) {
    // The mark tag takes eight hex digits, the last two being the alpha that Hex leaves out;
    // opaque black gives #000000FF.
    const auto line = [&](const std::string& text) {
        return backdrop ? fmt::format("<mark=#{}{:02X}> {} </mark>", Hex(*backdrop), Pixel::From(*backdrop).A, text)
                        : text;
    };
    return line(fmt::format("HP {}   ATK {}", stats.MaxHp, stats.Attack)) + "\n" +
           line(fmt::format("ARM {}%   CRIT {}%", Percent(stats.Armor), Percent(stats.CritChance)));
}

// The critical multiplier is rounded to hundredths by way of Percent, and the g format drops
// trailing zeros: 1.5 shows as x1.5 and 2 as x2.
std::string Sheet(const BattleCharacterStats& stats) {
    return fmt::format("HP: {}\nATK: {}\nARMOR: {}%\nPARRY: {}%\nCRIT: {}%\nCRIT DMG: x{:g}", stats.MaxHp, stats.Attack,
                       Percent(stats.Armor), Percent(stats.ParryChance), Percent(stats.CritChance),
                       Percent(stats.CritDamageMultiplier) / 100.0);
}

std::string Emphasised(std::string_view text, Color color) {
    return fmt::format("<b><color=#{}>{}</color></b>", Hex(color), text);
}

std::string GoldName() { return GameLocalization::TextOr("common.ix_altin", "Ix Altin"); }
std::string GoldPrice(int price) { return WithThousands(price) + " " + GoldName(); }

std::string PurchaseError(int price) {
    const std::string refusal = GameLocalization::TextOr("battle.character.not_enough_gold", "Not enough Ix Altin");
    // Without a positive price there is no amount to name, so the second line is left out.
    if (price <= 0) return refusal;
    return refusal + "\n" + GameLocalization::Format("battle.character.need_gold", WithThousands(price), GoldName());
}

void ApplyNameStyle(Label& label) { ApplyStyle(label, 30, 16, 32, {1, 0.82f, 0.28f}); }
void ApplyStatsStyle(Label& label, Color color) { ApplyStyle(label, 21, 13, 24, color); }

} // namespace Tavelorin::DadaradAdid::CharacterCardTexts
