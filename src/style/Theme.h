#pragma once

#include "platform/core/Object.h"
#include "style/StyleNames.h"

namespace fennimar {

/// Gives every control its look, by filling the kit's style providers. Views reach it only through style names.
class Theme : public Object, public StyleNames {
public:
    static constexpr Event<> COMPLETE{"complete"};

    /// Registers every style and raises `COMPLETE` before it returns. A second call does nothing.
    void initialize();
    /// Makes the textures that striped rows share. The main atlas must have been loaded.
    void initializeTextures();

private:
    void initializeStyleProviders();

    bool _isIntialised = false;
};

} // namespace fennimar
