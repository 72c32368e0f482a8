#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace fennimar {

class DisplayObject;

/// An object that can be seen: not hidden, not wholly transparent, and not wholly off the screen or outside a mask.
struct Sighting {
    DisplayObject* object = nullptr;
    /// With every run of white space as one blank.
    std::string text;
    std::string picture;
    /// The part that shows, in stage coordinates.
    Rect bounds;
    int depth = 0;
};

/// What a player sees at the moment of its construction. It is of no use after the next frame.
class ScreenReader {
public:
    ScreenReader();
    /// Reads only what lies in that object.
    explicit ScreenReader(const DisplayObject& within);

    /// From the bottom up.
    const std::vector<Sighting>& sightings() const { return _sightings; }
    std::vector<std::string> texts() const;
    /// The objects of a class that can be seen, from the bottom up, and the topmost of them or null.
    template <class T>
    std::vector<T*> all() const;
    template <class T>
    T* topmost() const;

    /// The topmost object that shows exactly this text; failing that, a picture of this name, whose leading folders may
    /// be left out; failing that, a text that holds it as whole words.
    std::optional<Sighting> find(std::string_view wanted) const;
    /// The objects that show exactly this text or picture.
    int count(std::string_view wanted) const;

    /// The texts and the pictures' names, for the message of a failure.
    std::string summary() const;
    /// A line for each object, with its class, its text or picture, and its bounds.
    std::string tree() const;

private:
    void read(DisplayObject& object, Rect clip, int depth);

    std::vector<Sighting> _sightings;
};

template <class T>
std::vector<T*> ScreenReader::all() const {
    std::vector<T*> objects;
    for (const Sighting& sighting : _sightings) {
        if (auto* object = as<T>(sighting.object)) objects.push_back(object);
    }
    return objects;
}

template <class T>
T* ScreenReader::topmost() const {
    const auto objects = all<T>();
    return objects.empty() ? nullptr : objects.back();
}

} // namespace fennimar
