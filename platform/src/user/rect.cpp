// Rectangle helpers.
#include <algorithm>

#include "win/windows.h"

BOOL SetRect(RECT* rc, int l, int t, int r, int b) {
    if (!rc) {
        return FALSE;
    }
    *rc = RECT{l, t, r, b};
    return TRUE;
}
BOOL SetRectEmpty(RECT* rc) {
    return SetRect(rc, 0, 0, 0, 0);
}
BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) {
        return FALSE;
    }
    *dst = *src;
    return TRUE;
}
// Null counts as empty, and so does a rectangle whose edges meet or cross.
BOOL IsRectEmpty(const RECT* rc) {
    return !rc || rc->right <= rc->left || rc->bottom <= rc->top;
}
// The right and bottom edges lie outside: 0, 0, 10, 10 holds (9, 9) but not (10, 10).
BOOL PtInRect(const RECT* rc, POINT pt) {
    return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}
BOOL OffsetRect(RECT* rc, int dx, int dy) {
    if (!rc) {
        return FALSE;
    }
    rc->left += dx;
    rc->right += dx;
    rc->top += dy;
    rc->bottom += dy;
    return TRUE;
}
// Negative amounts shrink. Shrinking too far makes the edges cross, which IsRectEmpty reports as
// empty.
BOOL InflateRect(RECT* rc, int dx, int dy) {
    if (!rc) {
        return FALSE;
    }
    rc->left -= dx;
    rc->right += dx;
    rc->top -= dy;
    rc->bottom += dy;
    return TRUE;
}
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    // Built in a local first, so dst may be the same rectangle as a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    // An empty rectangle adds nothing; its corner would otherwise stretch the result.
    if (IsRectEmpty(a)) {
        *dst = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
    } else if (IsRectEmpty(b)) {
        *dst = *a;
    } else {
        *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                    std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(dst);
}
// Cuts just when the rest is still one rectangle: 0, 0, 10, 10 minus 6, 0, 20, 10 gives 0, 0, 6,
// 10. A hole in the middle leaves a unchanged.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    RECT r = *a;
    RECT i;
    if (IntersectRect(&i, a, b)) {
        if (i.top == r.top && i.bottom == r.bottom) {
            if (i.left == r.left) {
                // When b covers all of a, this moves left onto right and the result is empty.
                r.left = i.right;
            } else if (i.right == r.right) {
                r.right = i.left;
            }
        } else if (i.left == r.left && i.right == r.right) {
            if (i.top == r.top) {
                r.top = i.bottom;
            } else if (i.bottom == r.bottom) {
                r.bottom = i.top;
            }
        }
    }
    *dst = r;
    return !IsRectEmpty(dst);
}
// Null equals nothing, not even another null.
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}
