// Blob: Markedit's exported pattern edit, each call a boundary in front of its BlobEdit.
#include "Markedit.h"
#include "BlobEdit.h"
#include "CDataExchange.h"
#include "WindowBoundary.h"

Blob::Blob(int) : m_edit(new BlobEdit(this)) {}

Blob::~Blob()
{
    delete m_edit;
}

void Blob::mvDDX_Control(CDataExchange* pDX, int id)
{
    WindowBoundary(m_edit->Dialog(), 0, [&] {
        if (!m_edit->IsBound() && pDX)
            m_edit->Bind(pDX->PrepareCtrl(id));
        return 0;
    });
}

void Blob::mvAddPattern(const wchar_t* pattern, bool variable, const wchar_t*, const wchar_t*, const wchar_t* menuPath)
{
    WindowBoundary(m_edit->Dialog(), 0, [&] {
        m_edit->AddPattern({pattern ? pattern : L"", variable ? Highlight::Variable : Highlight::Placeholder,
                            menuPath ? menuPath : L""});
        return 0;
    });
}

void Blob::mvRegisterCallback(BlobCallback* callback)
{
    m_edit->SetCallback(callback);
}

bool Blob::mbShowMenu(int buttonId, CWnd* menuParent)
{
    return WindowBoundary(m_edit->Dialog(), false,
                          [&] { return m_edit->ShowMenu(buttonId, menuParent ? menuParent->GetSafeHwnd() : nullptr); });
}

void Blob::mvSetText(const wchar_t* text)
{
    WindowBoundary(m_edit->Dialog(), 0, [&] {
        m_edit->SetText(text);
        return 0;
    });
}

CString Blob::moGetText() const
{
    return WindowBoundary(m_edit->Dialog(), CString(), [&] { return m_edit->GetText(); });
}

CRichEditCtrl& Blob::mroGetCtrl()
{
    return m_edit->Ctrl();
}
