/*
 * Checks that settings and protected files outlive a reopening of the storage, and that damage, a
 * missing file, a lost key and a locked key store are told apart. The fixture builds a Storage
 * over a temporary folder and a key store held in memory. Calling reopen() drops the instances and
 * builds a new Storage over the same two, so that a later read has to come from disk. The key
 * store stays in the test's hands, which lets a test lock or empty it between a write and a read.
 */
#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/runtime/storage/Storage.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar {
namespace {

using Status = ProtectedFile::Status;
using testing::HasSubstr;
using testing::Not;

struct Keyring : KeyStore {
    bool locked = false;
    std::string key;

    Lookup find() override {
        // The lock is looked at before the key, so a locked store answers UNREACHABLE even when it
        // holds no key at all.
        if (locked) return {Lookup::Status::UNREACHABLE};
        return {key.empty() ? Lookup::Status::NO_KEY : Lookup::Status::FOUND, key};
    }
    bool keep(const std::string& newKey) override {
        key = newKey;
        return true;
    }
};

class StorageTest : public testing::Test {
protected:
    StorageTest() { reopen(); }
    ~StorageTest() override { Instances::clear(); }

    void reopen() {
        Instances::clear();
        // Both folders are the same one, so a test finds a file under home.path() whichever folder
        // the storage picks for it.
        make<Storage>(Storage::Folders{home.path(), home.path()}, keyring);
    }

    TemporaryFolder home;
    std::shared_ptr<Keyring> keyring = std::make_shared<Keyring>();
};

TEST_F(StorageTest, SettingsAreWrittenThroughAndClearedWhole) {
    storage().settings("Game").set("sound", false);
    storage().settings("Game").set("dealer", 7);
    reopen();
    // The default is the opposite of the stored value, so a setting that got lost would show.
    EXPECT_FALSE(storage().settings("Game").flag("sound", true));
    EXPECT_EQ(storage().settings("Game")["dealer"].integer(), 7);

    storage().settings("Game").clear();
    reopen();
    EXPECT_TRUE(storage().settings("Game").flag("sound", true));
}

TEST_F(StorageTest, ADamagedSettingsStoreGivesTheDefaultsAndWorksAgain) {
    // In turn: JSON that breaks off, valid JSON that is not an object, and an empty file.
    for (const char* damage : {"{\"sound\": fal", "[false]", ""}) {
        ASSERT_TRUE(writePrivateFile(home.path() / "Game.json", damage));
        reopen();
        EXPECT_TRUE(storage().settings("Game").flag("sound", true)) << damage;
        storage().settings("Game").set("sound", false);
        reopen();
        EXPECT_FALSE(storage().settings("Game").flag("sound", true)) << damage;
    }
}

TEST_F(StorageTest, AProtectedFileIsUnreadableOnDiskAndAnyChangeToItIsNoticed) {
    EXPECT_EQ(storage().readProtected("user.txt").status, Status::MISSING);
    ASSERT_TRUE(storage().writeProtected("user.txt", "token 1234567"));
    reopen();
    EXPECT_EQ(storage().readProtected("user.txt").content, "token 1234567");

    const std::string sealed = *storage().read("user.txt");
    EXPECT_THAT(sealed, Not(HasSubstr("1234567")));
    std::string flipped = sealed;
    // One changed bit in the middle must be enough; the second damaged copy is cut to 9 bytes
    // instead.
    flipped[sealed.size() / 2] ^= 1;
    for (const auto& damaged : {flipped, sealed.substr(0, 9)}) {
        ASSERT_TRUE(storage().write("user.txt", damaged));
        EXPECT_EQ(storage().readProtected("user.txt").status, Status::DAMAGED);
    }
}

TEST_F(StorageTest, ALockedKeyStoreIsNotDamageButALostKeyIs) {
    ASSERT_TRUE(storage().writeProtected("user.txt", "token"));
    keyring->locked = true;
    EXPECT_EQ(storage().readProtected("user.txt").status, Status::KEY_UNREACHABLE);
    keyring->locked = false;
    EXPECT_EQ(storage().readProtected("user.txt").status, Status::READ);
    // With the key emptied, find() answers NO_KEY, and a file sealed under the old key counts as
    // DAMAGED, not as MISSING.
    keyring->key.clear();
    EXPECT_EQ(storage().readProtected("user.txt").status, Status::DAMAGED);
}

TEST_F(StorageTest, WithoutAKeyStoreTheKeyGoesIntoAFileThatOnlyThePlayerCanRead) {
    // The lock covers only the write. After it the key store is reachable again, and the read must
    // still find the key that went into the file.
    keyring->locked = true;
    ASSERT_TRUE(storage().writeProtected("user.txt", "token"));
    keyring->locked = false;
    EXPECT_EQ(storage().readProtected("user.txt").content, "token");

    using std::filesystem::perms;
    for (const char* name : {"user.txt", "installation.key"}) {
        EXPECT_EQ(std::filesystem::status(home.path() / name).permissions(), perms::owner_read | perms::owner_write);
    }
}

TEST_F(StorageTest, AFileWrittenWithoutProtectionIsHandedOverAsSuch) {
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    const std::string record("\0\2{}", 4);
    ASSERT_TRUE(storage().write("user.txt", record));
    const auto file = storage().readProtected("user.txt");
    EXPECT_EQ(file.status, Status::UNPROTECTED);
    EXPECT_EQ(file.content, record);
}

} // namespace
} // namespace fennimar
