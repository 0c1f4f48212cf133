// The platform's doubly linked list with POSITION cursors; elements may be move-only owners.
#pragma once
#include <utility>

struct __POSITION;
typedef __POSITION* POSITION;

template <class TYPE>
class CList {
public:
    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    TYPE& GetHead() { return m_head->data; }
    TYPE& GetTail() { return m_tail->data; }

    // The element at the position; the position moves to the next (null after the tail).
    TYPE& GetNext(POSITION& position) const
    {
        Node* node = ToNode(position);
        position = ToPosition(node->next);
        return node->data;
    }
    // The element at the position; the position moves to the previous (null before the head).
    TYPE& GetPrev(POSITION& position) const
    {
        Node* node = ToNode(position);
        position = ToPosition(node->prev);
        return node->data;
    }
    TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION position, TYPE element) { ToNode(position)->data = std::move(element); }

    POSITION AddTail(TYPE element) { return InsertAfter(GetTailPosition(), std::move(element)); }
    POSITION AddHead(TYPE element) { return InsertBefore(GetHeadPosition(), std::move(element)); }

    // Inserts before the position (at the head when it is null).
    POSITION InsertBefore(POSITION position, TYPE element)
    {
        Node* next = position ? ToNode(position) : m_head;
        Node* prev = next ? next->prev : nullptr;
        return Link(new Node{std::move(element), prev, next});
    }
    // Inserts after the position (at the tail when it is null).
    POSITION InsertAfter(POSITION position, TYPE element)
    {
        Node* prev = position ? ToNode(position) : m_tail;
        Node* next = prev ? prev->next : nullptr;
        return Link(new Node{std::move(element), prev, next});
    }

    // Takes the element out of the list and returns it.
    TYPE RemoveHead()
    {
        TYPE element = std::move(m_head->data);
        RemoveAt(GetHeadPosition());
        return element;
    }

    void RemoveAt(POSITION position)
    {
        Node* node = ToNode(position);
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        delete node;
    }

    // Moves every element of other to the tail, in order, without allocating; other ends empty.
    void Splice(CList& other) noexcept
    {
        if (!other.m_head)
            return;
        other.m_head->prev = m_tail;
        (m_tail ? m_tail->next : m_head) = other.m_head;
        m_tail = other.m_tail;
        m_count += other.m_count;
        other.m_head = other.m_tail = nullptr;
        other.m_count = 0;
    }

    void RemoveAll()
    {
        while (m_head) {
            Node* node = m_head;
            m_head = node->next;
            delete node;
        }
        m_tail = nullptr;
        m_count = 0;
    }

private:
    struct Node {
        TYPE data;
        Node* prev;
        Node* next;
    };

    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }

    POSITION Link(Node* node)
    {
        (node->prev ? node->prev->next : m_head) = node;
        (node->next ? node->next->prev : m_tail) = node;
        ++m_count;
        return ToPosition(node);
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
