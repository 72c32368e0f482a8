#pragma once

#include <string>

#include "platform/kit/ToggleButton.h"

namespace fennimar {

class ImageLoader;

/// A player's picture in a frame. A tap opens that player's profile, and never toggles it.
class Avatar : public ToggleButton {
public:
    explicit Avatar(std::string_view styleName = {});

    /// The player's database id; the empty text shows no picture.
    const std::string& userId() const { return _userId; }
    void setUserId(const std::string& userId);
    /// Shows the picture at that web address instead, until the id next changes.
    void setUrl(const std::string& url);

    void setOpensProfile(bool opensProfile) { _opensProfile = opensProfile; }
    void setHasBackground(bool hasBackground);

    /// Fills the avatar less its padding, which is the frame's thickness.
    ImageLoader& imageLoader() const { return *_imageLoader; }

    std::type_index styleTarget() const override { return typeid(Avatar); }

protected:
    void initialize() override;
    void layout() override;

private:
    void openProfile() const;

    Ref<ImageLoader> _imageLoader;
    std::string _userId;
    /// What the picture loader is given once the avatar is first validated.
    std::string _address;
    bool _opensProfile = true;
};

} // namespace fennimar
