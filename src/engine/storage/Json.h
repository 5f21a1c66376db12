#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavelorin {

/// What a record lists its fields to, once for both reading and writing:
///
///     struct Login {
///         std::string token;
///         std::optional<User> user;
///         void Fields(JsonFields& field) { field("token", token); field("user", user); }
///     };
///
/// A field is a bool, int, int64_t, float, string, enumeration (as its number), record, or a vector or optional of
/// those. Fields are written in the order listed, but for empty optionals. In reading, a member that is missing or
/// null leaves its field as it was, an unknown one is ignored, and a null in a list is dropped (a list of optionals
/// keeps it).
class JsonFields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (EnterMember(name, IsSet(value))) VisitAndLeave(value);
    }

protected:
    ~JsonFields() = default;

    virtual bool IsReading() const = 0;
    /// Steps into a member of the current object; false when there is no value to visit.
    virtual bool EnterMember(std::string_view name, bool isSet) = 0;
    virtual bool EnterElement(size_t index, bool isSet) = 0;
    virtual void Leave() = 0;

    /// False when the value is to be left as it is.
    virtual bool BeginObject() = 0;
    /// Returns the number of elements to visit, given the number that the list holds now, or none to leave the list as
    /// it is.
    virtual std::optional<size_t> BeginList(size_t size) = 0;
    virtual void Visit(bool& value) = 0;
    virtual void Visit(int& value) = 0;
    virtual void Visit(int64_t& value) = 0;
    virtual void Visit(float& value) = 0;
    virtual void Visit(std::string& value) = 0;

private:
    template <class T>
    static bool IsSet(const T&) {
        return true;
    }
    template <class T>
    static bool IsSet(const std::optional<T>& value) {
        return value.has_value();
    }

    template <class T>
    void VisitAndLeave(T& value) {
        Visit(value);
        Leave();
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        Visit(value ? *value : value.emplace());
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        const std::optional<size_t> size = BeginList(list.size());
        if (!size) return;
        if (IsReading()) list.clear();
        for (size_t index = 0; index < *size; ++index) {
            T& element = IsReading() ? list.emplace_back() : list[index];
            if (EnterElement(index, IsSet(element)))
                VisitAndLeave(element);
            else if (IsSet(element))
                list.pop_back();
        }
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Visit(number);
            if (IsReading()) value = static_cast<T>(number);
        } else if (BeginObject()) {
            value.Fields(*this);
        }
    }
};

enum class JsonStyle { Compact, Indented };

/// A member that a forgiving read could not use, and left as the record had it.
struct JsonSkip {
    /// Where it is, as "Mahjong.Story" or "Days[2].Claimed".
    std::string Member;
    /// It holds a value that does not fit its field, as opposed to being missing or null.
    bool Mistyped = false;
};

/// A parsed record, or the reason why there is none. A blank text or "null" gives neither a record nor an error.
template <class T>
struct Parsed {
    std::optional<T> Record;
    /// Never quotes the text, which may hold a secret.
    std::string Error;

    explicit operator bool() const { return Record.has_value(); }
    T& operator*() { return *Record; }
    const T& operator*() const { return *Record; }
    T* operator->() { return &*Record; }
    const T* operator->() const { return &*Record; }
};

namespace JsonDetail {

using ListFields = void (*)(void* record, JsonFields& fields);

template <class T>
void ListFieldsOf(void* record, JsonFields& fields) {
    static_cast<T*>(record)->Fields(fields);
}

std::string Write(void* record, ListFields listFields, JsonStyle style);
bool Read(std::string_view text, void* record, ListFields listFields, std::string& error,
          std::vector<JsonSkip>* skipped);

} // namespace JsonDetail

template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    // Fields() is not const because it also serves reading; the writer changes nothing.
    return JsonDetail::Write(const_cast<T*>(&record), JsonDetail::ListFieldsOf<T>, style);
}

/// Safe on any input. A value of the wrong type or out of its field's range fails the whole record.
template <class T>
Parsed<T> ParseJson(std::string_view text) {
    Parsed<T> parsed;
    if (!JsonDetail::Read(text, &parsed.Record.emplace(), JsonDetail::ListFieldsOf<T>, parsed.Error, nullptr))
        parsed.Record.reset();
    return parsed;
}

/// Reads what fits. A member that is missing, null, of the wrong type or out of its field's range keeps the value that
/// the record has, and is listed in `skipped`; inside a member that is skipped nothing more is listed. Only a text
/// that is not a JSON object gives no record.
template <class T>
Parsed<T> ParseJsonForgiving(std::string_view text, std::vector<JsonSkip>& skipped) {
    Parsed<T> parsed;
    if (!JsonDetail::Read(text, &parsed.Record.emplace(), JsonDetail::ListFieldsOf<T>, parsed.Error, &skipped))
        parsed.Record.reset();
    return parsed;
}

} // namespace Tavelorin
