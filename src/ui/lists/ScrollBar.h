#pragma once

#include <array>

#include "platform/kit/Button.h"
#include "platform/kit/lists/ScrollBarBase.h"
#include "platform/motion/Animation.h"

namespace fennimar {

enum class TrackLayoutMode {
    SINGLE,
    /// A minimum and a maximum track that meet at the thumb's centre.
    SPLIT,
};

/// The scroll bar of every list, grid and text area: a thumb to drag, a track that pages towards the finger and a step
/// button at each end. Track and step buttons repeat while they are held. A part without a skin or icon takes no room.
class ScrollBar : public ScrollBarBase {
public:
    /// From the back to the front.
    enum class Part { MINIMUM_TRACK, MAXIMUM_TRACK, THUMB, DECREMENT_BUTTON, INCREMENT_BUTTON };

    explicit ScrollBar(std::string_view styleName = {});

    /// Off, the thumb keeps its natural length instead of showing the page's share of the range.
    void setResizeThumb(bool resize) { assign(_resizeThumb, resize, Invalid::PARTS); }
    /// Keeps the background, the step buttons and the thumb in sight when there is nothing to scroll.
    void setForceVisible(bool force) { change(_forceVisible, force, Invalid::LAYOUT); }
    void setTrackLayoutMode(TrackLayoutMode mode) { assign(_trackLayoutMode, mode, Invalid::PARTS); }
    /// Off, a drag of the thumb raises one `CHANGE`, at its end.
    void setLiveDragging(bool live) { _liveDragging = live; }
    /// In seconds. A held part waits five of these and then acts once in each; at 0 it does not repeat.
    void setRepeatDelay(double delay) { _repeatDelay = delay; }

    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }
    void setBackgroundDisabledSkin(Ref<DisplayObject> skin) { _disabledBackground.set(std::move(skin)); }
    void setPartFactory(Part part, ButtonFactory factory);
    /// Given to the part in place of the name of its role.
    void setCustomPartStyleName(Part part, std::string_view name);
    /// Null until the bar has been validated, and for the maximum track unless the track is split.
    Button* part(Part part) const { return _slots[static_cast<std::size_t>(part)].button; }

    std::type_index styleTarget() const override { return typeid(ScrollBar); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;
    void onValueChanged() override;
    void onDispose() override;

private:
    struct Slot {
        Styled<ButtonFactory> factory;
        Styled<std::string> styleName;
        Ref<Button> button;
        /// As it measured before the bar first stretched it.
        Size naturalSize;
    };

    struct Press {
        Part part;
        /// Along the bar, as the press began.
        double fingerStart = 0;
        double thumbStart = 0;
        int ticks = 0;
    };

    Slot& slot(Part part) { return _slots[static_cast<std::size_t>(part)]; }
    void makePart(Part part);

    bool isVertical() const { return direction() == Direction::VERTICAL; }
    /// A size or a point of this bar as if the bar were vertical; applied twice, it is as it was.
    Size upright(Size size) const { return isVertical() ? size : Size{size.height, size.width}; }
    Point upright(Point point) const { return isVertical() ? point : Point{point.y, point.x}; }
    double lengthOf(Part which) const { return upright(part(which)->size()).height; }
    double range() const { return maximum() - minimum(); }
    bool hasRange() const;
    double pageOrStep() const;
    /// The stretch that the thumb moves in, upright.
    Rect thumbLane() const;

    void layoutBackground(bool visible);
    void layoutStepButtons(bool visible);
    void layoutThumb();
    void layoutTracks();
    void layoutTrack(Part which, double start, double end);

    void onPartTouch(Part part, const Touch& touch);
    void beginPress(Part part, double finger);
    void endPress();
    void forgetPress();
    void onRepeatTick();
    void act();
    void adjustPage(double towards);
    double locationToValue(double finger) const;
    /// To the nearest step, save at the ends.
    double snapped(double value) const;

    std::array<Slot, 5> _slots;
    SkinPart _background{*this};
    SkinPart _disabledBackground{*this};
    Styled<bool> _resizeThumb{true};
    Styled<TrackLayoutMode> _trackLayoutMode;
    std::optional<Press> _press;
    Scheduled _repeat;
    double _repeatDelay = 0.05;
    bool _forceVisible = false;
    bool _liveDragging = true;
};

} // namespace fennimar
