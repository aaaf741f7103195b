// What the reader keeps at most. Some guard against hostile input; the others bound what a
// lesson text may hold. Real documents stay far below all of them.
#pragma once

#include <QtGlobal>

#include <algorithm>

namespace rtf {

// Against hostile input.
inline constexpr int MaxDepth = 256;
inline constexpr int MaxTwips = 31680; // 22 inches, the largest page RTF writers allow
inline constexpr int MaxColumns = 64;
inline constexpr int MaxRowsPerTable = 250;
inline constexpr int MaxFonts = 4096;
inline constexpr int MaxColors = 4096;
inline constexpr int MaxFontName = 256;
inline constexpr int MaxFieldInstruction = 4096;
inline constexpr int MaxListLabel = 64;
inline constexpr int MaxFields = 100000;
inline constexpr int MaxTabStops = 64;
inline constexpr int MaxParagraphRuns = 1000;
inline constexpr int MaxParagraphTabs = 256;
inline constexpr qsizetype MaxParagraphLength = 20000;

// What a lesson text may hold: a few kilobytes, a few hundred with pictures.
inline constexpr qsizetype MaxInputBytes = 8 * 1024 * 1024;
inline constexpr qsizetype MaxPlainTextBytes = 512 * 1024;
// What a lesson text may hold. Qt's layout slows down sharply with a document's size and never
// returns for one millions of pixels tall; a lesson text of a few pages stays far below.
inline constexpr int MaxHalfPoints = 400; // 200 pt
inline constexpr int MaxSpacing = 1440;   // twips before, after or between lines
inline constexpr int MaxBlocks = 5000;    // paragraphs and table cells
inline constexpr qint64 MaxCharacters = 500000;
inline constexpr double MaxHeight = 200000; // estimated, in pixels at scale 1
// Pictures: decoding holds every pixel of a picture's file at the depth it was stored with (a
// 16-bit RGBA pixel takes 8 bytes), and keeps the pixels shown.
inline constexpr qint64 MaxPictureSourceBytes = 64LL * 1024 * 1024; // one picture's file
inline constexpr qint64 MaxSourceBytes = 256LL * 1024 * 1024;       // all the document's files
inline constexpr qint64 MaxDecodedPixels = 16LL * 1024 * 1024;      // all the document's shown
inline constexpr int MaxShownSide = 4000;
// The text width a lesson box gives at scale 1; widths scale with the text.
inline constexpr double ReferenceWidth = 360;

inline int clampTwips(int twips) {
    return std::clamp(twips, -MaxTwips, MaxTwips);
}

} // namespace rtf
