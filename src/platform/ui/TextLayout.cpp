/*
 * Breaks styled runs into measured lines. Build cuts the runs into words, spaces and line feeds,
 * measures each word or space and hands it to a LineBuilder, first splitting words that are too
 * wide if asked. The builder always has one open line, the last in its layout; Break closes it and
 * opens another. Finish closes the last line, adds up the total size and moves the layout out, so
 * it has to be the final call.
 */
#include "platform/ui/TextLayout.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace Platform::UI {

namespace {

enum class TokenKind { Word, Space, LineFeed };

struct Token {
    TokenKind kind;
    int run;
    size_t begin; // byte range within the run's text
    size_t end;
};

// Takes the longest stretch of one kind, but a single line feed at a time, so two in a row leave
// an empty line between them. "ab  c\n" gives a word 0-2, a space 2-4, a word 4-5 and a feed 5-6.
// No token spans two runs, as each is measured in one style.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& text = runs[static_cast<size_t>(r)].text;
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            const TokenKind kind = c == '\n' ? TokenKind::LineFeed : (c == ' ' ? TokenKind::Space : TokenKind::Word);
            size_t j = i + 1;
            if (kind != TokenKind::LineFeed) {
                while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == (kind == TokenKind::Space)) {
                    ++j;
                }
            }
            tokens.push_back({kind, r, i, j});
            i = j;
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs_, float baseSize_, float lineSpacing_)
        : runs(runs_), baseSize(baseSize_), lineSpacing(lineSpacing_) {
        // Opened at once, so that back() is valid from the start and a text without tokens still
        // yields a line.
        layout.lines.emplace_back();
    }

    // Where the next word would end if it went on this line.
    float WidthWith(float width) const { return layout.lines.back().width + width; }
    bool LineEmpty() const { return layout.lines.back().pieces.empty(); }

    void Append(const Token& token, float width) {
        const TextRun& run = runs[static_cast<size_t>(token.run)];
        TextLayout::Line& line = layout.lines.back();
        const std::string_view text = std::string_view(run.text).substr(token.begin, token.end - token.begin);
        const size_t offset = run.sourceOffset + token.begin;
        // Tokens of one run follow each other without gaps in its text, so they can share a piece,
        // whose sourceOffset stays that of the first.
        if (!line.pieces.empty() && line.pieces.back().run == token.run) {
            line.pieces.back().text += text;
            line.pieces.back().width += width;
        } else {
            line.pieces.push_back({token.run, std::string(text), line.width, width, offset});
        }
        line.width += width;
        line.fontSize = std::max(line.fontSize, run.size);
        // Adds up spaces across runs until a word resets it, so EndLine takes off just those after
        // the last word.
        trailingSpace = token.kind == TokenKind::Space ? trailingSpace + width : 0.0f;
    }

    void Break() {
        EndLine();
        layout.lines.emplace_back();
    }

    TextLayout Finish() {
        EndLine();
        for (const TextLayout::Line& line : layout.lines) {
            layout.width = std::max(layout.width, line.width);
            layout.height += line.height;
        }
        return std::move(layout);
    }

private:
    // Spaces at the end of a line take no room, so alignment ignores them.
    void EndLine() {
        TextLayout::Line& line = layout.lines.back();
        // Only the line's width shrinks; the pieces keep their spaces, so caret stops can still be
        // placed among them.
        line.width -= trailingSpace;
        trailingSpace = 0.0f;
        // Nothing was appended to this line, so the base size gives it a height.
        if (line.fontSize <= 0.0f) {
            line.fontSize = baseSize;
        }
        line.height = line.fontSize * lineSpacing;
    }

    // Held by reference, so the runs must outlive the builder.
    const std::vector<TextRun>& runs;
    float baseSize;
    float lineSpacing;
    float trailingSpace = 0.0f;
    TextLayout layout;
};

// A word wider than maxWidth in pieces that each fit on a line, split between characters; a
// character wider than the line stays a piece of its own.
std::vector<Token> SplitWord(const Token& word, const TextRun& run, const MeasureFunction& measure, float maxWidth) {
    std::vector<Token> pieces;
    size_t start = word.begin;
    size_t fits = word.begin;
    for (size_t end = word.begin; end < word.end;) {
        end = Utf8::Next(run.text, end);
        const std::string_view piece = std::string_view(run.text).substr(start, end - start);
        // fits is the end of the last prefix accepted. Requiring it to be past start gives each
        // piece at least one character, however narrow the line. With characters 10 wide and a
        // maximum of 25, "abcde" becomes "ab", "cd" and "e".
        if (fits > start && measure(piece, run.size, run.weight) > maxWidth) {
            pieces.push_back({TokenKind::Word, word.run, start, fits});
            start = fits;
        }
        fits = end;
    }
    pieces.push_back({TokenKind::Word, word.run, start, word.end});
    return pieces;
}

} // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const MeasureFunction& measure, float maxWidth,
                             bool wrap, float baseSize, float lineSpacing, bool breakWords) {
    LineBuilder builder(runs, baseSize, lineSpacing);
    const auto place = [&](const Token& token, float advance) {
        // Spaces never cause a break, as they take no room at a line's end. A word on an empty
        // line stays there however wide, or it would leave a blank line above. With a maximum of
        // 100 and 70 already used, a word of 40 starts a new line.
        if (wrap && token.kind == TokenKind::Word && !builder.LineEmpty() && builder.WidthWith(advance) > maxWidth) {
            builder.Break();
        }
        builder.Append(token, advance);
    };
    for (const Token& token : Tokenize(runs)) {
        if (token.kind == TokenKind::LineFeed) {
            // The feed itself is not stored in a piece. One at the very end of the text leaves an
            // empty last line.
            builder.Break();
            continue;
        }
        const TextRun& run = runs[static_cast<size_t>(token.run)];
        const auto widthOf = [&](const Token& t) {
            return measure(std::string_view(run.text).substr(t.begin, t.end - t.begin), run.size, run.weight);
        };
        const float width = widthOf(token);
        if (!wrap || !breakWords || token.kind != TokenKind::Word || width <= maxWidth) {
            place(token, width);
            continue;
        }
        // The pieces go through place like ordinary words: the first may still join the present
        // line if it fits, and later text can follow the last one.
        for (const Token& piece : SplitWord(token, run, measure, maxWidth)) {
            place(piece, widthOf(piece));
        }
    }
    return builder.Finish();
}

} // namespace Platform::UI
