// TSS_internal, the default-file stack and gvInitStrDll: Lexicon's text lookup.
#include <windows.h>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>
#include "LanguageFiles.h"
#include "Lexicon.h"
#include "Registry.h"
#include "SettingsLight.h"
#include "StringFile.h"

namespace {

// A text value of a product key, empty when it cannot be read.
std::wstring ProductValue(HKEY root, const wchar_t* subKey, const wchar_t* name)
{
    Registry key;
    Str value;
    std::wstring path = std::wstring(ProductKeyName) + (subKey ? std::wstring(L"\\") + subKey : std::wstring());
    if (!key.Open(root, path.c_str(), KEY_READ, false) || !key.QueryString(name, value))
        return std::wstring();
    return value.Text();
}

// The user's language ("0" of the global vault settings) unless it is "S", else the machine's default
// language, where "S" is "GB"; "GB" when neither is set.
std::wstring SettingsLanguage()
{
    std::wstring user = ProductValue(HKEY_CURRENT_USER, L"Vaults\\_-Global\\Settings", L"0");
    if (!user.empty() && lstrcmpiW(user.c_str(), L"S") != 0)
        return user;
    std::wstring machine = ProductValue(HKEY_LOCAL_MACHINE, nullptr, L"DefaultLanguage");
    return machine.empty() || lstrcmpiW(machine.c_str(), L"S") == 0 ? std::wstring(L"GB") : machine;
}

// The machine's "LanFileDir", else its "SharedLocation" followed by "LanFiles".
std::wstring SettingsLanguageFileFolder()
{
    std::wstring folder = ProductValue(HKEY_LOCAL_MACHINE, nullptr, L"LanFileDir");
    if (!folder.empty())
        return folder;
    std::wstring shared = ProductValue(HKEY_LOCAL_MACHINE, nullptr, L"SharedLocation");
    if (shared.empty())
        return std::wstring();
    if (shared.back() != L'\\')
        shared += L'\\';
    return shared + L"LanFiles";
}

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
            InitFromSettingsOnce();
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
        m_initialised = true;
        m_files.clear();
    }

    // Without gvInitStrDll (the task add-in never calls it) the product's settings give the language and
    // the language-file folder, read before the first file. Lexicon only reads them: copying the
    // machine's default language into the user's settings is the add-ins' business.
    void InitFromSettingsOnce()
    {
        if (m_initialised)
            return;
        Init(SettingsLanguage().c_str(), SettingsLanguageFileFolder().c_str());
    }

    // <folder>\<language>\<key><extension>, or empty when the parts do not make such a path.
    std::wstring FilePath(const std::wstring& key, const wchar_t* extension) const
    {
        if (!IsAbsolute(m_folder) || !IsPlainName(m_language) || !IsPlainName(key))
            return std::wstring();
        std::wstring path = m_folder;
        if (path.back() != L'\\' && path.back() != L'/')
            path += L'\\';
        return path + m_language + L'\\' + key + extension;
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

    // A folder of a drive ("C:\...") or of a share ("\\server\..."), never one relative to the current folder.
    static bool IsAbsolute(const std::wstring& folder)
    {
        return (folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/')) ||
               folder.compare(0, 2, L"\\\\") == 0;
    }

    // A name that stays inside its folder: no separator, no drive, not "." or "..".
    static bool IsPlainName(const std::wstring& name)
    {
        return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"\\/:") == std::wstring::npos;
    }

    std::unordered_set<std::wstring> m_pool;
    std::vector<std::wstring> m_defaultFiles;
    std::wstring m_language;
    std::wstring m_folder;
    bool m_initialised = false;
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
    Store().InitFromSettingsOnce();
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
