/*
 * Counts what another process holds by querying ntdll and reading that process's memory.
 * GdiObjectCount goes from the process handle to its PEB, from there to the GDI table, and counts
 * the entries in use. KernelHandleCount fetches the handle list of the whole system and counts the
 * rows of one process id. Both return -1 on failure, so rule that out before comparing two counts.
 */
#include "tests/wine/tray/resource_counts.h"

#include <cstdint>
#include <vector>

namespace {

// NtQueryInformationProcess and NtQuerySystemInformation, as ntdll has them.
struct BasicProcessInformation {
    LONG exit_status;
    std::uintptr_t peb;
    ULONG_PTR affinity;
    LONG priority;
    ULONG_PTR process_id, parent_id;
};
using QueryProcess = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
using QuerySystem = LONG(WINAPI*)(int, void*, ULONG, ULONG*);

// One row of the handle list. Rows are read straight out of the buffer, so field order and sizes
// must match what the query writes.
struct SystemHandleEntry {
    ULONG owner_pid;
    BYTE object_type, flags;
    USHORT value;
    void* object;
    ULONG access;
};

constexpr int ProcessBasicInformationClass = 0;
constexpr int SystemHandleInformationClass = 16;
constexpr LONG InfoLengthMismatch = static_cast<LONG>(0xC0000004);

// A 32-bit process's GDI table: its address at PEB + 0x94, 0x10000 entries
// of 24 bytes, byte 14 the object's type, 0 when the entry is free.
constexpr std::uintptr_t GdiTableInPeb = 0x94;
constexpr int GdiTableEntries = 0x10000, GdiEntrySize = 24, GdiTypeInEntry = 14;

template <typename Entry>
Entry NtEntry(const char* name) {
    // Null when ntdll does not export the name; both callers check before calling.
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

}  // namespace

int GdiObjectCount(HANDLE process) {
    auto query = NtEntry<QueryProcess>("NtQueryInformationProcess");
    BasicProcessInformation basic = {};
    if (query == nullptr || query(process, ProcessBasicInformationClass, &basic, sizeof basic, nullptr) != 0) return -1;
    // Four bytes, as pointers in a 32-bit process are. A null table pointer counts as a failure,
    // not as zero objects.
    std::uint32_t table = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(basic.peb + GdiTableInPeb), &table, sizeof table, nullptr) ||
        table == 0) {
        return -1;
    }
    std::vector<unsigned char> entries(static_cast<size_t>(GdiTableEntries) * GdiEntrySize);
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(static_cast<std::uintptr_t>(table)), entries.data(),
                           entries.size(), nullptr)) {
        return -1;
    }
    int count = 0;
    // Entry 2, for example, has its type byte at 2 * 24 + 14 = 62.
    for (int i = 0; i < GdiTableEntries; ++i) count += entries[static_cast<size_t>(i) * GdiEntrySize + GdiTypeInEntry] != 0;
    return count;
}

int KernelHandleCount(DWORD process_id) {
    auto query = NtEntry<QuerySystem>("NtQuerySystemInformation");
    if (query == nullptr) return -1;
    std::vector<unsigned char> buffer(1 << 16);
    LONG status;
    // The size needed is not known beforehand, so the buffer doubles from 64 KB until the list
    // fits. Any other failure leaves the loop and gives -1.
    while ((status = query(SystemHandleInformationClass, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr)) ==
           InfoLengthMismatch) {
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) return -1;
    const ULONG total = *reinterpret_cast<const ULONG*>(buffer.data());
    // The count is padded to pointer size: rows start at byte 4 in a 32-bit build, 8 in a 64-bit
    // one.
    const auto* entry = reinterpret_cast<const SystemHandleEntry*>(buffer.data() + sizeof(ULONG_PTR));
    int count = 0;
    for (ULONG i = 0; i < total; ++i) count += entry[i].owner_pid == process_id;
    return count;
}
