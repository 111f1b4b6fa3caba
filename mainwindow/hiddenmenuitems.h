#pragma once
// Menus as assistive tools (screen readers) read them, and hidden items of a menu.
//
// A menu names to assistive tools the items it draws, each at its place among them: an
// item it does not draw (a QAction made invisible, as the empty slots of the recent
// files, the sound tracks a movie lacks and the monitors the desktop lacks; or a hidden
// item below) is named to none of them, and is named again once it is drawn again. The
// item the user chooses is told to them at its place among the drawn items too (Qt's
// menus tell its place among all their items). One reading serves every menu of the
// program, whenever its items are shown or hidden.

class QAction;
class QObject;

// Makes every menu read as above; called before the first menu is made (a menu read
// before keeps Qt's own reading for its life).
void ReadMenusAsDrawn();

// A new hidden item: the menu holds it, but draws it nowhere, while its keys and its
// enabled state stay as for any other item. A hidden QAction would not do: Qt turns a
// hidden action off, with its keys; this one is drawn as a widget of no size instead,
// put after the menu's shown items so that the menu's arrows pass over it.
QAction* NewHiddenMenuItem(QObject* parent);

// Whether the item is a hidden one.
bool IsHiddenMenuItem(const QAction* item);
