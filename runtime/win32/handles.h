// Owning wrappers for Windows handles, so nothing leaks on any path.
// Not copyable; a move leaves the source empty.
#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

template <typename Handle>
Handle NoHandle() { return Handle{}; }
// A function, because INVALID_HANDLE_VALUE is a cast pointer and cannot itself be a template
// argument. CreateFileW reports failure with this value, not with null.
inline HANDLE NoFile() { return INVALID_HANDLE_VALUE; }

// Nothing() gives the value that means empty, and Close is never called on it. Close runs at most
// once for each handle held, because a move or release() puts Nothing() in its place.
template <typename Handle, auto Close, auto Nothing = NoHandle<Handle>>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle h) : handle_(h) {}
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    Unique(Unique&& other) noexcept : handle_(std::exchange(other.handle_, Nothing())) {}
    Unique& operator=(Unique&& other) noexcept {
        if (this != &other) reset(std::exchange(other.handle_, Nothing()));
        return *this;
    }
    ~Unique() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Nothing(); }
    // The caller now owns the handle and must close it.
    Handle release() { return std::exchange(handle_, Nothing()); }
    // The old handle is closed before h is stored, so h must not be the handle already held.
    void reset(Handle h = Nothing()) {
        if (handle_ != Nothing()) Close(handle_);
        handle_ = h;
    }

private:
    Handle handle_ = Nothing();
};

inline void CloseKernelHandle(HANDLE h) { CloseHandle(h); }
inline void DestroyIconHandle(HICON h) { DestroyIcon(h); }
// HFONT and HBITMAP both convert to HGDIOBJ, so one closer serves both aliases.
inline void DeleteGdiObject(HGDIOBJ h) { DeleteObject(h); }
inline void ReleaseModule(HMODULE h) { FreeLibrary(h); }

using UniqueHandle = Unique<HANDLE, CloseKernelHandle>;
using UniqueFile = Unique<HANDLE, CloseKernelHandle, NoFile>;
using UniqueIcon = Unique<HICON, DestroyIconHandle>;
using UniqueFont = Unique<HFONT, DeleteGdiObject>;
using UniqueBitmap = Unique<HBITMAP, DeleteGdiObject>;
using UniqueModule = Unique<HMODULE, ReleaseModule>;

static_assert(!std::is_copy_constructible_v<UniqueIcon>);
static_assert(!std::is_copy_assignable_v<UniqueIcon>);
