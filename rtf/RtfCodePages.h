// Bytes of the single-byte code pages and symbol fonts RTF writers use, as Unicode.
#pragma once

#include <QString>

namespace rtf {

// A byte of the given code page; 0 for a byte the code page leaves undefined.
char16_t decodeByte(int codePage, unsigned char byte);
// The code page a font's \fcharset stands for; 0 when it is the document's.
int codePageOfCharset(int charset);
// Symbol and Wingdings glyphs that lists and simple documents use; 0 for a control byte.
char16_t symbolCharacter(const QString& font, unsigned char byte);
bool isSymbolFontName(const QString& name);

} // namespace rtf
