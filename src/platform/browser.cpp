#include "platform/browser.h"

#include <cctype>

#include "platform/build_settings.h"
#include "platform/trace.h"

namespace mk {

std::string percent_encode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string store_url(std::string_view host, std::string_view path, std::string_view key,
                      std::string_view value) {
    std::string url = "https://";
    url += host;
    url += path;
    url += "?";
    url += key;
    url += "=";
    url += percent_encode(value);
    return url;
}

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path as the browser resolves it: percent escapes decoded ("%2e%2e" is ".."). Empty for a
// broken escape, which no address of ours has.
std::string decoded_path(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#")), out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out += path[i];
            continue;
        }
        int hi = i + 2 < path.size() ? hex_digit(path[i + 1]) : -1;
        int lo = hi < 0 ? -1 : hex_digit(path[i + 2]);
        if (lo < 0) return "";
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// A path the browser would take somewhere else than it reads: dot segments (plain or escaped) walk
// out of the allowed path, and an escaped control byte or backslash is no address of ours.
bool plain_path(const std::string& path) {
    for (unsigned char c : path)
        if (c <= 0x20 || c >= 0x7f || c == '\\') return false;
    return !path.empty() && path.find("/../") == std::string::npos && path.find("/./") == std::string::npos &&
           !path.ends_with("/..") && !path.ends_with("/.");
}

bool under(const std::string& url, const std::string& prefix) {
    // A prefix without a path would let any path of its host through; one that is not https is a misbuild.
    if (prefix.rfind("https://", 0) != 0 || prefix.find('/', 8) == std::string::npos) return false;
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    if (url.size() == prefix.size() || prefix.back() == '/') return true;
    char next = url[prefix.size()];
    return next == '?' || next == '#' || next == '/';
}

}  // namespace

Browser::Browser(Trace& trace) : trace_(trace) {
    allow(build::kPrivacyUrl);
    allow(std::string("https://") + build::kStoreHost + build::kStorePath);
}

bool Browser::open(const std::string& url) {
    bool plain = url.rfind("https://", 0) == 0 && url.size() > 8;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '\\') plain = false;
    if (!plain_path(decoded_path(url))) plain = false;
    bool allowed = false;
    for (const auto& prefix : allowed_) allowed = allowed || under(url, prefix);
    if (!plain || !allowed) {
        trace_.event("warning", {{"text", Trace::str(std::string("refused to open ") +
                                                     (plain ? "an address that is not the game's own: "
                                                            : "a URL that is not plain https: ") +
                                                     url)}});
        return false;
    }
    opened_.push_back(url);
    trace_.event("url", {{"url", Trace::str(url)}});
    if (opener_) opener_(url);
    return true;
}

}  // namespace mk
