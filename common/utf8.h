#pragma once
// Well-formed UTF-8: no stray or cut-off byte, no overlong form, no
// surrogate and nothing beyond U+10FFFF. File names and the participant base
// are told apart from Windows-1250 by this one rule.
#include <QByteArray>
#include <QtGlobal>
#include <string_view>

namespace utf8 {

// Length of the character at the start of `b` (1 to 4 bytes), 0 when none
// starts there or `b` is empty.
qsizetype DlugoscZnaku(std::string_view b);
// The code point of the character of `dlugosc` bytes (as DlugoscZnaku gave)
// at the start of `b`.
char32_t Znak(std::string_view b, qsizetype dlugosc);

// True when no byte of `b` is above 0x7F: the text reads the same in UTF-8
// and in Windows-1250.
bool TylkoAscii(std::string_view b);
inline bool TylkoAscii(const QByteArray& b) { return TylkoAscii(std::string_view(b.constData(), std::size_t(b.size()))); }

// True when all of `b` is characters; a sequence cut off at the end is not.
bool Poprawne(std::string_view b);
inline bool Poprawne(const QByteArray& b) { return Poprawne(std::string_view(b.constData(), std::size_t(b.size()))); }

}  // namespace utf8
