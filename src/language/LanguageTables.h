// The built-in string tables (module Language).
#pragma once

#include <cstddef>

struct TLangString
{
    int ID;
    const char *Text; // UTF-8; "-" is the empty text
};

extern const TLangString GermanStrings[];
extern const std::size_t GermanStringCount;
extern const TLangString EnglishStrings[];
extern const std::size_t EnglishStringCount;
