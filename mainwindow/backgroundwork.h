#pragma once
// Work that may take seconds (unpacking an archive, registering file types with the
// desktop's tools) runs on a thread of its own while the window's thread keeps painting.

#include <QString>
#include <functional>

class QWidget;

// Runs `work` on a new thread and returns when it is done; meanwhile the calling thread
// handles its events except user input, which waits until the work is over.
void RunWhileWindowsPaint(const std::function<void()>& work);

// Runs `work` as RunWhileWindowsPaint does, for work whose end the user may not want to
// wait for (walking large folders). When it lasts more than a moment, a small modal
// window over `parent` titled `caption()` shows `progress()` (asked again and again) with
// a button captioned `stopCaption()` that calls `stop` (closing the window and Esc call it
// too); from then on the user's input goes to that window only. The window closes when
// the work is done. The texts are asked only when the window shows.
void RunStoppable(const std::function<void()>& work, const std::function<QString()>& progress,
                  const std::function<void()>& stop, const std::function<QString()>& caption,
                  const std::function<QString()>& stopCaption, QWidget* parent);
