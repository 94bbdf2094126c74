// A pick in the menu runs its entry's command line, without waiting.
#include "app/launch_table.h"
#include "app/main_window.h"

void OnMenuItemClicked(std::int32_t group, std::int32_t item) {
    // Every entry is compared; the table holds each pair once.
    for (const LaunchEntry& entry : LaunchTable) {
        if (entry.group == group && entry.item == item) {
            RunCommandLine(entry.command_line, false);
        }
    }
}
