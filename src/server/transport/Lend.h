#pragma once

#include <utility>

namespace Tavelorin::Server {

/// Sets a thread-local pointer for a scope, and puts back what it held.
template <class T>
class Lend {
public:
    Lend(T*& slot, T* value) : slot(slot), outer(std::exchange(slot, value)) {}
    Lend(const Lend&) = delete;
    ~Lend() { slot = outer; }

private:
    T*& slot;
    T* outer;
};

} // namespace Tavelorin::Server
