// Storage for the temporary wrappers FromHandle makes (a CPen, CBrush, CFont
// or CBitmap for a GDI handle, a CDC for a DC). A paint makes a few of them
// for the objects its selects give back; they come from slots kept for
// them, so that a paint needs no memory for them, and from nothrow new once
// the slots are taken. Null only when both are exhausted.
#pragma once

#include <afxwin.h>

namespace plat::afx {

enum class WrapperKind { Pen, Brush, Font, Bitmap };

CGdiObject *NewTemporaryGdi(WrapperKind kind) noexcept;
CDC *NewTemporaryDc() noexcept;
// Frees a wrapper made by either; its handle must be cleared first.
void FreeTemporary(CObject *pWrapper) noexcept;

}  // namespace plat::afx
