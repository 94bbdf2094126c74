// One handler per message the skinned frame answers; each returns what the
// window procedure returns for it.
#pragma once

#include <windows.h>

#include "engine/skinned_window.h"

// Declares the handlers that the window procedure calls once a window is framed, each working on
// that window's own state.
LRESULT OnNcCalcSize(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnNcPaint(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnNcActivate(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnNcHitTest(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnNcMouseMove(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnNcMouseLeave(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
// Takes `message` because single and double clicks both come here, and those off the buttons are
// passed on as they came.
LRESULT OnNcLButtonDown(HWND hwnd, SkinnedWindow& s, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT OnMouseMove(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
// May destroy the window and free `s` before returning, so the caller must not touch `s`
// afterwards.
LRESULT OnLButtonUp(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnCaptureChanged(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
LRESULT OnCaptionContentChanged(HWND hwnd, SkinnedWindow& s, UINT message, WPARAM wparam,
                                LPARAM lparam);
LRESULT OnEraseBackground(HWND hwnd, SkinnedWindow& s, WPARAM wparam, LPARAM lparam);
