// pipfort-server as a process: its command line, and what a kill leaves behind.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

// Starts the program that lies beside the test binary and returns at once; callers wait for its
// exit or its first output.
void Launch(QProcess& process, const QStringList& arguments) {
    process.start(QCoreApplication::applicationDirPath() + "/pipfort-server", arguments);
}

using ProgramTest = ServerFixture;

TEST_F(ProgramTest, ABadStartGetsOneLineAndAFailureCode) {
    // A path below a regular file cannot become a directory, which gives the last case a data
    // directory that is impossible to create.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const QString data = QString::fromStdString(_server.Options().dataDirectory);
    // Each row pairs a command line with a piece of the expected complaint. The second asks for
    // the port that the fixture's own server is already holding.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "--data"},
        {{"--data", data, "--port", QString::number(_server.Options().port)}, "cannot listen"},
        {{"--data", data, "--listen", "somewhere"}, "not an IP address"},
        {{"--data", data, "--moderators", "1,x"}, "not a user id"},
        {{"--data", data, "--tables", data}, "table Enemies"},
        {{"--data", file.fileName() + "/below"}, "/below"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess process;
        Launch(process, arguments);
        // A server that started in spite of its arguments would keep running, and this wait would
        // time out.
        ASSERT_TRUE(process.waitForFinished()) << complaint;
        const QByteArray errors = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
        EXPECT_THAT(errors.toStdString(), testing::HasSubstr(complaint));
    }
}

// A purchase writes to two tables, so a torn one would show as a token that is spent but was never paid out.
TEST_F(ProgramTest, AKillLosesNoAcknowledgedPurchaseAndTearsNone) {
    constexpr int kRounds = 5;
    constexpr int kBurst = 60;
    const int startingGems = Me().hardMoney;
    const int gemsEach = GameTables().gemsOfProduct.at("dice.gems_1");
    const auto purchase = [](int serial) {
        return MakeRecord(
            {{"token", "sandbox:dice.gems_1:" + std::to_string(serial)}, {"itemID", "dice.gems_1"}});
    };

    for (int round = 0; round < kRounds; ++round) {
        // The process works on the fixture's data directory, so the fixture's server steps aside
        // first.
        _server.Stop();
        QProcess process;
        Launch(process, {"--data", QString::fromStdString(_server.Options().dataDirectory)});
        ASSERT_TRUE(process.waitForReadyRead());
        const std::string banner = process.readLine().trimmed().toStdString();
        ASSERT_THAT(banner, testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+"));

        WireClient client("ws" + banner.substr(banner.find("://")) + kGamePath, _server.Options().clientKey);
        ExpectOk(client.LogIn(_me.id, _me.token));
        // Gives each round its own tokens: round 2 uses serials 120 to 179, of which the first 21
        // are acknowledged and the other 39 are sent without waiting.
        const int first = round * kBurst;
        const int acknowledged = 1 + 10 * round;
        for (int i = 0; i < acknowledged; ++i)
            ExpectOk(client.Ask("kit/payment/google.notify", purchase(first + i)));
        for (int i = acknowledged; i < kBurst; ++i)
            client.Send("kit/payment/google.notify", purchase(first + i));

        // The kill comes as soon as the burst shows in the database, while the rest is being written.
        _server.Start();
        // Earlier rounds ended with all their purchases stored, so there are "first" payments from
        // before. One more than "first + acknowledged" means that part of the burst has reached
        // the database.
        ASSERT_TRUE(_server.PumpUntil([&] { return Me().numPayments > first + acknowledged; }));
        _server.Stop();
        process.kill();
        ASSERT_TRUE(process.waitForFinished());

        _server.Start();
        _game = LogIn(kGamePath, _me);
        for (int i = 0; i < kBurst; ++i) {
            // Sending all the tokens again tells what survived. An acknowledged one must be known
            // already; one from the burst may be new, and is then paid out now.
            const std::string code = CodeOf(_game->Ask("kit/payment/google.notify", purchase(first + i)));
            EXPECT_TRUE(code == "transactionExists" || (code == "ok" && i >= acknowledged))
                << i << ": " << code;
        }
        // After the replay each token so far must have been paid exactly once: 60 purchases after
        // the first round, 120 after the second. One spent without payment would leave too few
        // gems, one paid twice too many.
        EXPECT_EQ(Me().hardMoney, startingGems + (first + kBurst) * gemsEach);
    }
}

}  // namespace
}  // namespace pipfort::server
