#include "platform/browser.h"

#include <cctype>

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

std::string store_url(std::string_view host, std::string_view path, std::string_view key, std::string_view value) {
    std::string url = "https://";
    url += host;
    url += path;
    url += "?";
    url += key;
    url += "=";
    url += percent_encode(value);
    return url;
}

bool Browser::open(const std::string& url) {
    bool safe = url.rfind("https://", 0) == 0 && url.size() > 8;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) safe = false;
    if (!safe) {
        trace_.event("warning", {{"text", Trace::str("refused to open a URL that is not plain https: " + url)}});
        return false;
    }
    opened_.push_back(url);
    trace_.event("url", {{"url", Trace::str(url)}});
    if (opener_) opener_(url);
    return true;
}

}  // namespace mk
