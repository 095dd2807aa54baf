// The built-in string tables (module Language).
#pragma once

#include <cstddef>

namespace quorvix {

struct LangString
{
    int ID;
    const char *Text; // UTF-8; "-" is the empty text
};

extern const LangString GermanStrings[];
extern const std::size_t GermanStringCount;
extern const LangString EnglishStrings[];
extern const std::size_t EnglishStringCount;

} // namespace quorvix
