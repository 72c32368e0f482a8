/*
 * Fills the content area with a list of pictures and reads the player's choice back from that
 * list.
 */
#include "shell/popups/standard/BaseImageSelectPopup.h"

#include "style/StyleNames.h"
#include "ui/lists/List.h"

namespace fennimar {

void BaseImageSelectPopup::init() {
    YoltBasePopup::init();
    _list = _content->addChild(make<List>(StyleNames::IMAGE_SELECT_LIST));
    _list->setSize(_contentArea.size());
    _list->setDataProvider(_images);
    // An empty list has no first entry to select, and `selectedImage` then finds nothing.
    if (!_images.empty()) _list->setSelectedIndex(0);
}

const ImageSelectData* BaseImageSelectPopup::selectedImage() const {
    // Needs the list that `init` creates, so call it only after that.
    return _list->selectedItem<ImageSelectData>();
}

} // namespace fennimar
