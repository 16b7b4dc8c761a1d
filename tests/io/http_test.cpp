/*
 * Tests the HTTP client against a local server. Callbacks run from poll, so the fixture polls
 * until the expected answers are in, each noted as status and body in one text, such as 404lost. A
 * failed request is noted as 0, with no body.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/io/curl_client.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Http : public testing::Test {
protected:
    void get(const std::string& url) {
        client->get(url, [this](const HttpResponse& response) {
            answers.push_back(std::to_string(response.status) + response.body);
        });
    }

    void pollUntil(const std::function<bool()>& done) {
        // Gives up after 20,000 waits of a millisecond, about 20 seconds.
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            client->poll();
            ::usleep(1000);
        }
        ASSERT_TRUE(done());
        // One more round lets a surplus answer show up before the caller compares.
        client->poll();
    }

    void awaitAnswers(std::size_t count) {
        pollUntil([&] { return answers.size() >= count; });
    }

    test_support::LoopbackServer server;
    std::shared_ptr<HttpClient> client = makeCurlClient();
    std::vector<std::string> answers;
};

TEST_F(Http, TheUrlGoesOutAsGivenAndACallbackMaySendTheNext) {
    server.answer(404, "lost");
    // By default libcurl would shorten /a/../b.php to /b.php. This callback does not note its own
    // answer, so the one for /c stands alone.
    client->get(server.url() + "/a/../b.php?x=1,2;3&y=%20", [this](const HttpResponse&) { get(server.url() + "/c"); });
    awaitAnswers(1);
    EXPECT_THAT(server.requests(), ElementsAre("/a/../b.php?x=1,2;3&y=%20", "/c"));
    EXPECT_THAT(answers, ElementsAre("404lost"));
}

TEST_F(Http, WhatCannotBeFetchedIsAnsweredOnceAndNeverInsideTheSend) {
    server.refuse();
    for (const std::string& url : {server.url(), std::string(), std::string("file:///etc/passwd")}) get(url);
    EXPECT_TRUE(answers.empty());
    awaitAnswers(3);
    EXPECT_THAT(answers, ElementsAre("0", "0", "0"));
}

TEST_F(Http, StalledRequestsWaitSideBySide) {
    server.stall();
    get(server.url() + "/1");
    get(server.url() + "/2");
    // Both requests reach the server while neither is answered, so the second does not wait for
    // the first.
    pollUntil([this] { return server.requests().size() == 2; });
    EXPECT_TRUE(answers.empty());
    server.answer(200, "late");
    awaitAnswers(2);
    EXPECT_THAT(answers, ElementsAre("200late", "200late"));
}

TEST_F(Http, AStalledRequestIsDroppedAtTheExitOrTimesOut) {
    server.stall();
    get(server.url());
    pollUntil([this] { return server.requests().size() == 1; });
    // Replacing the client destroys the old one with its request still open. That callback must
    // not run now or later, so the single answer below is the new client's timeout.
    client = makeCurlClient(/*timeoutMs=*/50);
    EXPECT_TRUE(answers.empty());

    get(server.url());
    awaitAnswers(1);
    EXPECT_THAT(answers, ElementsAre("0"));
}

}  // namespace
}  // namespace engine
