#include "server/transport/RequestReader.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tavelorin::Server {
namespace {

/// Calls `visit` with each header line of a whole head, without its end, until it returns false.
template <class Visit>
void ForEachHeaderLine(std::string_view head, Visit visit) {
    for (size_t start = head.find('\n'); start != head.npos && start + 1 < head.size();) {
        const size_t end = head.find('\n', start + 1);
        std::string_view line = head.substr(start + 1, end - start - 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty() && !visit(line)) return;
        start = end;
    }
}

/// The value of a header line of this name, or nothing.
std::optional<std::string> Value(std::string_view line, std::string_view name) {
    const size_t colon = line.find(':');
    if (colon == line.npos || !EqualsIgnoringCase(line.substr(0, colon), name)) return std::nullopt;
    return Trim(line.substr(colon + 1));
}

/// The values of a head's headers of this name, in their order.
std::vector<std::string> Headers(std::string_view head, std::string_view name) {
    std::vector<std::string> values;
    ForEachHeaderLine(head, [&](std::string_view line) {
        if (std::optional<std::string> value = Value(line, name)) values.push_back(std::move(*value));
        return true;
    });
    return values;
}

/// The value of a head's first header of this name, or nothing.
std::optional<std::string> Header(std::string_view head, std::string_view name) {
    std::optional<std::string> found;
    ForEachHeaderLine(head, [&](std::string_view line) { return !(found = Value(line, name)); });
    return found;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// Only spaces and tabs are blanks to the standard.
std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A field's name is a token: no blank, no separator, and nothing between it and its colon.
bool IsToken(std::string_view name) {
    constexpr std::string_view Marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::ranges::all_of(name, [&](char character) {
        return IsDigit(character) || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               Marks.find(character) != Marks.npos;
    });
}

bool IsWellFormed(std::string_view head) {
    if (head.find('\0') != head.npos) return false;
    bool wellFormed = true;
    std::optional<std::string_view> length;
    bool hasHost = false;
    ForEachHeaderLine(head, [&](std::string_view line) {
        // A line that begins with a blank folds onto the one before, or onto the request line. A carriage return
        // that ends no line may end one for a proxy.
        if (line.starts_with(' ') || line.starts_with('\t') || line.find('\r') != line.npos) return wellFormed = false;
        const size_t colon = line.find(':');
        if (colon == line.npos || !IsToken(line.substr(0, colon))) return wellFormed = false;
        if (EqualsIgnoringCase(line.substr(0, colon), "Host")) {
            // Even two that agree: the standard allows one.
            if (std::exchange(hasHost, true)) return wellFormed = false;
            return true;
        }
        if (!EqualsIgnoringCase(line.substr(0, colon), "Content-Length")) return true;
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        wellFormed = !value.empty() && std::ranges::all_of(value, IsDigit) && length.value_or(value) == value;
        length = value;
        return wellFormed;
    });
    return wellFormed;
}

} // namespace

RequestReader::Progress RequestReader::Take(std::string_view arrived) {
    size_t taken = 0;
    while (!headEnded && taken < arrived.size()) {
        const char byte = arrived[taken++];
        if (++lineLength > MaxLineBytes) return Progress::LineTooLong;
        if (bytes.size() + taken > MaxHeadBytes) return Progress::HeadTooLarge;
        if (byte == '\n') {
            headEnded = lineBlank;
            lineLength = 0;
            lineBlank = true;
            if (!headEnded && ++lines > MaxHeadLines) return Progress::TooManyLines;
        } else {
            lineBlank = lineBlank && lineLength == 1 && byte == '\r';
        }
    }
    if (!headEnded) {
        bytes.append(arrived);
        return Progress::Reading;
    }
    if (wholeLength == 0) {
        bytes.append(arrived.substr(0, taken));
        arrived.remove_prefix(taken);
        if (const Progress progress = EndHead(); progress != Progress::Reading) return progress;
    }
    // One request to a connection: whatever follows it is not read.
    bytes.append(arrived.substr(0, wholeLength - bytes.size()));
    return bytes.size() == wholeLength ? Progress::Whole : Progress::Reading;
}

RequestReader::Progress RequestReader::EndHead() {
    wholeLength = headLength = bytes.size();
    if (!IsWellFormed(bytes)) return Progress::Malformed;
    if (Header(bytes, "Transfer-Encoding")) return Progress::Whole;
    const std::optional<int64_t> declared = ParseInt64(Header(bytes, "Content-Length").value_or("0"));
    if (!declared || *declared <= 0 || static_cast<uint64_t>(*declared) > maxBodyBytes) return Progress::Whole;
    wholeLength += static_cast<size_t>(*declared);
    awaitsGoAhead = EqualsIgnoringCase(Header(bytes, "Expect").value_or(""), "100-continue");
    return Progress::Reading;
}

bool RequestReader::AwaitsGoAhead() { return std::exchange(awaitsGoAhead, false); }

std::vector<std::string> RequestReader::HeaderValues(std::string_view name) const {
    return Headers(std::string_view(bytes).substr(0, headLength), name);
}

} // namespace Tavelorin::Server
