#pragma once
// Hidden items of a menu: the menu holds them, but draws them nowhere and does not name
// them to assistive tools (screen readers), while their keys and their enabled state stay
// as for any other item.

class QAction;
class QObject;

// A new hidden item. A hidden QAction would do, but Qt turns a hidden action off, with its
// keys; this one is drawn as a widget of no size instead, so the menu's arrows pass over
// it. A menu holding one names its other items alone to assistive tools, each at its place
// in the menu: the menu's hidden items come after all its shown ones (the menu tells
// assistive tools which item is chosen by its place among all the menu's items).
QAction* NewHiddenMenuItem(QObject* parent);

// Whether the item is a hidden one.
bool IsHiddenMenuItem(const QAction* item);
