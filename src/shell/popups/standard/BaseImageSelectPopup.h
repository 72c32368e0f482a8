#pragma once

#include <vector>

#include "shell/popups/YoltBasePopup.h"
#include "shell/popups/standard/ImageSelectData.h"

namespace fennimar {

class List;

/// A full-screen grid of pictures to pick one from. The first is selected to begin with.
class BaseImageSelectPopup : public YoltBasePopup {
protected:
    void init() override;

    /// Null when nothing is selected.
    const ImageSelectData* selectedImage() const;

    /// Filled by the subclass before `init`.
    std::vector<Ref<ImageSelectData>> _images;
    Ref<List> _list;
};

} // namespace fennimar
