/*
 * Turns records into JSON text and back by walking both in step: a record names its fields to a
 * visitor, which keeps a stack with the current JSON value on top. A successful step into a member
 * or element pushes a value, and the matching Leave() pops it. One visitor builds a document that
 * is dumped at the end, the other fills the record from a document parsed beforehand. A strict
 * read throws at the first misfit, while a forgiving one notes it and goes on.
 */
#include "engine/storage/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Tavelorin {
namespace {

constexpr int MaxDepth = 64;
constexpr int IndentWidth = 4;

class Writer final : public JsonFields {
public:
    std::string Text(JsonStyle style) const {
        // An indent of -1 puts everything on one line. Invalid UTF-8 in a string becomes a
        // replacement mark, where the default handler would throw.
        return root.dump(style == JsonStyle::Indented ? IndentWidth : -1, ' ', false, Json::error_handler_t::replace);
    }

private:
    using Json = nlohmann::ordered_json;

    bool IsReading() const override { return false; }

    bool EnterMember(std::string_view name, bool isSet) override {
        // The pointer stays good because a parent gains no further members or elements until its
        // child has been left. An unset member gets no key at all.
        if (isSet) path.push_back(&Current()[std::string(name)]);
        return isSet;
    }

    bool EnterElement(size_t, bool isSet) override {
        // Appended even when unset, so that an empty optional in a list is written as null and
        // later elements keep their index.
        Json& element = Current().emplace_back();
        if (isSet) path.push_back(&element);
        return isSet;
    }

    void Leave() override { path.pop_back(); }

    bool BeginObject() override {
        Current() = Json::object();
        return true;
    }

    std::optional<size_t> BeginList(size_t size) override {
        Current() = Json::array();
        return size;
    }

    void Visit(bool& value) override { Current() = value; }
    void Visit(int& value) override { Current() = value; }
    void Visit(int64_t& value) override { Current() = value; }
    void Visit(std::string& value) override { Current() = value; }

    void Visit(float& value) override {
        // Through its shortest decimal form, or 0.1f would be written as 0.10000000149011612.
        std::array<char, 32> digits;
        // NaN and infinity, which JSON cannot express, are written as 0.
        double number = 0;
        if (std::isfinite(value))
            std::from_chars(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr, number);
        Current() = number;
    }

    Json& Current() { return *path.back(); }

    // The outermost record is visited without BeginObject(), so this has to be an object from the
    // start.
    Json root = Json::object();
    std::vector<Json*> path{&root};
};

/// Throws std::invalid_argument at the first value that does not fit its field, unless it lists what it skips.
class Reader final : public JsonFields {
public:
    using Json = nlohmann::json;

    // Fails on a non-object even in a forgiving read, as Fail() does not look at `skipped`.
    Reader(const Json& root, std::vector<JsonSkip>* skipped) : skipped(skipped), path{{"", &root}} {
        if (!root.is_object()) Fail("an object");
    }

private:
    struct Step {
        /// Built from the record's names and the indices, never from the text.
        std::string Name;
        // Points into the document held by JsonDetail::Read, which outlives the reader.
        const Json* Value;
    };

    bool IsReading() const override { return true; }

    bool EnterMember(std::string_view name, bool) override {
        const std::string& parent = path.back().Name;
        std::string member = parent.empty() ? std::string(name) : parent + "." + std::string(name);
        const auto found = Current().find(name);
        if (found != Current().end() && !found->is_null()) return Enter(std::move(member), *found);
        if (skipped) skipped->push_back({std::move(member), false});
        return false;
    }

    bool EnterElement(size_t index, bool) override {
        const Json& element = Current()[index];
        // A null is refused without being listed. JsonFields then drops the element it had added,
        // or keeps it when it is an empty optional.
        return !element.is_null() && Enter(fmt::format("{}[{}]", path.back().Name, index), element);
    }

    void Leave() override { path.pop_back(); }
    bool BeginObject() override { return Expect(Current().is_object(), "an object"); }

    std::optional<size_t> BeginList(size_t) override {
        if (!Expect(Current().is_array(), "a list")) return std::nullopt;
        return Current().size();
    }

    void Visit(bool& value) override {
        if (Expect(Current().is_boolean(), "true or false")) value = Current().get<bool>();
    }

    void Visit(int& value) override { ReadWholeNumber(value); }
    void Visit(int64_t& value) override { ReadWholeNumber(value); }

    void Visit(float& value) override {
        // The range is checked as a double, so 1e39 is refused rather than turned into infinity.
        if (Expect(Current().is_number() && std::abs(Current().get<double>()) <= std::numeric_limits<float>::max(),
                   "a number in range"))
            value = Current().get<float>();
    }

    void Visit(std::string& value) override {
        if (Expect(Current().is_string(), "a text")) value = Current().get<std::string>();
    }

    template <class T>
    void ReadWholeNumber(T& value) {
        const Json& json = Current();
        bool fits = false;
        // The library counts unsigned values as integers too, so they are tested first; read as
        // int64_t, one above its maximum would turn negative.
        if (json.is_number_unsigned()) {
            fits = std::in_range<T>(json.get<uint64_t>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<T>(json.get<int64_t>());
        } else if (json.is_number_float()) {
            const double number = json.get<double>();
            // Takes 5.0 but not 2.5. The bound is a power of two, 2^31 for int, which a double
            // holds exactly; the largest int64_t would round up to 2^63 and let that through.
            fits = number == std::trunc(number) && std::abs(number) < std::ldexp(1.0, std::numeric_limits<T>::digits);
        }
        if (Expect(fits, "a whole number in range")) value = json.get<T>();
    }

    bool Enter(std::string name, const Json& value) {
        path.push_back({std::move(name), &value});
        return true;
    }

    /// False, with the member listed, when it does not hold and a forgiving read goes on.
    bool Expect(bool holds, const char* what) const {
        if (holds) return true;
        if (!skipped) Fail(what);
        skipped->push_back({path.back().Name, true});
        return false;
    }

    [[noreturn]] void Fail(const char* what) const {
        const std::string& name = path.back().Name;
        throw std::invalid_argument(std::string("Expected ") + what + " in " + (name.empty() ? "the text" : name));
    }

    const Json& Current() const { return *path.back().Value; }

    std::vector<JsonSkip>* skipped;
    std::vector<Step> path;
};

/// Checked before parsing: a text of nothing but brackets would take a hundred times its size in memory.
bool IsNestedTooDeeply(std::string_view text) {
    // Signed, since stray closing brackets can take it below zero.
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        // Brackets inside a string do not count. A backslash there skips the character after it,
        // so an escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MaxDepth;
}

} // namespace

std::string JsonDetail::Write(void* record, ListFields listFields, JsonStyle style) {
    Writer writer;
    listFields(record, writer);
    return writer.Text(style);
}

// On failure the record may be half filled, so the caller has to discard it. False with `error`
// untouched means a blank or null text.
bool JsonDetail::Read(std::string_view text, void* record, ListFields listFields, std::string& error,
                      std::vector<JsonSkip>* skipped) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    try {
        if (IsNestedTooDeeply(text)) throw std::invalid_argument("The JSON is nested too deeply");
        const auto json = Reader::Json::parse(text, nullptr, false);
        if (json.is_discarded()) throw std::invalid_argument("The text is not valid JSON");
        if (json.is_null()) return false;
        Reader reader(json, skipped);
        listFields(record, reader);
        return true;
    } catch (const std::invalid_argument& fault) {
        error = std::string(fault.what()) + ".";
        return false;
    }
}

} // namespace Tavelorin
