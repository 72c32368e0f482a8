#include "platform/runtime/system/SystemKeyStore.h"

#include <libsecret/secret.h>

#include "platform/core/Digest.h"
#include "platform/runtime/Descriptor.h"

namespace fennimar {
namespace {

constexpr const char* APPLICATION_ATTRIBUTE = "application";

SecretSchema keySchema() {
    SecretSchema schema{};
    schema.name = descriptor::ID;
    schema.attributes[0] = {APPLICATION_ATTRIBUTE, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

KeyStore::Lookup readKey(SecretRetrievable* item) {
    SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
    if (!value) return {KeyStore::Lookup::Status::UNREACHABLE, {}};
    gsize length = 0;
    const gchar* text = secret_value_get(value, &length);
    std::string key = decodeBase64({text, length}).value_or("");
    secret_value_unref(value);
    return {KeyStore::Lookup::Status::FOUND, std::move(key)};
}

} // namespace

// A plain look-up answers "nothing" both when there is no key and when the user leaves the keyring locked. A search
// lists locked items too, so the two can be told apart.
KeyStore::Lookup SystemKeyStore::find() {
    const SecretSchema schema = keySchema();
    g_autoptr(GError) error = nullptr;
    GList* items = secret_password_search_sync(&schema, SECRET_SEARCH_UNLOCK, nullptr, &error, APPLICATION_ATTRIBUTE,
                                               descriptor::ID, nullptr);
    if (!items) return {error ? Lookup::Status::UNREACHABLE : Lookup::Status::NO_KEY, {}};
    Lookup lookup = readKey(SECRET_RETRIEVABLE(items->data));
    g_list_free_full(items, g_object_unref);
    return lookup;
}

bool SystemKeyStore::keep(const std::string& key) {
    const SecretSchema schema = keySchema();
    return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, descriptor::NAME, encodeBase64(key).c_str(),
                                      nullptr, nullptr, APPLICATION_ATTRIBUTE, descriptor::ID, nullptr) != FALSE;
}

} // namespace fennimar
