#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Scene.h"
#include "platform/render/Shelves.h"

namespace fennimar {

class DisplayObject;
class Gpu;

/// Pictures that the renderer draws itself, one for each object, onto pages that they share, and keeps for as long as
/// the object is drawn and paints the same: the glows, and the objects drawn once. Drawn a page at a time, what a
/// frame found new costs the driver one change of target for each page, not for each picture.
class SharedPages {
public:
    struct Sheet {
        std::shared_ptr<TexturePage> page;
        Shelves places;
        /// What is yet to be drawn onto it, each within its slot.
        std::vector<Scene> changes;
        std::vector<Rect> slots;
    };
    /// What a picture was drawn for: while the object's revision and these are the same, the picture shows it.
    struct Key {
        std::uint64_t revision = 0;
        Rect bounds;
        Point scale;
        bool operator==(const Key&) const = default;
    };
    struct Picture {
        Weak<DisplayObject> object;
        Key key;
        /// What it shows of the object, in the object's own coordinates.
        Rect area;
        /// Where it is too large for a sheet, or must be drawn before the sheets are, a page of its own.
        std::shared_ptr<TexturePage> page;
        Sheet* sheet = nullptr;
        /// What it took of the sheet, and the part of that which it fills.
        Rect slot;
        Rect place;
        bool used = true;

        /// Its part of the page that holds it, in fractions of that page's size.
        Rect partOfPage() const;
    };

    /// Sheets are blank pages `side` pixels square; `gap` pixels are left free beside each slot.
    SharedPages(double side, double gap) : _side(side), _gap(gap) {}

    /// Forgets those that the last frame did not use, and those whose objects are gone.
    void beginFrame();
    /// The object's picture, where it was drawn for that key; it is used in this frame.
    Picture* current(const DisplayObject& object, const Key& key);
    /// A new picture for the object, with a slot of that many pixels on a sheet unless none is wanted or it fits on
    /// none. The old one's place is given back only once the new one has its own, so that the new pixels lie elsewhere
    /// and the drawing that shows them changes, which draws its old place again wherever it shows.
    Picture& renew(DisplayObject& object, const Key& key, std::optional<Size> slot);
    /// The picture is drawn this frame as it was in the last.
    void keep(const DisplayObject& object);
    void forget(const DisplayObject& object);
    /// Gives back the picture's slot: it is on no sheet any more.
    void give(Picture& picture);
    /// Draws `shown` onto the picture's sheet, within its slot, with the sheet's other changes.
    void drawOnSheet(const Picture& picture, Scene shown);
    /// Draws the changes of each sheet that has any in one pass, and then `after` of that sheet.
    void drawChanged(Gpu& gpu, const std::function<void(Sheet&)>& after = {});

private:
    double _side;
    double _gap;
    std::vector<std::unique_ptr<Sheet>> _sheets;
    std::unordered_map<const DisplayObject*, Picture> _pictures;
};

} // namespace fennimar
