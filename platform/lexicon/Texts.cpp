// TSS_internal, the default-file stack and gvInitStrDll: Lexicon's text lookup.
#include <windows.h>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>
#include "Lexicon.h"
#include "StringFile.h"
#include "LanguageFiles.h"

namespace {

// A loaded string file: upper-case section -> id -> text in the pool.
using LoadedFile = std::map<std::wstring, std::map<int, const wchar_t*>>;

class TextStore {
public:
    // Everything below runs under the store's lock; a result points into the pool.
    const wchar_t* Lookup(int id, const wchar_t* section, const wchar_t* stringFile, const wchar_t* defaultText)
    {
        std::wstring key = stringFile ? std::wstring(stringFile)
                                      : (m_defaultFiles.empty() ? std::wstring() : m_defaultFiles.back());
        if (!key.empty()) {
            const LoadedFile& file = File(key);
            auto found = file.find(StringFile::SectionKey(section && *section ? section : L"TS"));
            if (found != file.end()) {
                auto text = found->second.find(id);
                if (text != found->second.end())
                    return text->second;
            }
        }
        return Intern(defaultText ? defaultText : L"");
    }

    void Push(const wchar_t* stringFile) { m_defaultFiles.emplace_back(stringFile ? stringFile : L""); }

    void Pop()
    {
        if (!m_defaultFiles.empty())
            m_defaultFiles.pop_back();
    }

    void Init(const wchar_t* language, const wchar_t* folder)
    {
        m_language = language ? language : L"";
        m_folder = folder ? folder : L"";
        m_files.clear();
    }

    SRWLOCK lock = SRWLOCK_INIT;

private:
    // The pool never shrinks and its nodes never move, so every text handed out stays valid.
    const wchar_t* Intern(const std::wstring& text) { return m_pool.insert(text).first->c_str(); }

    const LoadedFile& File(const std::wstring& key)
    {
        std::wstring fileKey = StringFile::SectionKey(key.c_str());
        auto found = m_files.find(fileKey);
        if (found != m_files.end())
            return found->second;
        LoadedFile& file = m_files[fileKey];
        std::wstring path = FilePath(key, L".lex");
        if (!path.empty()) {
            for (auto& section : StringFile::Read(path)) {
                auto& texts = file[section.first];
                for (auto& text : section.second)
                    texts[text.first] = Intern(text.second);
            }
        }
        return file;
    }

    // A name that stays inside its folder: no separator, no drive, not "." or "..".
    static bool IsPlainName(const std::wstring& name)
    {
        return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"\\/:") == std::wstring::npos;
    }

public:
    // <folder>\<language>\<key><extension>, or empty when the parts do not make such a path.
    std::wstring FilePath(const std::wstring& key, const wchar_t* extension) const
    {
        if (m_folder.empty() || !IsPlainName(m_language) || !IsPlainName(key))
            return std::wstring();
        std::wstring path = m_folder;
        if (path.back() != L'\\' && path.back() != L'/')
            path += L'\\';
        return path + m_language + L'\\' + key + extension;
    }

private:
    std::unordered_set<std::wstring> m_pool;
    std::vector<std::wstring> m_defaultFiles;
    std::wstring m_language;
    std::wstring m_folder;
    std::map<std::wstring, LoadedFile> m_files;
};

TextStore& Store()
{
    static TextStore store;
    return store;
}

class StoreLock {
public:
    StoreLock() { AcquireSRWLockExclusive(&Store().lock); }
    ~StoreLock() { ReleaseSRWLockExclusive(&Store().lock); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
};

}  // namespace

const wchar_t* TSS_internal(int id, const wchar_t* section, const wchar_t* stringFile, const wchar_t* defaultText)
{
    try {
        StoreLock locked;
        return Store().Lookup(id, section, stringFile, defaultText);
    } catch (...) {
        // Out of memory: the caller's own default is still a text it can use.
        return defaultText ? defaultText : L"";
    }
}

void gvPushDefaultFile(const wchar_t* stringFile)
{
    try {
        StoreLock locked;
        Store().Push(stringFile);
    } catch (...) {
    }
}

void gvPopDefaultFile()
{
    StoreLock locked;
    Store().Pop();
}

std::wstring LanguageFilePath(const wchar_t* stringFile, const wchar_t* extension)
{
    StoreLock locked;
    return Store().FilePath(stringFile ? stringFile : L"", extension);
}

void gvInitStrDll(const wchar_t*, const wchar_t*, const wchar_t* language, const wchar_t* languageFileFolder,
                  const wchar_t*)
{
    try {
        StoreLock locked;
        Store().Init(language, languageFileFolder);
    } catch (...) {
    }
}
