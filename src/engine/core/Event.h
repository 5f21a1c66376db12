#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace Tavelorin {

/// The list of handlers behind every `Event`, whatever its arguments.
class EventBase {
public:
    /// Removes every handler that `owner` added.
    void RemoveAll(const Entity* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    /// The bytes of a function or method pointer; all zero for a lambda, which equals nothing.
    using Identity = std::array<std::uintptr_t, 2>;
    /// Takes the address of a tuple of the arguments.
    using Call = std::function<void(const void* arguments)>;

    EventBase() = default;
    // The copy of an object starts without subscribers: they belong to the original.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    template <class Pointer>
    static Identity IdentityOf(const Pointer& pointer) {
        Identity identity{};
        if constexpr (!std::is_class_v<Pointer>) std::memcpy(identity.data(), &pointer, sizeof pointer);
        return identity;
    }

    void Subscribe(const Entity* owner, Identity identity, Call call);
    void Unsubscribe(const Entity* owner, Identity identity);
    void Dispatch(const void* arguments) const;

private:
    struct Handler;

    template <class Predicate>
    void RemoveIf(Predicate predicate);

    std::vector<std::shared_ptr<Handler>> handlers;
};

/// A synchronous, re-entrant notification. Handlers run in the order they were added; one that is removed during a
/// dispatch, or whose owner is gone, is not called; one that throws is logged. A handler takes either all of the
/// event's arguments or none.
template <class... Arguments>
class Event : public EventBase {
public:
    // Declared, so that a record holding an event can be brace-initialised.
    Event() = default;

    /// A method of `owner`, or a lambda that lives as long as `owner`. Adding the same method again changes nothing.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Subscribe(owner, IdentityOf(function), [owner, function]([[maybe_unused]] const void* arguments) {
                if constexpr (std::is_invocable_v<Function, Owner*, const Arguments&...>)
                    std::apply([&](const Arguments&... values) { (owner->*function)(values...); }, Unpack(arguments));
                else
                    (owner->*function)();
            });
        } else {
            Subscribe(owner, {}, Wrap(std::move(function)));
        }
    }

    /// A free function (added at most once), or a lambda that captures nothing that may die before the event.
    template <class Function>
    void Add(Function function) {
        const Identity identity = IdentityOf(function);
        Subscribe(nullptr, identity, Wrap(std::move(function)));
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Entity* owner, Method method) { Unsubscribe(owner, IdentityOf(method)); }

    template <class Function>
    requires std::is_function_v<Function>
    void Remove(Function* function) { Unsubscribe(nullptr, IdentityOf(function)); }

    void Raise(const Arguments&... values) const {
        const Pack arguments(values...);
        Dispatch(&arguments);
    }

private:
    using Pack = std::tuple<const Arguments&...>;

    static const Pack& Unpack(const void* arguments) { return *static_cast<const Pack*>(arguments); }

    template <class Function>
    static Call Wrap(Function function) {
        return [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, const Arguments&...>)
                std::apply(function, Unpack(arguments));
            else
                function();
        };
    }
};

} // namespace Tavelorin
