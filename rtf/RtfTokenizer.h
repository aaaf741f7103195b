// Splits RTF bytes into groups, control words, control symbols, runs of text and binary data.
#pragma once

#include <string_view>

namespace rtf {

// The value of a hexadecimal digit, or -1.
int hexValue(char c);

struct Token {
    enum Kind { End, GroupOpen, GroupClose, Word, Symbol, HexByte, Text, Binary };
    Kind kind = End;
    std::string_view word; // Word: its letters, at most MaxWordLength of them
    bool hasParam = false;
    int param = 0;         // Word: its number; HexByte: the byte, or -1 when malformed
    char symbol = 0;       // Symbol: the character after the backslash
    std::string_view data; // Text: bytes up to the next backslash or brace; Binary: raw bytes
};

class Tokenizer {
public:
    static constexpr int MaxWordLength = 32;
    static constexpr int MaxParameter = 1 << 30;

    explicit Tokenizer(std::string_view input)
        : p_(input.data())
        , end_(input.data() + input.size()) {}

    // Moves to the root group's opening brace: text before it is not part of the document.
    bool findRoot();
    Token next();
    // Drops the rest of a group just opened, honouring \bin and escaped braces; true when it
    // held more than braces and blanks.
    bool skipGroup();
    void stop() { p_ = end_; }

    // What follows a closing brace that closed the root group: nothing but blanks, more
    // groups and text that leave it closed, or a closing brace of its own that shows the first
    // one was a brace too many. The search stops at that brace, so reading on costs no more
    // than reading once.
    enum class Tail { Blank, AfterTheEnd, ExtraBrace };
    Tail tail() const;

private:
    Token controlWord();
    Token controlSymbol();

    const char* p_;
    const char* end_;
};

} // namespace rtf
