// The arbitrage matrix view shown in one host slot: the spread matrix of four
// or five contracts above the list of the user's arbitrage orders.
#pragma once

#include <afxwin.h>
#include <afxtempl.h>

#include "data/ArbOrder.h"
#include "data/MatrixCell.h"
#include "view/MatrixLayout.h"
#include "view/OrderListLayout.h"

class CMyScrollBar;

class CArbMatrixWnd : public CWnd {
 public:
  // Makes the background brush from the scheme's current BackColor and loads
  // the two arrow icons; creates no window.
  CArbMatrixWnd();
  ~CArbMatrixWnd() override;

  // Rebuilds the matrix: bFull TRUE asks for a new contract list (request
  // 116) and then every quote, FALSE only for fresh quotes of the stored
  // contracts. FALSE when the contract list request fails, else TRUE.
  // After a successful build m_arrCells holds exactly m_nDim x m_nDim
  // positions; after a failed one the corner only.
  BOOL LoadMatrix(BOOL bFull);
  // Rebuilds the order list from request 117, largest number first; TRUE.
  BOOL LoadOrders();
  // The order of the order list: TRUE when a's number is greater than b's,
  // compared as signed 32-bit integers.
  static BOOL CompareOrderNumber(const ArbOrder &a, const ArbOrder &b);

  CArray<MatrixCell, MatrixCell &> m_arrCells;      // matrix positions, row by row
  CArray<MatrixCell, MatrixCell &> m_arrContracts;  // list of the last full load, matrix order
  CArray<RECT, RECT &> m_arrCellRects;              // one per matrix position
  CArray<ArbOrder, ArbOrder &> m_arrOrders;         // largest number first
  CArray<RECT, RECT &> m_arrOrderRects;             // order rows as last painted
  double m_dPrevValue[MATRIX_MAX_CELLS];            // last value of magnitude >= 0.005 per position
  int m_nChangeMark[MATRIX_MAX_CELLS];              // 0 none, 1 rose, 2 fell
  int m_nNAMark[MATRIX_MAX_CELLS];                  // 1: spread left blank, a leg not available
  int m_nSelCell;                                   // selected matrix position, -1 none
  RECT m_rcMatrix;                                  // client coordinates
  RECT m_rcList;                                    // client coordinates, scroll bar strip included
  CBrush m_brBack;
  COLORREF m_clrBack;  // the colour m_brBack is made in
  BOOL m_bLayoutDone;
  BOOL m_bHavePrev;    // a build exists to compare the next one with
  BOOL m_bShowChange;  // change marks computed at least once
  BOOL m_bSixWide;     // the contract list holds five contracts
  HICON m_hIconUp;
  HICON m_hIconDown;
  CMyScrollBar *m_pScrollBar;  // owned
  int m_nOrderCount;           // orders announced at the last order load
  int m_nFirstRow;
  int m_nScrollPos;
  int m_nPageRows;
  int m_nSelRow;
  int m_nDim;  // positions per matrix row and column: 5, 6, or 0 before a build
  HINSTANCE m_hInstance;
  OrderButton m_eHotButton;  // under the pointer at the last move
  COLORREF m_clrHeader;
  BOOL m_bTimerSet;  // timer 111 runs

  // Cell rectangles from the current client area and grid dimension.
  void LayoutMatrix();
  // The scroll bar along the right edge: range, place, thumb at the start,
  // colours, shown only when there are more orders than rows.
  void PlaceScrollBar();

 protected:
  // Sizes the order list for nOrders records; FALSE, and the list empty, when
  // the memory is not there.
  BOOL ReserveOrders(UINT nOrders);

  // Takes the scroll bar's position message before the message map.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnPairAnalysis();
  afx_msg void OnArbSettings();
  afx_msg LRESULT OnRefreshData(WPARAM wParam, LPARAM lParam);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT nIDEvent);
  DECLARE_MESSAGE_MAP()

  // What the view makes once and keeps (its background brush, its arrow
  // icons, its refresh timer) may fail to be made at the GDI or USER quota.
  // Each is made again when it is next needed, so that a view that once
  // failed becomes whole as soon as the system lets it.
  //
  // Fills rc with m_brBack, made again first if it is missing, or, while
  // it cannot be made, with its colour.
  void FillBackground(CDC *pDC, const RECT &rc);
  // The rise (bUp) or fall arrow, loaded again if it is missing; NULL while
  // it cannot be loaded.
  HICON ArrowIcon(BOOL bUp);
  // Starts timer 111 if it is not running: in OnCreate, and again at every
  // paint and every host refresh (3033) after a start that failed.
  void StartRefreshTimer();
  // Fills rc with the brush, or with clr when the brush was not made.
  static void FillWithBrush(CDC *pDC, const RECT &rc, CBrush &brush, COLORREF clr);

  void PaintMatrix(CDC *pDC);
  void PaintCell(CDC *pDC, const RECT &rcCell, int nCell, BOOL bFillHeader);
  void DrawFrame(CDC *pDC, const RECT &rc, COLORREF clr);
  void PaintOrderList(CDC *pDC);
  void PaintOrderCell(CDC *pDC, int nRow, int nCol, const RECT &rcCell);
  void SendPairLink(int nCell);

  // The order that the row under pt shows, -1 for none.
  int OrderAtPoint(POINT pt) const;
  // The first eligible data cell whose rectangle holds pt, -1 for none.
  int EligibleCellAt(POINT pt) const;
};
