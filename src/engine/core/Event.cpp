#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tavelorin {
namespace {

EntityId IdOf(const Entity* owner) { return owner ? owner->Id() : EntityId(); }

} // namespace

struct EventBase::Handler {
    EntityId Owner;
    Identity Function;
    Call Run;
    bool Removed = false;

    bool IsLive() const { return !Removed && (Owner == EntityId() || Entity::Find(Owner)); }
    bool Is(const Entity* owner, Identity function) const {
        return Owner == IdOf(owner) && Function == function && function != Identity();
    }
};

template <class Predicate>
void EventBase::RemoveIf(Predicate predicate) {
    std::erase_if(handlers, [&](const auto& handler) { return handler->Removed = predicate(*handler); });
}

void EventBase::RemoveAll(const Entity* owner) {
    RemoveIf([&](const Handler& handler) { return handler.Owner == IdOf(owner); });
}

void EventBase::Clear() {
    RemoveIf([](const Handler&) { return true; });
}

bool EventBase::IsEmpty() const { return std::ranges::none_of(handlers, &Handler::IsLive); }

void EventBase::Subscribe(const Entity* owner, Identity identity, Call call) {
    RemoveIf([](const Handler& handler) { return !handler.IsLive(); });
    if (std::ranges::none_of(handlers, [&](const auto& handler) { return handler->Is(owner, identity); }))
        handlers.push_back(std::make_shared<Handler>(Handler{IdOf(owner), identity, std::move(call)}));
}

void EventBase::Unsubscribe(const Entity* owner, Identity identity) {
    RemoveIf([&](const Handler& handler) { return handler.Is(owner, identity); });
}

void EventBase::Dispatch(const void* arguments) const {
    // A handler may change the list, or destroy the event itself.
    const auto snapshot = handlers;
    for (const auto& handler : snapshot)
        if (handler->IsLive()) Guarded([&] { handler->Run(arguments); });
}

} // namespace Tavelorin
