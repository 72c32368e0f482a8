#pragma once

#include <compare>

#include "platform/render/DrawList.h"

namespace fennimar {

/// A shader program, compiled with only the steps that a material needs.
class Program {
public:
    enum Attribute : unsigned { POSITION, SOURCE, COLOUR };

    /// With the material's own page, this uses the eight texture units that every driver has.
    static constexpr int MOST_MASKS = 7;

    struct Features {
        bool textured = false;
        /// The page holds only alpha, of white.
        bool alphaOnly = false;
        bool mipMapped = false;
        bool recolours = false;
        bool blurs = false;
        int masks = 0;

        static Features of(const Material& material);
        auto operator<=>(const Features&) const = default;
    };

    /// Throws `std::runtime_error` when the driver refuses it.
    explicit Program(Features features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The material's page is expected on texture unit 0, and those of the masks on the next ones.
    void use(const Matrix& toClipSpace, const Effects* effects) const;

private:
    int uniform(const char* name, int index = -1) const;
    void setMask(int index, const ShapedMask& mask) const;
    void setRecolouring(const ColourMatrixFilter& filter) const;

    Features _features;
    unsigned _id;
    int _toClipSpace = -1;
};

} // namespace fennimar
