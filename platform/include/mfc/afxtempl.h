// MFC's growable array CArray<TYPE, ARG_TYPE>.
//
// Elements sit contiguously (GetData); indices and sizes are INT_PTR as in
// MFC. Growing keeps existing elements and value-initialises new ones (zero
// for plain records), shrinking destroys the elements cut off. An index
// outside [0, GetSize()) is a caller's fault, as MFC asserts it: debug builds
// stop on it.
//
// Running out of memory: SetSize, Copy and InsertAt throw std::bad_alloc
// (MFC throws its memory exception there) and leave the array as it was,
// since their callers go on to use the elements they asked for. Add,
// SetAtGrow and Append, used to collect records one by one, throw nothing:
// they return -1 (Add, Append) and change nothing, and from then on every
// further one fails too until the array is emptied (RemoveAll, or SetSize
// to 0), so that what was collected is always a whole prefix of what was
// meant, never a list with a record missing in the middle. The storage
// comes from operator new, so that running out of it is the same failure
// wherever the module allocates.
#pragma once

#include <windows.h>
#include <afxstate.h>

#include <assert.h>
#include <new>
#include <stdlib.h>
#include <string.h>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE &>
class CArray : public CObject {
 public:
  CArray() = default;
  ~CArray() override { RemoveAll(); }

  INT_PTR GetSize() const { return m_nSize; }
  INT_PTR GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  INT_PTR GetUpperBound() const { return m_nSize - 1; }

  // nGrowBy: how many elements to add room for at each reallocation; -1
  // keeps the current setting (0 at first: the array picks a step).
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    assert(nNewSize >= 0);
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if (nNewSize <= 0) {
      RemoveAll();
      return;
    }
    if (nNewSize > m_nMaxSize) Reserve(NextCapacity(nNewSize));
    for (INT_PTR i = m_nSize; i < nNewSize; ++i) new (&m_pData[i]) TYPE();
    for (INT_PTR i = nNewSize; i < m_nSize; ++i) m_pData[i].~TYPE();
    m_nSize = nNewSize;
  }

  void RemoveAll() {
    for (INT_PTR i = 0; i < m_nSize; ++i) m_pData[i].~TYPE();
    ::operator delete(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nMaxSize = 0;
    m_bGrowFailed = false;
  }

  void FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    if (m_nSize == 0) {
      RemoveAll();
      return;
    }
    Reallocate(m_nSize);
  }

  const TYPE &GetAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE &GetAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
  TYPE &ElementAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE &ElementAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  const TYPE &operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  TYPE &operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

  const TYPE *GetData() const { return m_pData; }
  TYPE *GetData() { return m_pData; }

  // Grows the array as needed so that nIndex exists, then sets it; FALSE,
  // with nothing changed, when there is no memory (see above).
  BOOL SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    assert(nIndex >= 0);
    if (nIndex >= m_nSize) {
      if (m_bGrowFailed) return FALSE;
      TYPE copy(newElement);  // newElement may live in this array
      if (nIndex >= m_nMaxSize && !TryReallocate(NextCapacity(nIndex + 1))) {
        m_bGrowFailed = true;
        return FALSE;
      }
      SetSize(nIndex + 1);
      m_pData[nIndex] = std::move(copy);
      return TRUE;
    }
    m_pData[nIndex] = newElement;
    return TRUE;
  }

  // Returns the index of the new element, -1 when there is no memory.
  INT_PTR Add(ARG_TYPE newElement) {
    const INT_PTR nIndex = m_nSize;
    return SetAtGrow(nIndex, newElement) ? nIndex : -1;
  }

  // Returns the index of the first element appended, -1 when there is no
  // memory.
  INT_PTR Append(const CArray &src) {
    const INT_PTR nOldSize = m_nSize;
    const INT_PTR n = src.m_nSize;
    if (n == 0) return nOldSize;
    if (m_bGrowFailed) return -1;
    if (nOldSize + n > m_nMaxSize && !TryReallocate(NextCapacity(nOldSize + n))) {
      m_bGrowFailed = true;
      return -1;
    }
    SetSize(nOldSize + n);
    const TYPE *pSrc = &src == this ? m_pData : src.m_pData;
    for (INT_PTR i = 0; i < n; ++i) m_pData[nOldSize + i] = pSrc[i];
    return nOldSize;
  }

  void Copy(const CArray &src) {
    if (&src == this) return;
    SetSize(src.m_nSize);
    for (INT_PTR i = 0; i < m_nSize; ++i) m_pData[i] = src.m_pData[i];
  }

  // Inserts nCount copies of newElement before nIndex; an index at or past
  // the end appends (growing the array up to nIndex first).
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    assert(nIndex >= 0 && nCount >= 0);
    if (nCount <= 0) return;
    TYPE copy(newElement);
    if (nIndex >= m_nSize) {
      SetSize(nIndex + nCount);
    } else {
      const INT_PTR nOldSize = m_nSize;
      SetSize(m_nSize + nCount);
      for (INT_PTR i = nOldSize - 1; i >= nIndex; --i) m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (INT_PTR i = 0; i < nCount; ++i) m_pData[nIndex + i] = copy;
  }

  // Removes nCount elements from nIndex; the range must lie in the array.
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    assert(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize) return;
    if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
    for (INT_PTR i = nIndex + nCount; i < m_nSize; ++i) m_pData[i - nCount] = std::move(m_pData[i]);
    for (INT_PTR i = m_nSize - nCount; i < m_nSize; ++i) m_pData[i].~TYPE();
    m_nSize -= nCount;
  }

 private:
  INT_PTR Checked(INT_PTR nIndex) const {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return nIndex;
  }

  INT_PTR NextCapacity(INT_PTR nNeeded) const {
    INT_PTR nGrowBy = m_nGrowBy;
    if (nGrowBy == 0) {
      // As MFC: an eighth of the size, at least 4 and at most 1024.
      nGrowBy = m_nSize / 8;
      nGrowBy = nGrowBy < 4 ? 4 : (nGrowBy > 1024 ? 1024 : nGrowBy);
    }
    const INT_PTR nGrown = m_nMaxSize + nGrowBy;
    return nNeeded > nGrown ? nNeeded : nGrown;
  }

  void Reserve(INT_PTR nCapacity) { Reallocate(nCapacity); }

  void Reallocate(INT_PTR nCapacity) {
    if (!TryReallocate(nCapacity)) throw std::bad_alloc();
  }

  bool TryReallocate(INT_PTR nCapacity) {
    if ((size_t)nCapacity > (size_t)-1 / sizeof(TYPE)) return false;
    TYPE *pNew = static_cast<TYPE *>(::operator new((size_t)nCapacity * sizeof(TYPE), std::nothrow));
    if (pNew == nullptr) return false;
    for (INT_PTR i = 0; i < m_nSize; ++i) {
      new (&pNew[i]) TYPE(std::move(m_pData[i]));
      m_pData[i].~TYPE();
    }
    ::operator delete(m_pData);
    m_pData = pNew;
    m_nMaxSize = nCapacity;
    return true;
  }

  TYPE *m_pData = nullptr;
  INT_PTR m_nSize = 0;
  INT_PTR m_nMaxSize = 0;
  INT_PTR m_nGrowBy = 0;
  bool m_bGrowFailed = false;  // an Add found no memory; cleared by emptying
};
