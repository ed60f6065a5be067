// The value handle under every record: a deep-copying, cheaply moving owner of the record's
// implementation object. No two handles ever share an implementation.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace vusk::iface::pelk {

template <class Impl>
class ImplPtr {
public:
    using Clone = std::shared_ptr<Impl> (*)(const Impl*);

    ImplPtr(Clone clone, std::shared_ptr<Impl> impl) noexcept : clone_(clone), impl_(std::move(impl)) {}

    ImplPtr(const ImplPtr& other) : clone_(other.clone_), impl_(other.cloneImpl()) {}

    ImplPtr(ImplPtr&& other) noexcept : clone_(other.clone_), impl_(std::move(other.impl_)) {}

    // The copy is made before the old implementation goes, so a failed copy changes nothing.
    ImplPtr& operator=(const ImplPtr& other) {
        if (this != &other) {
            std::shared_ptr<Impl> copy = other.cloneImpl();
            clone_ = other.clone_;
            impl_ = std::move(copy);
        }
        return *this;
    }

    // A self move keeps the implementation.
    ImplPtr& operator=(ImplPtr&& other) noexcept {
        if (this != &other) {
            clone_ = other.clone_;
            impl_ = std::move(other.impl_);
        }
        return *this;
    }

    ~ImplPtr() = default;

    std::shared_ptr<Impl> cloneImpl() const { return impl_ ? clone_(impl_.get()) : nullptr; }

    // A record that was moved from may only be destroyed, assigned or copied; any other use of it
    // throws std::logic_error.
    Impl& get() {
        if (!impl_) throwMissing();
        return *impl_;
    }
    const Impl& get() const {
        if (!impl_) throwMissing();
        return *impl_;
    }

private:
    [[noreturn]] static void throwMissing() {
        throw std::logic_error("pelk: the record has no implementation (it was moved from)");
    }

    Clone clone_;
    std::shared_ptr<Impl> impl_;
};

}  // namespace vusk::iface::pelk
