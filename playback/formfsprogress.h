#pragma once
// The time display over the picture: the current time, the duration and a progress bar.

#include <QWidget>

class TFormFSProgress : public QWidget {
    Q_OBJECT
public:
    explicit TFormFSProgress(QWidget* parent = nullptr);

    // Follows the display's state on the control panel, lays the display out and
    // refreshes its times.
    void UpdateVisibility();
};

extern TFormFSProgress* FormFSProgress;
