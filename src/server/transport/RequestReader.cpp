#include "server/transport/RequestReader.h"

#include "engine/core/Strings.h"

#include <utility>
#include <vector>

namespace Tavelorin::Server {
namespace {

/// The values of a head's headers of this name, in their order.
std::vector<std::string> Headers(std::string_view head, std::string_view name) {
    std::vector<std::string> values;
    for (size_t start = head.find('\n'); start != head.npos && start + 1 < head.size();) {
        const size_t end = head.find('\n', start + 1);
        const std::string_view line = head.substr(start + 1, end - start - 1);
        const size_t colon = line.find(':');
        if (colon != line.npos && EqualsIgnoringCase(line.substr(0, colon), name))
            values.push_back(Trim(line.substr(colon + 1)));
        start = end;
    }
    return values;
}

/// The value of a head's first header of this name, or nothing.
std::optional<std::string> Header(std::string_view head, std::string_view name) {
    std::vector<std::string> values = Headers(head, name);
    if (values.empty()) return std::nullopt;
    return std::move(values.front());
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
