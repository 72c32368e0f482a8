#pragma once

#include <string>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// One picture to pick.
class ImageSelectData : public ListItem {
public:
    ImageSelectData(int id, std::string url) : _id(id), _url(std::move(url)) {}

    /// What the picture stands for: a flag's id, an avatar's number.
    int id() const { return _id; }
    std::string iconSource() const override { return _url; }

private:
    int _id;
    std::string _url;
};

} // namespace fennimar
