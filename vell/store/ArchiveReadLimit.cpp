// ArchiveReadLimit: the thread's limit of one list read, and the charging of the counts read under it.
#include "store/ArchiveReadLimit.h"

namespace {
thread_local ArchiveReadLimit* t_current = nullptr;

[[noreturn]] void Refuse(CArchive& ar)
{
    throw CArchiveException(CArchiveException::genericException, ar.GetFile()->GetFilePath());
}
}  // namespace

ArchiveReadLimit::ArchiveReadLimit(CArchive& ar) : m_outer(t_current)
{
    if (ar.GetBytesLeft() > kMaxBytes)
        Refuse(ar);
    t_current = this;
}

ArchiveReadLimit::~ArchiveReadLimit()
{
    t_current = m_outer;
}

void ArchiveReadLimit::Charge(CArchive& ar, ULONGLONG count)
{
    if (!t_current)
        return;
    t_current->m_objects += count;
    if (t_current->m_objects > kMaxObjects)
        Refuse(ar);
}
