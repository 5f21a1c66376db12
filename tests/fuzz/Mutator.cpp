/*
 * Damages an input through one to eight random changes. Three times in four the syntax is kept,
 * and values in a text or bytes in a packet are replaced; otherwise pieces are cut, copied or
 * inserted anywhere. Every choice draws on the same seeded generator, so adding or removing a draw
 * changes all the inputs that follow.
 */
#include "fuzz/Mutator.h"

namespace Tavelorin {
namespace {

// clang-format off
constexpr std::string_view Numbers[] = {
    "0", "-1", "1", "255", "65536", "1000000000", "2147483646", "2147483647", "-2147483648", "-2147483647"};
// These lie outside the range of a 32-bit integer or are not whole numbers.
constexpr std::string_view OutsizeNumbers[] = {
    "2147483648", "3155378975999999999", "9223372036854775807", "-9223372036854775808", "18446744073709551616",
    "0.5", "1e-45", "3e38", "-3e38", "1e999", "NaN", "Infinity"};
constexpr std::string_view Texts[] = {
    "", " ", "0", "-1", "null", "Привет", "İıß", "😀", "\\u0000", "\\n", "\\ud800", "\xff\xc0", "%00%", "{0}{9}{",
    "../../x", "' OR 1=1 --", "<size=1000>", "<color=#", "</b>&amp", "|", "0001-01-01T00:00:00Z",
    "9999-12-31T23:59:59.9999999-14:00"};
// The zero byte needs its length spelled out, since a view of the bare literal would be empty.
constexpr std::string_view Syntax[] = {
    "null", "true", "[]", "{}", "[null]", "\"", ",", ":", "[", "{", "<", ">", "&", "=", "|", "\n", "\\", {"\0", 1}};
/// The last three are floats: the greatest, the least, and one that is no number.
constexpr std::string_view Bytes[] = {
    {"\0", 1}, "\1", "\2", "\x40", "\x7f", "\x80", "\xff", "\xff\xff\x7f\x7f", "\xff\xff\x7f\xff", "\xff\xff\xff\xff"};
// clang-format on

/// What stands around the values of JSON, queries, tags and lines of fields.
constexpr std::string_view Separators = "\"{}[],:&=?|<>\n";
constexpr std::size_t LongestPiece = 200;

} // namespace

std::string Mutator::Mutate(std::string text, std::string_view donor) {
    const bool keepSyntax = Below(4) > 0;
    // A zero byte marks a packet. This is settled before the first change, so all changes to one
    // input are of the same kind.
    const bool isBinary = text.find('\0') != text.npos;
    for (std::size_t changes = 1 + Below(1 + Below(8)); changes > 0; --changes) {
        if (keepSyntax && isBinary)
            ReplaceBytes(text);
        else if (keepSyntax)
            ReplaceValue(text);
        else
            BreakSyntax(text, donor);
    }
    return text;
}

// Collects what stands between separators, leaves out names, and replaces one piece. In {"id": 1,
// "n": "x, y"} the candidates are 1 and x, y: the comma within quotes does not end a value, and id
// and n are followed by a quote and a colon.
void Mutator::ReplaceValue(std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> values;
    for (std::size_t start = 0, end = 0; (start = text.find_first_not_of(Separators, end)) != text.npos;) {
        const bool quoted = start > 0 && text[start - 1] == '"';
        end = std::min(text.find_first_of(quoted ? "\"" : Separators, start), text.size());
        // A lone blank between separators shrinks to nothing here and is then left out.
        start = std::min(text.find_first_not_of(' ', start), end);
        const bool isName = text.compare(end, 2, "\":") == 0 || text.compare(end, 1, "=") == 0;
        if (start < end && !isName) values.emplace_back(start, end - start);
        end += quoted;
    }
    if (values.empty()) return;

    // Booleans and numbers are replaced by their own kind, so that the parser still accepts them.
    // Other text is replaced half of the time and otherwise gets the awkward piece put in front.
    const auto [start, length] = values[Below(values.size())];
    const std::string old = text.substr(start, length);
    if (old == "true" || old == "false")
        text.replace(start, length, old == "true" ? "false" : "true");
    else if (old.find_first_not_of("-.0123456789") == old.npos)
        text.replace(start, length, AwkwardNumber());
    else
        text.replace(start, Below(2) ? length : 0, AwkwardText());
}

// Overwrites in place, so the fields behind keep their positions; the packet grows only when the
// piece runs past its end. It must not be empty, because Below divides by its size.
void Mutator::ReplaceBytes(std::string& packet) {
    const std::string_view bytes = Bytes[Below(std::size(Bytes))];
    packet.replace(Below(packet.size()), bytes.size(), bytes);
}

void Mutator::BreakSyntax(std::string& text, std::string_view donor) {
    // The added one allows a position at the very end, and keeps Below from dividing by zero when
    // the text is empty.
    const std::size_t at = Below(text.size() + 1);
    // Gives 0 to 199, with short lengths likelier.
    const std::size_t length = Below(1 + Below(LongestPiece));
    switch (Below(6)) {
        case 0: text.erase(at, Below(4) ? length : text.npos); break;
        case 1: text.insert(at, text.substr(at, length)); break;
        case 2: text.insert(at, donor.substr(Below(donor.size() + 1), length)); break;
        case 3: text.replace(at, Below(2), Syntax[Below(std::size(Syntax))]); break;
        case 4: text.replace(at, Below(2), Below(2) ? AwkwardText() : AwkwardNumber()); break;
        default: text.replace(at, 1, 1, static_cast<char>(Below(256)));
    }
}

std::string Mutator::AwkwardNumber() {
    // A third are small numbers, from 0 to 199, which have a better chance of passing for an index
    // or a count.
    if (Below(3) == 0) return std::to_string(Below(1 + Below(200)));
    return std::string(Below(4) ? Numbers[Below(std::size(Numbers))]
                                : OutsizeNumbers[Below(std::size(OutsizeNumbers))]);
}

std::string Mutator::AwkwardText() {
    const std::string_view piece = Texts[Below(std::size(Texts))];
    std::string text;
    for (std::size_t copies = Below(10) ? 1 : Below(LongestPiece); copies > 0; --copies) text += piece;
    return text;
}

} // namespace Tavelorin
