// The platform's hash map: each key in one bucket of a table whose size is set before the first entry.
#pragma once
#include <windows.h>
#include <utility>
#include <vector>

// KEY is an integral type (it is its own hash); VALUE is copied in and out.
template <class KEY, class VALUE>
class CMap {
public:
    // The block size is the platform's allocation grain; accepted for its signature only.
    explicit CMap(int blockSize = 10) { (void)blockSize; }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() { RemoveAll(); }

    // Sets the number of buckets; only while the map is empty (later calls are ignored).
    void InitHashTable(UINT size)
    {
        if (m_count == 0 && size > 0)
            m_buckets.assign(size, nullptr);
    }
    UINT GetHashTableSize() const { return static_cast<UINT>(m_buckets.size()); }
    int GetCount() const { return m_count; }

    // The value of the key into value; false (value untouched) when the map does not hold the key.
    bool Lookup(KEY key, VALUE& value) const
    {
        const Node* node = Find(key);
        if (!node)
            return false;
        value = node->value;
        return true;
    }

    // Adds the key, or replaces the value it has.
    void SetAt(KEY key, VALUE value)
    {
        if (m_buckets.empty())
            m_buckets.assign(DefaultBuckets, nullptr);
        if (Node* node = Find(key)) {
            node->value = std::move(value);
            return;
        }
        Node*& head = m_buckets[Bucket(key)];
        head = new Node{head, key, std::move(value)};
        ++m_count;
    }

    void RemoveAll()
    {
        for (Node*& head : m_buckets)
            while (Node* node = head) {
                head = node->next;
                delete node;
            }
        m_count = 0;
    }

private:
    struct Node {
        Node* next;
        KEY key;
        VALUE value;
    };
    static const UINT DefaultBuckets = 17;

    size_t Bucket(KEY key) const { return static_cast<size_t>(key) % m_buckets.size(); }
    Node* Find(KEY key) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (Node* node = m_buckets[Bucket(key)]; node; node = node->next)
            if (node->key == key)
                return node;
        return nullptr;
    }

    std::vector<Node*> m_buckets;
    int m_count = 0;
};
