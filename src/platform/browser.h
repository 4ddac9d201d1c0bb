#pragma once
// Opens pages in the device's browser. URLs are only ever built from build settings plus
// percent-encoded query values; anything that is not https is refused.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

class Trace;

std::string percent_encode(std::string_view value);
// "https://" + host + path + "?" + key + "=" + percent_encode(value)
std::string store_url(std::string_view host, std::string_view path, std::string_view key, std::string_view value);

class Browser {
public:
    explicit Browser(Trace& trace) : trace_(trace) {}
    // The desktop player opens the page for real; headless runs only record it.
    void set_opener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }
    // Returns false (and opens nothing) for a URL that is not a plain https address.
    bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Trace& trace_;
    std::function<void(const std::string&)> opener_;
    std::vector<std::string> opened_;
};

}  // namespace mk
