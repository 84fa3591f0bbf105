#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True for http:// and https:// links (scheme in any case) with a host, and
// for file URLs of the game's own content (isContentFileUrl). Nothing else:
// no other scheme, no other file.
bool isOpenableUrl(std::string_view url);

// True for a "file:///..." URL (no host) whose path, percent-decoded, holds
// no ".." segment, no query or fragment, and names an existing regular file
// that is still inside the content folder once both are canonicalised (so a
// symlink cannot lead out of it). The game's documents ship as content.
bool isContentFileUrl(std::string_view url);

// The file URL of an existing file (absolute path, percent-encoded).
std::string fileUrlOf(const std::filesystem::path& absoluteFile);

// A link as the game's scenes write it: one holding ':' is a URL, opened as
// written ("https://..."); anything else is a content-relative file
// ("legal/privacy.html"), opened as the file URL of its canonical path.
// Whatever cannot be opened is logged with the reason; nothing else happens.
void openLink(const std::string& link);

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

    // Why the last openUrl did not reach an opener (refused, or no program
    // to open links with); empty when it went out. An opener that starts and
    // then fails is not known here.
    const std::string& openProblem() const { return openProblem_; }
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
    void setOpenProblem(std::string why) { openProblem_ = std::move(why); }

private:
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    bool multiTouch_ = false;
    std::vector<std::string> openedUrls_;
    std::string openProblem_;
};

// The process-wide services; a headless OsServices until setOs installs another.
OsServices& os();
// Passing nullptr puts the headless default back.
void setOs(std::unique_ptr<OsServices> services);

}  // namespace engine
