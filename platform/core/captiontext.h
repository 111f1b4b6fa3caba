#pragma once
// What a control shows of its caption.

#include <QString>

// A caption as shown: "&&" is one "&" and a single "&" marks the next character (it is
// not shown).
QString LabelDisplayText(const QString& caption);
