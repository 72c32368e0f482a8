#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Form.h"
#include "platform/core/Instances.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace fennimar {

class AssetStore;
class Bitmap;

namespace detail {
struct ScreenGeometry {
    static ScreenGeometry of(Size stage, int scaleFactor, double asf);

    Size stage;
    double referenceScreenWidth = 0;
    Rect headerBar;
    Rect contentArea;
    Rect bottomBar;
    int scaleFactor = 1;
    double asf = 1;
};

inline constinit ScreenGeometry screenGeometry;
} // namespace detail

/// The root of the application's display tree, and the screen geometry that every view lays itself out by.
class Kernel : public Single<Kernel, Sprite> {
public:
    /// In stage units. They are set by `init`, so no static initialiser may read them.
    static constexpr const double& stageWidth = detail::screenGeometry.stage.width;
    static constexpr const double& stageHeight = detail::screenGeometry.stage.height;
    /// The width of the table's picture at full height, whatever the shape of the screen.
    static constexpr const double& referenceScreenWidth = detail::screenGeometry.referenceScreenWidth;
    /// The top 15 %, middle 70 % and bottom 15 % of the stage.
    static constexpr const Rect& headerBar = detail::screenGeometry.headerBar;
    static constexpr const Rect& contentArea = detail::screenGeometry.contentArea;
    static constexpr const Rect& bottomBar = detail::screenGeometry.bottomBar;
    static Rect stageArea() { return {0, 0, stageWidth, stageHeight}; }

    /// Device pixels to a stage unit.
    static constexpr const double& asf = detail::screenGeometry.asf;
    /// 1, 2 or 4: which picture folders are in use.
    static constexpr const int& scaleFactor = detail::screenGeometry.scaleFactor;
    /// The scale of textures that are made from bitmaps at run time.
    static constexpr const int& assetScale = scaleFactor;
    /// In pixels.
    static constexpr int maxTextureSize = 2048;

    static AssetStore& assets();
    /// A picture of the application's own atlases, and a new image of one.
    static Ref<Texture> texture(std::string_view name);
    static Ref<Image> image(std::string_view name);

    /// Opens a web or store page outside the application.
    static void launchURL(const std::string& url);

    /// Wires the application together and shows its first state. A second call does nothing.
    void init(int newScaleFactor, double newAsf);

    /// Whether the on-screen keyboard is up or on its way.
    bool keyboardActive() const { return _keyboardActive; }

    /// The arguments of the latest launch link.
    const Form& invokeArgs() const { return _invokeArgs; }
    /// Called after each launch has been read.
    void setInvokeCallback(Callback<> callback) { _invokeCallback = std::move(callback); }

    /// The whole screen, no larger than a texture can be; nothing while the root is off the stage.
    std::optional<Bitmap> takeScreenshot() const;

protected:
    void onDispose() override;

private:
    void addLayers();
    void startServices();
    void followKeyboard();
    void onInvoke(const std::vector<std::string>& arguments);

    Ref<AssetStore> _assets;
    Form _invokeArgs;
    HeldCallback<> _invokeCallback{*this};
    bool _keyboardActive = false;
    bool _initialised = false;
};

} // namespace fennimar
