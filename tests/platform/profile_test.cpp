/*
 * Checks over several launches that a profile keeps its device id and secrets, shares neither with
 * another profile, and leaves a secrets file it cannot read untouched.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "platform/device_identity.h"
#include "platform/facility.h"
#include "platform/protected_storage.h"
#include "tests/support/device_test.h"

namespace pipfort::platform {
namespace {

using ProfileTest = DeviceTest;

TEST_F(ProfileTest, EachProfileIsADeviceThatKeepsItsSecretsToItself) {
    const std::string deviceId = Get<DeviceIdentity>().DeviceId();
    Get<ProtectedStorage>().Write("kept", "s3cret");
    Get<ProtectedStorage>().Write("removed", "gone");
    Get<ProtectedStorage>().Remove("removed");

    Launch("b");
    EXPECT_NE(Get<DeviceIdentity>().DeviceId(), deviceId);
    EXPECT_EQ(Get<ProtectedStorage>().Read("kept"), "");

    // Returning to the first profile shows that both the write and the removal outlived the launch
    // that made them.
    Launch("a");
    EXPECT_EQ(Get<DeviceIdentity>().DeviceId(), deviceId);
    EXPECT_EQ(Get<ProtectedStorage>().Read("kept"), "s3cret");
    EXPECT_EQ(Get<ProtectedStorage>().Read("removed"), "");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(ProfileFolder("a") + "/secrets.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(ProfileTest, ADamagedSecretsFileIsReportedAndLeftAlone) {
    const std::string file = ProfileFolder("a") + "/secrets.json";
    // The text breaks off inside a string. Launching must fail here, since starting over with a
    // new file would lose the old device id.
    WriteFileAtomically(file, "{\"deviceId\": \"cut sho");

    EXPECT_THROW(Launch("a"), std::runtime_error);
    EXPECT_EQ(ReadFile(file), "{\"deviceId\": \"cut sho");
}

}  // namespace
}  // namespace pipfort::platform
