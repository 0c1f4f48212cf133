// PageOwner: owns one page of the add-in object, and the pages it replaced; the page's class need only be
// declared where the owner is.
#pragma once
#include <vector>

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
        hold(page);
    }
    // Takes over a new page while the host may still show the one held before: that one is kept, with its
    // window, until the next reset.
    void replace(T* page)
    {
        if (m_page)
            m_replaced.push_back(m_page);
        m_page = nullptr;
        hold(page);
    }
    // Deletes the page held and the pages it replaced, if any.
    void reset()
    {
        T* page = m_page;
        m_page = nullptr;
        std::vector<T*> replaced;
        replaced.swap(m_replaced);
        for (T* each : replaced)
            m_delete(each);
        if (page)
            m_delete(page);
    }

    T* get() const { return m_page; }
    T* operator->() const { return m_page; }
    T& operator*() const { return *m_page; }
    explicit operator bool() const { return m_page != nullptr; }

private:
    void hold(T* page)
    {
        m_page = page;
        m_delete = [](T* held) { delete held; };
    }

    T* m_page = nullptr;
    std::vector<T*> m_replaced;
    void (*m_delete)(T*) = nullptr;
};
