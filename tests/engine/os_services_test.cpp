/*
 * Checks which links the platform services accept and how opened links, quit and share requests
 * reach the game. A link has to pass the web check before it is recorded and reported; a refused
 * one leaves only a warning in the log. The listening fixture gathers those warnings for the cases
 * that need them. The last case swaps the process-wide services object and puts the default back,
 * because that object outlives the test.
 */
#include "engine/platform/os_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace engine {
namespace {

TEST(OsServicesTest, OnlyWebLinksWithAHostAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1", true},
        {"HTTPS://Example.com", true},
        {"https://user@example.com:8080/", true},
        {"https://[::1]:8080/", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443", false},
        {"https://example.com/a b", false},
        {"https://example.com\n", false},
        {"http:example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.openable) << '"' << c.url << '"';
}

// Collects warnings while the case runs.
class OsServicesListenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this, so TearDown must remove it before the fixture goes away. The
        // text is copied, since the view need not last beyond the call.
        listener_ = addLogListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override { removeLogListener(listener_); }

    std::vector<std::string> warnings_;
    int listener_ = 0;
};

TEST_F(OsServicesListenTest, OpenedUrlIsRecordedAndReported) {
    OsServices services;
    std::vector<std::string> reported;
    services.onUrlOpened = [&](const std::string& url) { reported.push_back(url); };

    services.openUrl("https://example.com");

    EXPECT_EQ(services.openedUrls(), std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(reported, std::vector<std::string>{"https://example.com"});
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(OsServicesListenTest, RefusedUrlIsOnlyWarnedAbout) {
    OsServices services;
    bool reported = false;
    services.onUrlOpened = [&](const std::string&) { reported = true; };

    services.openUrl("file:///etc/passwd");

    EXPECT_TRUE(services.openedUrls().empty());
    EXPECT_FALSE(reported);
    ASSERT_EQ(warnings_.size(), 1u);
    // The warning has to quote the link, so that the log shows which one was turned down.
    EXPECT_NE(warnings_[0].find("file:///etc/passwd"), std::string::npos) << warnings_[0];
}

TEST(OsServicesTest, KeepsOnlyTheMostRecentUrls) {
    OsServices services;
    // Three more than are kept, so links 0, 1 and 2 are pushed out: the oldest left ends in 3 and
    // the newest in total - 1.
    const std::size_t total = OsServices::kOpenedUrlsKept + 3;
    for (std::size_t i = 0; i < total; ++i) services.openUrl("https://example.com/" + std::to_string(i));

    ASSERT_EQ(services.openedUrls().size(), OsServices::kOpenedUrlsKept);
    EXPECT_EQ(services.openedUrls().front(), "https://example.com/3");
    EXPECT_EQ(services.openedUrls().back(), "https://example.com/" + std::to_string(total - 1));
}

TEST(OsServicesTest, QuitAndShareReachTheirListeners) {
    OsServices services;
    int quits = 0;
    std::vector<std::string> shared;
    services.onQuit = [&] { ++quits; };
    services.onShare = [&](const std::string& subject, const std::string& text) {
        shared = {subject, text};
    };

    EXPECT_FALSE(services.quitRequested());
    // quit() only records the request and tells the listener; it returns, and the process runs on.
    services.quit();
    services.share("My new look", "Styled at the salon");

    EXPECT_TRUE(services.quitRequested());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(shared, (std::vector<std::string>{"My new look", "Styled at the salon"}));
}

TEST(OsServicesTest, InstalledServicesReplaceTheDefaultUntilReset) {
    class Recording : public OsServices {
    public:
        void openUrl(const std::string& url) override {
            // The inherited check still decides, so a replacement refuses the same links: of the
            // two opened below, only the https one counts.
            if (acceptUrl(url)) ++opened;
        }
        int opened = 0;
    };
    auto owned = std::make_unique<Recording>();
    // Taken before ownership moves into setOs. Once the default is back, this pointer is only
    // compared and must not be followed, as the object may be gone.
    Recording* installed = owned.get();
    setOs(std::move(owned));

    os().openUrl("https://example.com");
    os().openUrl("ftp://example.com");
    EXPECT_EQ(&os(), installed);
    EXPECT_EQ(installed->opened, 1);

    // Null brings back a default service. Its list is empty because the links above went to the
    // installed one.
    setOs(nullptr);
    EXPECT_NE(&os(), installed);
    EXPECT_TRUE(os().openedUrls().empty());
}

}  // namespace
}  // namespace engine
