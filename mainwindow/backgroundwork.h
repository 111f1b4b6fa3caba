#pragma once
// Work that may take seconds (unpacking an archive, registering file types with the
// desktop's tools) runs on a thread of its own while the window's thread keeps painting.

#include <functional>

// Runs `work` on a new thread and returns when it is done; meanwhile the calling thread
// handles its events except user input, which waits until the work is over.
void RunWhileWindowsPaint(const std::function<void()>& work);
