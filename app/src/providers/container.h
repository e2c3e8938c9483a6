#pragma once

#include "core/observable.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tavelko {

class Container;

// A lazily built entry of the container. Providers are constants defined once, named
// after what they give; their address is their identity.
template <class T>
class Provider {
public:
    using Factory = std::function<std::shared_ptr<T>(Container&)>;
    Provider(const char* name, Factory factory) : name_(name), factory_(std::move(factory)) {}
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    const char* name() const { return name_; }
    const Factory& factory() const { return factory_; }

private:
    const char* name_;
    Factory factory_;
};

// A settable state entry: an observable value that starts at `initial`.
template <class T>
class StateProvider : public Provider<Observable<T>> {
public:
    explicit StateProvider(const char* name, T initial = T{})
        : Provider<Observable<T>>(name, [initial](Container&) {
              return std::make_shared<Observable<T>>(initial);
          }) {}
};

// Owns every long-lived object of the process, built on first read.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() {
        lifetime_.reset();
        // Later entries may use earlier ones: drop them in reverse order of building.
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) entries_.erase(*it);
    }

    template <class T>
    T& read(const Provider<T>& p) {
        return *readShared(p);
    }

    template <class T>
    std::shared_ptr<T> readShared(const Provider<T>& p) {
        const void* key = &p;
        if (auto it = entries_.find(key); it != entries_.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        if (!building_.insert(key).second) {
            throw std::logic_error(std::string("Container: cycle while building ") + p.name());
        }
        struct Done {
            std::unordered_set<const void*>& s;
            const void* k;
            ~Done() { s.erase(k); }
        } done{building_, key};
        std::shared_ptr<T> value;
        if (auto it = overrides_.find(key); it != overrides_.end()) {
            value = std::static_pointer_cast<T>(it->second(*this));
        } else {
            value = p.factory()(*this);
        }
        if (!value) throw std::logic_error(std::string("Container: no value for ") + p.name());
        entries_[key] = value;
        order_.push_back(key);
        return value;
    }

    // Replaces an entry with a fixed value; must come before its first read.
    template <class T>
    void overrideWithValue(const Provider<T>& p, std::shared_ptr<T> value) {
        overrideWith(p, [value](Container&) { return value; });
    }

    template <class T>
    void overrideWith(const Provider<T>& p, typename Provider<T>::Factory factory) {
        if (entries_.count(&p)) {
            throw std::logic_error(std::string("Container: override after first read of ") + p.name());
        }
        overrides_[&p] = [factory = std::move(factory)](Container& c) -> std::shared_ptr<void> {
            return factory(c);
        };
    }

    template <class T>
    bool isBuilt(const Provider<T>& p) const {
        return entries_.count(&p) != 0;
    }

    // Expires as the container begins to go, before any entry is dropped. Work that can
    // outlive the container (a task still waiting when it goes) keeps this and re-checks it
    // after every wait, before it touches an entry again.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
    std::unordered_map<const void*, std::shared_ptr<void>> entries_;
    std::unordered_map<const void*, std::function<std::shared_ptr<void>(Container&)>> overrides_;
    std::unordered_set<const void*> building_;
    std::vector<const void*> order_;
};

}  // namespace tavelko
