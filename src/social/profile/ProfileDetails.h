#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace fennimar {

class Json;
class TextInput;

/// What a player tells about themselves. The own details can be edited, and are saved when this view goes.
class ProfileDetails : public Sprite {
public:
    ProfileDetails(bool isYou, const Rect& area);

    /// Takes the object of an "rPID", over whatever has been typed.
    void show(const Json& values);

protected:
    void onDispose() override;

private:
    void addField(std::string_view labelId, const Rect& area);
    std::vector<std::string> typed() const;
    void saveChanges() const;

    bool _isYou;
    std::vector<Ref<TextInput>> _inputs;
    /// What the server holds; empty until it has said.
    std::vector<std::string> _stored;
};

} // namespace fennimar
