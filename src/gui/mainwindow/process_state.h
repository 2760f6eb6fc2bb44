#pragma once
// State the whole process shares between the main window and its background
// threads, which read and write it without a reference to the window.

#include <atomic>

namespace zdm::gui {

// 0 while the program runs; 1 once the exit sequence has begun; 2 once the
// polling thread has left its loop. Every looping thread ends its loop as
// soon as the value is no longer 0.
inline std::atomic<int> shutdown_notification{0};
// The table lock between the polling thread and commands that rebuild or
// reorder the download list.
inline std::atomic<int> checking_flag{0};
// Move-up and move-down presses so far.
inline std::atomic<int> button_pressed_counter{0};
// Hand-shake between the marker-file watcher and the interface thread.
inline std::atomic<bool> plugin_links_checked{false};
// Set once at start by the version check from the ffmpeg probe.
inline std::atomic<bool> ffmpeg_is_installed{false};
// The media-extraction program answered with a usable version; the media
// list dialog and the media download session need it.
inline std::atomic<bool> media_library_installed{false};
// The probes for ffmpeg and the media-extraction program still running: until
// they end, neither can be said to be missing.
inline std::atomic<int> tool_probes_running{0};

}  // namespace zdm::gui
