// The platform's doubly linked list with POSITION cursors; elements may be move-only owners.
#pragma once
#include <new>
#include <type_traits>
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
        return Link(NewNode(std::move(element), prev, next));
    }
    // Inserts after the position (at the tail when it is null).
    POSITION InsertAfter(POSITION position, TYPE element)
    {
        Node* prev = position ? ToNode(position) : m_tail;
        Node* next = prev ? prev->next : nullptr;
        return Link(NewNode(std::move(element), prev, next));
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
        node->~Node();
        FreeRoom(node);
        if (--m_count == 0)
            RemoveAll();
    }

    // Moves every element of other to the tail, in order, without allocating; other ends empty. Its
    // blocks, with the room still free in them, come along.
    void Splice(CList& other) noexcept
    {
        if (!other.m_head)
            return;
        other.m_head->prev = m_tail;
        (m_tail ? m_tail->next : m_head) = other.m_head;
        m_tail = other.m_tail;
        m_count += other.m_count;
        Block* lastBlock = other.m_blocks;
        while (lastBlock->next)
            lastBlock = lastBlock->next;
        lastBlock->next = m_blocks;
        m_blocks = other.m_blocks;
        for (Room* room = other.m_free; room;) {
            Room* next = room->next;
            FreeRoom(room);
            room = next;
        }
        other.m_head = other.m_tail = nullptr;
        other.m_blocks = nullptr;
        other.m_free = nullptr;
        other.m_count = 0;
    }

    // Removes every element and frees the blocks.
    void RemoveAll()
    {
        while (m_head) {
            Node* node = m_head;
            m_head = node->next;
            node->~Node();
        }
        while (m_blocks) {
            Block* block = m_blocks;
            m_blocks = block->next;
            delete block;
        }
        m_tail = nullptr;
        m_free = nullptr;
        m_count = 0;
    }

private:
    struct Node {
        TYPE data;
        Node* prev;
        Node* next;
    };
    // The nodes are made in blocks of kBlockSize, as MFC's list makes them: one allocation for many
    // elements. The room of a removed node is taken by the next insert; the blocks are freed when the
    // list is emptied.
    static const int kBlockSize = 10;
    union Room {
        Room* next;  // while the room is free
        alignas(Node) unsigned char node[sizeof(Node)];
    };
    struct Block {
        Block* next;
        Room rooms[kBlockSize];
    };

    Node* NewNode(TYPE&& element, Node* prev, Node* next)
    {
        static_assert(std::is_nothrow_move_constructible<TYPE>::value, "a node is made by moving the element into its room");
        if (!m_free) {
            Block* block = new Block;
            block->next = m_blocks;
            m_blocks = block;
            for (int i = kBlockSize - 1; i >= 0; --i)
                FreeRoom(&block->rooms[i]);
        }
        Room* room = m_free;
        m_free = room->next;
        return new (room->node) Node{std::move(element), prev, next};
    }
    void FreeRoom(void* room)
    {
        Room* freed = static_cast<Room*>(room);
        freed->next = m_free;
        m_free = freed;
    }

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
    Block* m_blocks = nullptr;
    Room* m_free = nullptr;
    int m_count = 0;
};
