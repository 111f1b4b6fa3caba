#pragma once
// The check of a file extension the user types for the file associations: one function
// that every place taking such an extension uses.

#include <QString>

// Longest extension accepted, without its dot.
inline constexpr int MaxTypedExtensionLength = 16;

// True for an optional leading dot followed by 1 to 16 letters, digits, "_", "+" or "-"
// (ASCII only). Anything else is refused with message-table entry 95.
bool IsAcceptableExtension(const QString& typed);
