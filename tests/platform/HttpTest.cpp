/*
 * Runs HTTP requests against a server on this machine while the test itself drives the game's
 * frames and clock. A request makes progress as frames begin, so await alternates between a small
 * step of the clock and a frame until there is an answer. Failures are reported in the response's
 * error text, with an empty body.
 */
#include <gmock/gmock.h>

#include "platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

using testing::HasSubstr;

// Counted on the game's clock, which await moves by 1/60 s per pass without sleeping. The limit
// allows 36,000 passes, so a real answer has time to arrive.
constexpr double kPatient = 600;

class HttpTest : public testing::Test {
protected:
    HttpResponse await(const HttpRequest& request) {
        while (!request.done()) {
            // Moving the clock also bounds this loop: a request that gets no answer runs into its
            // time-out.
            wallClock().advance(1.0 / 60);
            game->beginFrame();
        }
        return request.response();
    }

    // Declared before the game, so it is destroyed after it and outlives the requests.
    LoopbackServer server;
    TestPlatform game;
};

TEST_F(HttpTest, FetchesBinaryBodiesThroughRedirects) {
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string body("a\0\xff", 3);
    server.serve("/file", body);
    server.redirect("/moved", "/file");

    // The size limit equals the body's size, so a body of exactly the limit is accepted.
    const HttpResponse response = await(http().get(server.url("/moved"), kPatient, body.size()));

    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, FailuresGiveAReasonAndNoBody) {
    game.folder.write("private", "secret");
    const std::string fileUrl = "file://" + game.folder / "private";
    // One byte more than the limit of 100 used below.
    server.serve("/large", std::string(101, 'x'));
    server.serve("/broken", "oops", 500);
    server.serve("/nowhere", "moved, but to no place", 302);
    server.redirect("/escape", fileUrl);
    server.redirect("/loop", "/loop");
    LoopbackServer other;
    other.serve("/file", "elsewhere");
    server.redirect("/away", other.url("/file"));

    const std::pair<std::string, std::string> cases[] = {
        {server.url("/missing"), "404"},
        {server.url("/broken"), "500"},
        {server.url("/large"), "100 bytes"},
        {server.url("/loop"), "redirects"},
        {server.url("/escape"), "protocol"},
        {fileUrl, "protocol"},
        {server.url("/away"), "another protocol, host or port"},
        {server.url("/nowhere"), "302"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = await(http().get(url, kPatient, 100));
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    // The redirect to another port must be refused before that server is contacted, not after its
    // answer.
    EXPECT_EQ(other.requestsFor("/file"), 0);
}

TEST_F(HttpTest, WithoutAServerAddressARequestFailsAtOnce) {
    for (const char* url : {"", "Some/Path"}) {
        const HttpRequest request = http().get(url, kPatient);
        // Done without a single frame, so callers need not wait for it.
        ASSERT_TRUE(request.done());
        EXPECT_FALSE(request.response().ok());
    }
}

TEST_F(HttpTest, ATimeOutRunsOnTheGamesClockAndHoldsNoOtherRequestUp) {
    server.hang("/silent");
    server.serve("/quick", "hello");
    const HttpRequest silent = http().get(server.url("/silent"), kPatient);
    std::optional dropped = http().get(server.url("/silent"), kPatient);
    // Lets both requests get under way, so that the next line drops one that is already running.
    game->beginFrame();
    dropped.reset();

    EXPECT_EQ(await(http().get(server.url("/quick"), kPatient)).body, "hello");
    // Shifting the clock, as when the system's time is changed, must not use up a request's time;
    // advancing it does.
    wallClock().shift(2 * kPatient);
    game->beginFrame();
    EXPECT_FALSE(silent.done());

    wallClock().advance(kPatient);
    game->beginFrame();
    ASSERT_TRUE(silent.done());
    EXPECT_THAT(silent.response().error, HasSubstr("timeout"));
}

} // namespace
} // namespace vialmix
