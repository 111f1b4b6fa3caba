#pragma once
// Globals of the main unit that the whole program shares. They are built before main()
// runs and live until the process ends.

#include <QString>

// The build date shown by the about box.
extern const QString BuildDateText;
