/*
 * Turns marked-up text into runs of uniform style. ParseRichText scans for angle brackets and
 * hands plain text and tag bodies to a RunBuilder, which keeps the open styles and closes the
 * current run when a style tag is applied. Tags it refuses come back as plain text, so bad markup
 * stays visible instead of failing.
 */
#include "platform/ui/RichTextMarkup.h"

#include <charconv>
#include <optional>

namespace Platform::UI {

namespace {

std::optional<Color> ParseHexColor(std::string_view value) {
    // The value may be quoted, as in color="#FF0000"; the quotes are dropped before the length is
    // checked.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16);
    // from_chars stops at the first character that is no hex digit, so the end must be compared
    // too, or #12345G would pass as a shorter number.
    if (error != std::errc() || end != value.data() + value.size()) {
        return std::nullopt;
    }
    if (value.size() == 7) {
        return Color::Hex(bits);
    }
    // With eight digits the lowest byte is the alpha: #FF000080 gives the colour FF0000 and alpha
    // 128 / 255, about 0.5.
    return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
}

// Whole pixels: the web toolchain's library has no floating-point from_chars, and sizes need none.
std::optional<float> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(size);
}

// Sizes and colours are stacks, so a closing tag returns to the enclosing value, while bold is a
// depth count. The current run already carries the style in force, and its text is collected until
// Flush.
class RunBuilder {
public:
    RunBuilder(float size, FontWeight weight) : baseWeight(weight) {
        // The base size stays at the bottom of the stack, because Flush reads sizes.back(); a
        // surplus closing size tag therefore pops nothing.
        sizes.push_back(size);
        Flush();
    }

    // Applies a tag's body (between < and >); false when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Nested bold tags are counted, so the text stays bold until the outermost one closes;
            // a stray closing tag leaves the depth at 0.
            boldDepth += tag == "b" ? 1 : (boldDepth > 0 ? -1 : 0);
        } else if (tag == "i" || tag == "/i") {
            return true; // the canvas draws no italics
        } else if (tag == "br") {
            current.text += '\n';
            return true;
        } else if (tag == "/color") {
            if (!colors.empty()) {
                colors.pop_back();
            }
        } else if (tag == "/size") {
            if (sizes.size() > 1) {
                sizes.pop_back();
            }
        } else if (tag.starts_with("color=")) {
            const auto color = ParseHexColor(tag.substr(6));
            if (!color) {
                // Returns before any style or run has changed, so the caller can add the tag as
                // text to the current run.
                return false;
            }
            colors.push_back(*color);
        } else if (tag.starts_with("size=")) {
            const auto size = ParseSize(tag.substr(5));
            if (!size) {
                return false;
            }
            sizes.push_back(*size);
        } else {
            return false;
        }
        // The style has changed, so the text gathered so far becomes a run of its own and a new
        // run starts with the new style.
        Flush();
        return true;
    }

    void Add(std::string_view text, size_t sourceOffset) {
        // The run's offset is that of its first piece of text; pieces added later do not move it.
        if (current.text.empty()) {
            current.sourceOffset = sourceOffset;
        }
        current.text += text;
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs);
    }

private:
    void Flush() {
        // Empty runs are dropped, so adjacent tags such as a size directly inside a colour leave
        // no blank run between them.
        if (!current.text.empty()) {
            runs.push_back(std::move(current));
        }
        current = TextRun{};
        current.size = sizes.back();
        current.weight = boldDepth > 0 ? FontWeight::Bold : baseWeight;
        if (!colors.empty()) {
            current.color = colors.back();
        }
    }

    FontWeight baseWeight;
    int boldDepth = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
    TextRun current;
    std::vector<TextRun> runs;
};

} // namespace

// With size 24, a<size=40>b</size> gives the run "a" of size 24 at offset 0 and the run "b" of
// size 40 at offset 10, where b stands in the markup.
std::vector<TextRun> ParseRichText(std::string_view markup, float size, FontWeight weight) {
    RunBuilder builder(size, weight);
    size_t i = 0;
    while (i < markup.size()) {
        const size_t open = markup.find('<', i);
        const size_t close = open == std::string_view::npos ? open : markup.find('>', open);
        // Without a further complete pair of brackets the rest is plain text, a lone < included.
        if (close == std::string_view::npos) {
            builder.Add(markup.substr(i), i);
            break;
        }
        if (open > i) {
            builder.Add(markup.substr(i, open - i), i);
        }
        if (!builder.Apply(markup.substr(open + 1, close - open - 1))) {
            // A refused tag is put back with its brackets.
            builder.Add(markup.substr(open, close - open + 1), open);
        }
        i = close + 1;
    }
    return builder.Finish();
}

} // namespace Platform::UI
