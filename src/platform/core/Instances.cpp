#include "platform/core/Instances.h"

namespace fennimar::Instances {

namespace {

/// Never destroyed: what is still kept at the program's exit stays untouched.
std::vector<Ref<Object>>& kept() {
    static auto* objects = new std::vector<Ref<Object>>;
    return *objects;
}

} // namespace

void keep(Object& object) {
    kept().emplace_back(&object);
    object.atDispose([&object] { std::erase(kept(), &object); });
}

void forget(const Object& object) {
    std::erase_if(kept(), [&object](const Ref<Object>& kept) { return kept.get() == &object; });
}

void clear() {
    // Disposing one object may bring another into being, which then goes too.
    do {
        while (!kept().empty()) kept().back()->dispose();
        Object::collect();
    } while (!kept().empty());
}

} // namespace fennimar::Instances
