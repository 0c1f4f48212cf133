// Lst: the doubly linked list whose nodes come from the COM task allocator.
#pragma once
#include <new>
#include <utility>
#include <objbase.h>

template <class T>
class Lst {
public:
    struct Node {
        T element;
        Node* next;
        Node* prev;
    };

    Lst() = default;
    Lst(const Lst&) = delete;
    Lst& operator=(const Lst&) = delete;
    virtual ~Lst() { RemoveAll(); }

    Node* GetHead() const { return head; }
    Node* GetTail() const { return tail; }
    int GetCount() const { return count; }

    // Appends a node holding the element. Throws std::bad_alloc when no node can be had.
    Node* AddTail(T element)
    {
        Node* node = NewNode(std::move(element));
        node->prev = tail;
        if (tail)
            tail->next = node;
        else
            head = node;
        tail = node;
        ++count;
        return node;
    }

    // Inserts a node holding the element just before `before`, which belongs to this list.
    Node* InsertBefore(Node* before, T element)
    {
        Node* node = NewNode(std::move(element));
        node->next = before;
        node->prev = before->prev;
        if (before->prev)
            before->prev->next = node;
        else
            head = node;
        before->prev = node;
        ++count;
        return node;
    }

    // Moves the first element to `out` and frees its node; the list must not be empty.
    void RemoveHead(T& out)
    {
        Node* node = head;
        out = std::move(node->element);
        head = node->next;
        if (head)
            head->prev = nullptr;
        else
            tail = nullptr;
        --count;
        FreeNode(node);
    }

    void RemoveAll()
    {
        while (head) {
            Node* node = head;
            head = node->next;
            FreeNode(node);
        }
        tail = nullptr;
        count = 0;
    }

    // Stable insertion sort: an element goes after every element it does not compare below.
    template <class Compare>
    void Sort(Compare compare)
    {
        Lst pending;
        while (head) {
            T element;
            RemoveHead(element);
            pending.AddTail(std::move(element));
        }
        while (pending.head) {
            T element;
            pending.RemoveHead(element);
            Node* before = head;
            while (before && compare(element, before->element) >= 0)
                before = before->next;
            if (before)
                InsertBefore(before, std::move(element));
            else
                AddTail(std::move(element));
        }
    }

    Node* head = nullptr;
    Node* tail = nullptr;
    int count = 0;

private:
    static Node* NewNode(T&& element)
    {
        void* memory = CoTaskMemAlloc(sizeof(Node));
        if (!memory)
            throw std::bad_alloc();
        try {
            return new (memory) Node{std::move(element), nullptr, nullptr};
        } catch (...) {
            CoTaskMemFree(memory);
            throw;
        }
    }

    static void FreeNode(Node* node)
    {
        node->~Node();
        CoTaskMemFree(node);
    }
};
