#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True only for http:// and https:// links (scheme in any case) with a host.
bool isOpenableUrl(std::string_view url);

// What the game asks of the operating system. The base class is the headless
// behaviour: it checks and records requests and tells the listeners. The media
// layer derives from it, calls the base and then does the real work.
class OsServices {
public:
    virtual ~OsServices();

    // Refuses (with a warning) anything isOpenableUrl rejects.
    virtual void openUrl(const std::string& url);
    virtual void quit();
    virtual void setKeepAwake(bool keepAwake);
    virtual void setMultiTouch(bool multiTouch);
    virtual void share(const std::string& subject, const std::string& text);

    bool quitRequested() const { return quitRequested_; }
    bool keepAwake() const { return keepAwake_; }
    bool multiTouch() const { return multiTouch_; }
    // The most recent accepted URLs, oldest first, at most kOpenedUrlsKept.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    static constexpr std::size_t kOpenedUrlsKept = 16;

    std::function<void(const std::string& url)> onUrlOpened;
    std::function<void()> onQuit;
    std::function<void(const std::string& subject, const std::string& text)> onShare;

protected:
    // The check, record and listener call of openUrl; false when refused.
    // Overrides call this and open the URL only when it returns true.
    bool acceptUrl(const std::string& url);

private:
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    bool multiTouch_ = false;
    std::vector<std::string> openedUrls_;
};

// The process-wide services; a headless OsServices until setOs installs another.
OsServices& os();
// Passing nullptr puts the headless default back.
void setOs(std::unique_ptr<OsServices> services);

}  // namespace engine
