#pragma once
// The registry of component names. Code, language files and key tables find controls by
// their component names (objectName). A name the code uses must be a control that
// exists, or be on the short list below of controls a later stage of the program builds;
// a test holds the code to that. Finding a name that is neither logs a warning.
//
// When you build one of the pending controls, take its name off the list (the test fails
// while a listed name exists as a control).

#include <QString>
#include <span>

class QObject;

// The names whose controls are still to be built.
std::span<const char* const> PendingComponentNames();
bool IsPendingComponentName(const QString& name);

// A lookup by name came back empty: warns unless the control is still to be built.
void ReportMissingComponent(const QString& name, const QObject* window);
