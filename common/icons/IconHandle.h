// IconHandle: the one owner of an icon handle.
#pragma once
#include <windows.h>

class IconHandle {
public:
    IconHandle() = default;
    explicit IconHandle(HICON icon) : m_icon(icon) {}
    IconHandle(const IconHandle&) = delete;
    IconHandle& operator=(const IconHandle&) = delete;
    IconHandle(IconHandle&& other) noexcept : m_icon(other.Detach()) {}
    IconHandle& operator=(IconHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Detach());
        return *this;
    }
    ~IconHandle() { Reset(); }

    HICON Get() const { return m_icon; }
    explicit operator bool() const { return m_icon != nullptr; }
    // The address to receive a new icon; the one held before is destroyed first.
    HICON* Put()
    {
        Reset();
        return &m_icon;
    }
    HICON Detach()
    {
        HICON icon = m_icon;
        m_icon = nullptr;
        return icon;
    }
    void Reset(HICON icon = nullptr)
    {
        if (m_icon)
            DestroyIcon(m_icon);
        m_icon = icon;
    }

private:
    HICON m_icon = nullptr;
};
