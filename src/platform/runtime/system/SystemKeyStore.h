#pragma once

#include "platform/runtime/storage/KeyStore.h"

namespace fennimar {

/// Keeps the key with the desktop's secret service.
class SystemKeyStore final : public KeyStore {
public:
    Lookup find() override;
    bool keep(const std::string& key) override;
};

} // namespace fennimar
