/*
 * Follows an unconfirmed purchase over two runs of the purchase service: while logged out it is
 * tried once and credits nothing, and after a new login the next service gets it credited.
 */
#include "net/session/parlo_communicator.h"
#include "platform/facility.h"
#include "platform/protected_storage.h"
#include "services/store/iap_service.h"
#include "tests/api/profile_fixture.h"
#include "tests/support/journal.h"

namespace pipfort {
namespace {

TEST_F(Profile, APurchaseTurnedDownUnreadIsNotSentAgainUntilTheNextStart) {
    // Paid for in an earlier run.
    platform::Get<platform::ProtectedStorage>().Write("SandboxStore.Unconfirmed", "dice.gems_1 0123abcd\n");
    const auto attempts = [&] { return JournalDetails(folder.path().toStdString(), "IAP payment").size(); };
    const int gems = Stored().hardMoney;
    // Logging out first means that the server turns the payment down.
    serverService->Server()->Request("kit/user.logout");
    {
        const IAPService firstRun(*serverService);
        RunUntil([&] { return attempts() > 0; });
        Settle();
        // Still one attempt after settling, so the refusal started no retry.
        EXPECT_EQ(attempts(), 1u);
        EXPECT_EQ(Stored().hardMoney, gems);
    }

    Connect();
    const IAPService nextRun(*serverService);
    RunUntil([&] { return Attrs().numPayments == 1; });
    EXPECT_GT(Stored().hardMoney, gems);
}

}  // namespace
}  // namespace pipfort
