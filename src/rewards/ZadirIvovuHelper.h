#pragma once

#include "platform/core/Instances.h"

namespace fennimar {

// TODO: the lottery countdown.
class ZadirIvovuHelper : public Single<ZadirIvovuHelper> {};

} // namespace fennimar
