#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/kit/Alignment.h"

namespace fennimar {

/// What about a control is out of date.
enum class Invalid : unsigned {
    NONE = 0,
    DATA = 1 << 0,
    STYLES = 1 << 1,
    SIZE = 1 << 2,
    STATE = 1 << 3,
    SELECTED = 1 << 4,
    LAYOUT = 1 << 5,
    SCROLL = 1 << 6,
    /// A part has to be made anew, because its factory or its style name changed.
    PARTS = 1 << 7,
    ALL = ~0U,
};

constexpr Invalid operator|(Invalid a, Invalid b) {
    return static_cast<Invalid>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class ControlState { UP, DOWN, DISABLED, SELECTED, SELECTED_DOWN, SELECTED_DISABLED };

inline constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

/// A property that both a control's owner and a style may set, where the owner's word holds: a skin, a padding or a
/// factory. It is written through `Control::assign`.
template <class T>
struct Styled {
    T value{};
    bool isOwners = false;
};

/// The base of the control kit: a display object with a size of its own, a look chosen by style names, and setters that
/// only note what is out of date.
///
/// The work is done in `validate()`, before the next drawing or at once when a caller needs the result. The first one
/// runs `initialize()` and the styles; each one then runs `commit()`, `measure()` and `layout()`. So a view may set
/// size and style names in any order, and reads a measured or styled size only after calling `validate()`.
class Control : public Sprite {
public:
    static constexpr Event<> RESIZE{"resize"};
    /// The control's value or selection has changed, by a touch or by code.
    static constexpr Event<> CHANGE{"change"};

    Control();

    void invalidate(Invalid flags = Invalid::ALL);
    /// Also works off stage.
    void validate() override;
    bool isInitialized() const { return _initialized; }

    /// The explicit size where there is one, else the measured size within the limits.
    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    void setWidth(double width) override { setExplicitWidth(width); }
    void setHeight(double height) override { setExplicitHeight(height); }
    std::optional<double> explicitWidth() const { return _explicitWidth; }
    std::optional<double> explicitHeight() const { return _explicitHeight; }
    /// Without a value, the control measures that side again.
    void setExplicitWidth(std::optional<double> width);
    void setExplicitHeight(std::optional<double> height);

    double minWidth() const { return _minSize.width; }
    double minHeight() const { return _minSize.height; }
    double maxWidth() const { return _maxSize.width; }
    double maxHeight() const { return _maxSize.height; }
    void setMinWidth(double width) { change(_minSize.width, width, Invalid::SIZE); }
    void setMinHeight(double height) { change(_minSize.height, height, Invalid::SIZE); }
    void setMaxWidth(double width) { change(_maxSize.width, width, Invalid::SIZE); }
    void setMaxHeight(double height) { change(_maxSize.height, height, Invalid::SIZE); }

    Padding padding() const;
    void setPadding(double all) { setPadding(all, all); }
    void setPadding(double vertical, double horizontal);
    void setPaddingTop(double padding) { assign(_paddingTop, padding, Invalid::LAYOUT); }
    void setPaddingRight(double padding) { assign(_paddingRight, padding, Invalid::LAYOUT); }
    void setPaddingBottom(double padding) { assign(_paddingBottom, padding, Invalid::LAYOUT); }
    void setPaddingLeft(double padding) { assign(_paddingLeft, padding, Invalid::LAYOUT); }
    /// The control's own rectangle less its padding.
    Rect innerArea() const;

    /// A control smaller than this takes touches in an area of this size around its centre.
    void setMinTouchSize(double width, double height) { _minTouchSize = {width, height}; }
    /// Whether the control takes the touches on its whole rectangle itself, instead of offering them to its children.
    void setTakesAllTouches(bool takesAll) { _takesAllTouches = takesAll; }

    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { change(_enabled, enabled, Invalid::STATE); }
    virtual bool isSelected() const { return false; }
    virtual ControlState state() const;

    const std::vector<std::string>& styleNames() const { return _styleNames; }
    bool hasStyleName(std::string_view name) const;
    /// Makes `name` the only one. After any change of names, the next validation runs the styles again.
    void setStyleName(std::string_view name);
    void addStyleName(std::string_view name);
    void removeStyleName(std::string_view name);
    /// The class whose style provider styles this control. A class with a provider of its own returns itself.
    virtual std::type_index styleTarget() const { return typeid(Control); }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    DisplayObject* hitTest(Point local) override;

protected:
    /// Makes the parts that the control always has. Runs once, before the styles.
    virtual void initialize() {}
    /// Hands the changed properties to the parts.
    virtual void commit() {}
    /// The size that the content asks for, padding included. Not called when both sides are explicit.
    virtual Size measure() { return {}; }
    /// Places the parts within `width()` and `height()`.
    virtual void layout() {}

    /// Whether any of the flags is among those that the running validation deals with.
    bool isInvalid(Invalid flags) const;
    bool isValidating() const { return _validating; }
    /// The most that the content may measure: the explicit or else the maximum size, less the padding.
    Size room() const;
    Size padded(Size content) const;

    /// Sets a property and invalidates if that changes it; tells whether it did.
    template <class T>
    bool change(T& property, const std::type_identity_t<T>& value, Invalid flags) {
        if (property == value) return false;
        property = value;
        invalidate(flags);
        return true;
    }

    /// As `change`, but a style does not replace what the owner has set.
    template <class T>
    bool assign(Styled<T>& property, std::type_identity_t<T> value, Invalid flags) {
        if (_styling && property.isOwners) return false;
        property.isOwners = !_styling;
        if constexpr (std::equality_comparable<T>) {
            if (property.value == value) return false;
        }
        property.value = std::move(value);
        invalidate(flags);
        return true;
    }

private:
    friend class SkinPart;
    friend class TextPart;

    friend class ValidationQueue;

    void enqueue();
    void applyStyles();
    void onResized();
    void onStyleNamesChanged();
    Rect touchArea() const;

    Size _size;
    Size _minSize;
    Size _maxSize{UNLIMITED, UNLIMITED};
    Size _minTouchSize;
    std::optional<double> _explicitWidth;
    std::optional<double> _explicitHeight;
    Styled<double> _paddingTop, _paddingRight, _paddingBottom, _paddingLeft;
    std::vector<std::string> _styleNames;
    Invalid _pending = Invalid::ALL;
    Invalid _current = Invalid::NONE;
    bool _initialized = false;
    bool _needsStyling = true;
    bool _styling = false;
    bool _validating = false;
    bool _queued = false;
    bool _enabled = true;
    bool _takesAllTouches = false;
};

} // namespace fennimar
