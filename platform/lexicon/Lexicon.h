// Lexicon's localised texts: numbered texts per section and string file, with English defaults.
#pragma once
#include "LexiconApi.h"

// The text of id in section ("TS" when null or empty) of the string file named by stringFile (null:
// the file pushed last by gvPushDefaultFile), or the default text (empty when null) when the file has
// no such text. Never null. Every result stays valid, unchanged, for the life of the process.
LEXICON_API const wchar_t* TSS_internal(int id, const wchar_t* section, const wchar_t* stringFile,
                                        const wchar_t* defaultText);

// The string file that a null stringFile names until the matching gvPopDefaultFile.
LEXICON_API void gvPushDefaultFile(const wchar_t* stringFile);
// Drops the file pushed last; does nothing when none is pushed.
LEXICON_API void gvPopDefaultFile();

// Where string files are read from: <languageFileFolder>\<language>\<string file>.lex (see
// StringFile.h for the format); a folder that is not absolute, or a language or string file that is not
// a plain name, reads no file. Brand and product name select nothing: Lexicon serves one product.
// Texts read before are kept (callers may still hold them); later lookups read the files anew.
// Until it is called, the product's settings give the language and the language-file folder, read
// only: the user's language, else the machine's default ("GB" for "S" or none); "LanFileDir", else
// "SharedLocation" and "LanFiles".
LEXICON_API void gvInitStrDll(const wchar_t* brand, const wchar_t* product, const wchar_t* language,
                              const wchar_t* languageFileFolder, const wchar_t* reserved);
