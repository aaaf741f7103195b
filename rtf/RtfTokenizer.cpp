/*
 * Splits a string_view of RTF into tokens without copying it: p_ walks toward end_, and every
 * token's views point into the caller's bytes, so those bytes must outlive the tokenizer and its
 * tokens. next() returns one token per call and an End token once the input runs out; control
 * words and control symbols are read by two helpers. skipGroup() and tail() scan ahead without
 * producing tokens. tail() works on a copy, so it leaves the reading position where it was.
 */
#include "rtf/RtfTokenizer.h"

#include <algorithm>
#include <cstdint>

namespace rtf {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What writers leave around a text's groups: line ends, spaces, padding.
bool isBlank(char c) {
    // A NUL byte counts as blank as well, so zero padding after a text does not count as content.
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\0';
}

} // namespace

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool Tokenizer::findRoot() {
    while (p_ < end_ && *p_ != '{')
        ++p_;
    return p_ < end_;
}

Token Tokenizer::next() {
    Token t;
    // A default Token has kind End, so this and the other early returns report the end of input.
    if (p_ == end_)
        return t;
    const char c = *p_++;
    switch (c) {
    case '{':
        t.kind = Token::GroupOpen;
        return t;
    case '}':
        t.kind = Token::GroupClose;
        return t;
    case '\\':
        // A backslash as the very last byte also ends the input.
        if (p_ == end_)
            return t;
        // A letter after the backslash starts a control word; anything else, such as "{", "}" or
        // "'", makes a control symbol.
        return isLetter(*p_) ? controlWord() : controlSymbol();
    default: {
        const char* start = p_ - 1;
        // A text run stops only at a backslash or a brace, so line ends stay inside the run;
        // "ab\r\ncd" comes back as one Text token.
        while (p_ < end_ && *p_ != '\\' && *p_ != '{' && *p_ != '}')
            ++p_;
        t.kind = Token::Text;
        t.data = std::string_view(start, p_ - start);
        return t;
    }
    }
}

Token Tokenizer::controlWord() {
    Token t;
    t.kind = Token::Word;
    const char* start = p_;
    while (p_ < end_ && isLetter(*p_))
        ++p_;
    // Letters beyond MaxWordLength are still consumed; only the view is cut short.
    t.word = std::string_view(start, std::min<size_t>(p_ - start, MaxWordLength));
    bool negative = false;
    // A minus counts as a sign only when a digit follows it; otherwise it is left for the next
    // token.
    if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
        negative = true;
        ++p_;
    }
    int64_t value = 0;
    while (p_ < end_ && isDigit(*p_)) {
        t.hasParam = true;
        // The value is clamped at MaxParameter (2^30) on every digit, so it never overflows:
        // "\fs99999999999" gives 1073741824.
        value = std::min<int64_t>(value * 10 + (*p_ - '0'), MaxParameter);
        ++p_;
    }
    // One space after a control word is its delimiter and belongs to the word.
    if (p_ < end_ && *p_ == ' ')
        ++p_;
    t.param = int(negative ? -value : value);
    if (t.word == "bin") {
        // Raw bytes follow; they are data whatever state the reader is in.
        const int64_t n = std::clamp<int64_t>(t.hasParam ? t.param : 0, 0, end_ - p_);
        t.kind = Token::Binary;
        t.data = std::string_view(p_, n);
        p_ += n;
    }
    return t;
}

Token Tokenizer::controlSymbol() {
    Token t;
    const char symbol = *p_++;
    if (symbol != '\'') {
        t.kind = Token::Symbol;
        t.symbol = symbol;
        return t;
    }
    t.kind = Token::HexByte;
    // Without two hex digits after it, the byte is -1 and the characters after the quote are left
    // unread.
    t.param = -1;
    if (end_ - p_ >= 2 && hexValue(p_[0]) >= 0 && hexValue(p_[1]) >= 0) {
        t.param = hexValue(p_[0]) * 16 + hexValue(p_[1]);
        p_ += 2;
    }
    return t;
}

bool Tokenizer::skipGroup() {
    // Starts at depth 1 because the group's opening brace has already been read.
    int depth = 1;
    bool held = false;
    while (p_ < end_ && depth > 0) {
        const char c = *p_++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\' && p_ < end_) {
            held = true;
            // The bytes after "\bin" are skipped by their count, so braces inside binary data are
            // never counted.
            if (std::string_view(p_, std::min<size_t>(end_ - p_, 3)) == "bin") {
                p_ += 3;
                int64_t n = 0;
                while (p_ < end_ && isDigit(*p_))
                    n = std::min<int64_t>(n * 10 + (*p_++ - '0'), MaxParameter);
                if (p_ < end_ && *p_ == ' ')
                    ++p_;
                p_ += std::min<int64_t>(n, end_ - p_);
            } else {
                ++p_;
            }
        } else if (!isBlank(c)) {
            held = true;
        }
    }
    return held;
}

Tokenizer::Tail Tokenizer::tail() const {
    // A copy is scanned, so the caller's position stays where it was.
    Tokenizer rest(*this);
    int depth = 0;
    bool held = false;
    for (Token t = rest.next(); t.kind != Token::End; t = rest.next()) {
        switch (t.kind) {
        case Token::GroupOpen:
            ++depth;
            break;
        case Token::GroupClose:
            // A closing brace at depth 0 ends the search at once, whatever came before it.
            if (depth == 0)
                return Tail::ExtraBrace;
            --depth;
            break;
        case Token::Text:
            held = held ||
                   std::any_of(t.data.begin(), t.data.end(), [](char c) { return !isBlank(c); });
            break;
        default:
            // Any word, symbol, hex byte or binary data counts as content.
            held = true;
            break;
        }
    }
    return held ? Tail::AfterTheEnd : Tail::Blank;
}

} // namespace rtf
