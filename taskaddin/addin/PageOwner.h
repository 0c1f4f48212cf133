// PageOwner: owns one page of the add-in object; the page's class need only be declared where the owner is.
#pragma once

template <class T>
class PageOwner {
public:
    PageOwner() = default;
    PageOwner(const PageOwner&) = delete;
    PageOwner& operator=(const PageOwner&) = delete;
    ~PageOwner() { reset(); }

    // Takes over a new page, deleting the one held before. The page's class is complete here, so the deleter
    // is made here.
    void reset(T* page)
    {
        reset();
        m_page = page;
        m_delete = [](T* held) { delete held; };
    }
    // Deletes the page held, if any.
    void reset()
    {
        T* page = m_page;
        m_page = nullptr;
        if (page)
            m_delete(page);
    }

    T* get() const { return m_page; }
    T* operator->() const { return m_page; }
    T& operator*() const { return *m_page; }
    explicit operator bool() const { return m_page != nullptr; }

private:
    T* m_page = nullptr;
    void (*m_delete)(T*) = nullptr;
};
