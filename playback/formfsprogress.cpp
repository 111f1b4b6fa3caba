// The time display.
#include "playback/formfsprogress.h"

TFormFSProgress* FormFSProgress = nullptr;

TFormFSProgress::TFormFSProgress(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormFSProgress"));
    resize(0, 0); // drawn over the picture: invisible while it has no size
}

void TFormFSProgress::UpdateVisibility()
{
    // The time display shows nothing yet.
}
