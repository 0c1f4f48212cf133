// The archive record of a variable.
#include "model/Variable.h"

void Variable::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_name << m_type << m_value << m_extra;
    else
        ar >> m_name >> m_type >> m_value >> m_extra;
}
