#include "engine/storage/Json.h"

#include <array>
#include <charconv>
#include <cmath>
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
        return root.dump(style == JsonStyle::Indented ? IndentWidth : -1, ' ', false, Json::error_handler_t::replace);
    }

private:
    using Json = nlohmann::ordered_json;

    bool IsReading() const override { return false; }

    bool EnterMember(std::string_view name, bool isSet) override {
        if (isSet) path.push_back(&Current()[std::string(name)]);
        return isSet;
    }

    bool EnterElement(size_t, bool isSet) override {
        Json& element = Current().emplace_back();
        if (isSet) path.push_back(&element);
        return isSet;
    }

    void Leave() override { path.pop_back(); }
    void BeginObject() override { Current() = Json::object(); }

    size_t BeginList(size_t size) override {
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
        double number = 0;
        if (std::isfinite(value))
            std::from_chars(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr, number);
        Current() = number;
    }

    Json& Current() { return *path.back(); }

    Json root = Json::object();
    std::vector<Json*> path{&root};
};

/// Throws std::invalid_argument at the first value that does not fit its field.
class Reader final : public JsonFields {
public:
    using Json = nlohmann::json;

    explicit Reader(const Json& root) : path{{"the text", &root}} { BeginObject(); }

private:
    struct Step {
        std::string_view Name;
        const Json* Value;
    };

    bool IsReading() const override { return true; }

    bool EnterMember(std::string_view name, bool) override {
        const auto member = Current().find(name);
        return member != Current().end() && Enter(name, *member);
    }

    bool EnterElement(size_t index, bool) override { return Enter(path.back().Name, Current()[index]); }
    void Leave() override { path.pop_back(); }
    void BeginObject() override { Expect(Current().is_object(), "an object"); }

    size_t BeginList(size_t) override {
        Expect(Current().is_array(), "a list");
        return Current().size();
    }

    void Visit(bool& value) override {
        Expect(Current().is_boolean(), "true or false");
        value = Current().get<bool>();
    }

    void Visit(int& value) override { value = WholeNumber<int>(); }
    void Visit(int64_t& value) override { value = WholeNumber<int64_t>(); }

    void Visit(float& value) override {
        Expect(Current().is_number() && std::abs(Current().get<double>()) <= std::numeric_limits<float>::max(),
               "a number in range");
        value = Current().get<float>();
    }

    void Visit(std::string& value) override {
        Expect(Current().is_string(), "a text");
        value = Current().get<std::string>();
    }

    template <class T>
    T WholeNumber() const {
        const Json& json = Current();
        bool fits = false;
        if (json.is_number_unsigned()) {
            fits = std::in_range<T>(json.get<uint64_t>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<T>(json.get<int64_t>());
        } else if (json.is_number_float()) {
            const double number = json.get<double>();
            fits = number == std::trunc(number) && std::abs(number) < std::ldexp(1.0, std::numeric_limits<T>::digits);
        }
        Expect(fits, "a whole number in range");
        return json.get<T>();
    }

    bool Enter(std::string_view name, const Json& value) {
        if (!value.is_null()) path.push_back({name, &value});
        return !value.is_null();
    }

    void Expect(bool holds, const char* what) const {
        if (!holds)
            throw std::invalid_argument(std::string("Expected ") + what + " in " + std::string(path.back().Name));
    }

    const Json& Current() const { return *path.back().Value; }

    std::vector<Step> path;
};

/// Checked before parsing: a text of nothing but brackets would take a hundred times its size in memory.
bool IsNestedTooDeeply(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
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

bool JsonDetail::Read(std::string_view text, void* record, ListFields listFields, std::string& error) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    try {
        if (IsNestedTooDeeply(text)) throw std::invalid_argument("The JSON is nested too deeply");
        const auto json = Reader::Json::parse(text, nullptr, false);
        if (json.is_discarded()) throw std::invalid_argument("The text is not valid JSON");
        if (json.is_null()) return false;
        Reader reader(json);
        listFields(record, reader);
        return true;
    } catch (const std::invalid_argument& fault) {
        error = std::string(fault.what()) + ".";
        return false;
    }
}

} // namespace Tavelorin
