#pragma once
// Opens pages in the device's browser. URLs are only ever built from build settings plus
// percent-encoded query values: only an address under one of the allowed prefixes (by default the
// privacy page and the store's app pages, from the build settings) opens; any other is refused.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

class Trace;

std::string percent_encode(std::string_view value);
// "https://" + host + path + "?" + key + "=" + percent_encode(value)
std::string store_url(std::string_view host, std::string_view path, std::string_view key,
                      std::string_view value);

class Browser {
  public:
    explicit Browser(Trace& trace);
    // The desktop player opens the page for real; headless runs only record it.
    void set_opener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }
    // Returns false (and opens nothing, with a trace warning naming it) for a URL that is not a plain
    // https address under an allowed prefix.
    bool open(const std::string& url);
    // "https://host/path": an address opens when it is this, or goes on after it with '?', '#' or,
    // for a prefix that does not end in '/', with '/'.
    void allow(std::string prefix) { allowed_.push_back(std::move(prefix)); }
    const std::vector<std::string>& allowed() const { return allowed_; }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    Trace& trace_;
    std::function<void(const std::string&)> opener_;
    std::vector<std::string> opened_;
    std::vector<std::string> allowed_;
};

}  // namespace mk
