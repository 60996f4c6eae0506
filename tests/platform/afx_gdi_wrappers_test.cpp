// The MFC GDI wrappers' handle maps: which wrapper FromHandle and
// CDC::SelectObject give for a handle as it is attached, detached, selected
// and deleted.
#include <windows.h>
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

class CThickPen : public CPen {
 public:
  CThickPen() : CPen(PS_SOLID, 3, RGB(1, 2, 3)) {}
};

TEST(AfxGdiWrappers, TemporaryFollowsItsHandleAndGivesWayToAnAttachedWrapper) {
  HPEN hPen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  CPen *pTemp = CPen::FromHandle(hPen);
  ASSERT_NE(pTemp, nullptr);
  EXPECT_EQ(pTemp->GetSafeHandle(), hPen);
  EXPECT_EQ(CPen::FromHandle(hPen), pTemp);
  EXPECT_EQ(CGdiObject::FromHandle(hPen), pTemp);
  EXPECT_EQ(CBrush::FromHandle(reinterpret_cast<HBRUSH>(hPen)), nullptr);

  {
    CPen pen;
    ASSERT_TRUE(pen.Attach(hPen));
    EXPECT_EQ(CPen::FromHandle(hPen), &pen);
    EXPECT_EQ(pen.Detach(), hPen);
  }
  CPen *pAgain = CPen::FromHandle(hPen);
  ASSERT_NE(pAgain, nullptr);
  EXPECT_EQ(pAgain->GetSafeHandle(), hPen);

  ASSERT_TRUE(DeleteObject(hPen));
  EXPECT_EQ(CPen::FromHandle(hPen), nullptr);
  EXPECT_EQ(CGdiObject::FromHandle(hPen), nullptr);
}

TEST(AfxGdiWrappers, SelectionGivesBackTheWrapperOfTheRightType) {
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(NULL));
  CThickPen thick;
  CPen *pOld = mem.SelectObject(&thick);
  ASSERT_NE(pOld, nullptr);
  EXPECT_EQ(mem.SelectObject(pOld), &thick);  // a class derived from CPen is still a CPen

  // A plain CGdiObject attached to a pen is no CPen.
  HPEN hPen = CreatePen(PS_SOLID, 1, RGB(4, 4, 4));
  CGdiObject plain;
  ASSERT_TRUE(plain.Attach(hPen));
  EXPECT_EQ(CGdiObject::FromHandle(hPen), &plain);
  EXPECT_EQ(CPen::FromHandle(hPen), nullptr);
  pOld = static_cast<CPen *>(mem.SelectObject(&plain));
  EXPECT_EQ(mem.SelectObject(pOld), nullptr);
  mem.SelectObject(pOld);
}

TEST(AfxGdiWrappers, AttachedWrapperOutlivesARefusedDeleteAndIsFoundAfterItsHandleGoes) {
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(NULL));
  CBrush brush(RGB(7, 7, 7));
  HGDIOBJ hBrush = brush.GetSafeHandle();
  CBrush *pOld = mem.SelectObject(&brush);
  EXPECT_FALSE(brush.DeleteObject());  // selected: Windows keeps it
  EXPECT_EQ(brush.GetSafeHandle(), hBrush);
  EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(hBrush)), &brush);
  mem.SelectObject(pOld);
  EXPECT_TRUE(brush.DeleteObject());
  EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(hBrush)), nullptr);

  // Deleted under its wrapper, the handle still names the wrapper until it
  // lets go, as with MFC's permanent map.
  CPen pen(PS_SOLID, 1, RGB(5, 5, 5));
  HGDIOBJ hPen = pen.GetSafeHandle();
  ASSERT_TRUE(::DeleteObject(hPen));
  EXPECT_EQ(CGdiObject::FromHandle(hPen), &pen);
  EXPECT_EQ(pen.Detach(), hPen);
  EXPECT_EQ(CGdiObject::FromHandle(hPen), nullptr);
}

TEST(AfxGdiWrappers, WrappersOfHandlesOfAnotherKindOrNoneAtAll) {
  HDC hdc = CreateCompatibleDC(NULL);
  const HGDIOBJ values[] = {hdc, reinterpret_cast<HGDIOBJ>(0x7FFF0), GetStockObject(BLACK_BRUSH)};
  for (HGDIOBJ h : values) {
    CGdiObject wrapper;
    ASSERT_TRUE(wrapper.Attach(h));
    EXPECT_EQ(CGdiObject::FromHandle(h), &wrapper);
    EXPECT_EQ(wrapper.Detach(), h);
    EXPECT_NE(CGdiObject::FromHandle(h), &wrapper);
  }

  CDC *pTemp = CDC::FromHandle(hdc);
  ASSERT_NE(pTemp, nullptr);
  EXPECT_EQ(pTemp->GetSafeHdc(), hdc);
  EXPECT_EQ(CDC::FromHandle(hdc), pTemp);
  {
    CDC dc;
    ASSERT_TRUE(dc.Attach(hdc));
    EXPECT_EQ(CDC::FromHandle(hdc), &dc);
    dc.Detach();
  }
  EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(GetStockObject(BLACK_PEN))), nullptr);
  ASSERT_TRUE(DeleteDC(hdc));
  EXPECT_EQ(CDC::FromHandle(hdc), nullptr);
}

}  // namespace
