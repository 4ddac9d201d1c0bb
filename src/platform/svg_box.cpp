/*
 * Measures an SVG by searching its text for the first svg start tag, without an XML parser.
 * svg_box() cuts out the tag, attribute() finds a quoted value in it and numbers() turns that
 * value into floats. A box is returned only when its width and height are above zero.
 */
#include "platform/svg_box.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace mk {

namespace {

// The value of attribute `name` inside the tag text, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // Looking for "width" in " stroke-width='2' width='64'", the first hit is refused for the '-'
    // before it and the search goes on to the second.
    for (std::size_t at = 0; (at = tag.find(name, at)) != std::string_view::npos; at += name.size()) {
        // A whole attribute name: preceded by white space, followed by optional space and '='.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        char quote = tag[i];
        std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

std::vector<float> numbers(std::string_view text) {
    std::vector<float> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        float v = 0;
        // from_chars skips no white space itself, hence the loop above; success consumes at least
        // one character, so i moves on and the outer loop ends.
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        if (ec != std::errc()) break;
        out.push_back(v);
        i = static_cast<std::size_t>(end - text.data());
        // A unit after a length ("100px") ends the number list.
        if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) break;
    }
    return out;
}

}  // namespace

std::optional<SvgBox> svg_box(std::string_view svg) {
    std::size_t start = std::string_view::npos;
    for (std::size_t at = 0; (at = svg.find("<svg", at)) != std::string_view::npos; at += 4) {
        // The character after the name must end it: "<svgfoo" is passed over, and so is a "<svg"
        // at the very end of the text.
        char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>') {
            start = at;
            break;
        }
    }
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(start + 4, end - start - 4);
    // attribute() returns views into this string, so it has to outlive vb, w and h.
    std::string padded = " " + std::string(tag);  // so the first attribute has white space before it

    if (auto vb = attribute(padded, "viewBox")) {
        auto n = numbers(*vb);
        if (n.size() == 4 && n[2] > 0 && n[3] > 0) return SvgBox{n[0], n[1], n[2], n[3]};
        return std::nullopt;
    }
    auto w = attribute(padded, "width"), h = attribute(padded, "height");
    if (!w || !h) return std::nullopt;
    auto nw = numbers(*w), nh = numbers(*h);
    // Written as !(x > 0) so that a NaN, which from_chars accepts, is refused too.
    if (nw.empty() || nh.empty() || !(nw[0] > 0) || !(nh[0] > 0)) return std::nullopt;
    // A width of "100px" and a height of "50" give {0, 0, 100, 50}.
    return SvgBox{0, 0, nw[0], nh[0]};
}

}  // namespace mk
