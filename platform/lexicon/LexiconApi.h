// The export mark of Lexicon's functions.
#pragma once

// Lexicon exports functions only, never data, so that callers can delay-load it: the import library
// and the delay-import library both resolve plain declarations, and callers need no import mark.
#ifdef LEXICON_BUILD
#define LEXICON_API __declspec(dllexport)
#else
#define LEXICON_API
#endif
