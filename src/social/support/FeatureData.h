/*
 * Holds the title, text and picture of one feature as constants, so a row that shows other content
 * needs a new object.
 */
#pragma once

#include <string>

#include "platform/display/Texture.h"
#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// One row of the Features page.
struct FeatureData : ListItem {
    FeatureData(std::string title, std::string text, Ref<Texture> texture)
        : name(std::move(title)), description(std::move(text)), picture(std::move(texture)) {}

    const std::string name;
    const std::string description;
    const Ref<Texture> picture;
};

} // namespace fennimar
