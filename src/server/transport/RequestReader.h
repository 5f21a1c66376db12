#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin::Server {

/// Follows a request's bytes as they arrive and tells when it has come whole: a head within its bounds, then a body of
/// the length it declares. A body that is not plain or is too long is not waited for: the request goes on without it
/// and is refused when it is read.
class RequestReader {
public:
    /// Every byte of a line counts, its end included: the same bound as the parser's behind the reader, so that a line
    /// is either refused here or read there.
    static constexpr size_t MaxLineBytes = 8 << 10;
    /// The request line and the headers. The game's clients send fewer than ten, in well under a kilobyte.
    static constexpr int MaxHeadLines = 64;
    static constexpr size_t MaxHeadBytes = 32 << 10;

    /// A malformed head is one that the standard calls invalid, and that a proxy before the server might read
    /// otherwise, so that a request could be smuggled past it: a NUL byte, a carriage return that ends no line, a
    /// folded line, a line with no colon or whose field's name is no token (a blank before its colon among them), a
    /// second `Host`, or a Content-Length that is not one plain number, the same on every line that gives it.
    enum class Progress { Reading, Whole, LineTooLong, HeadTooLarge, TooManyLines, Malformed };

    explicit RequestReader(size_t maxBodyBytes) : maxBodyBytes(maxBodyBytes) {}

    Progress Take(std::string_view bytes);
    /// The request as far as it has come, and once it is whole, the request alone.
    std::string& Bytes() { return bytes; }
    /// True once, when the head has come whole and asks for a go-ahead before its body.
    bool AwaitsGoAhead();
    /// The values of the headers of this name, in their order, once the head has come whole.
    std::vector<std::string> HeaderValues(std::string_view name) const;

private:
    Progress EndHead();

    size_t maxBodyBytes;
    std::string bytes;
    size_t lineLength = 0;
    /// Whether the line so far holds nothing but a carriage return, which still leaves it blank.
    bool lineBlank = true;
    int lines = 0;
    bool headEnded = false;
    size_t headLength = 0;
    size_t wholeLength = 0;
    bool awaitsGoAhead = false;
};

} // namespace Tavelorin::Server
