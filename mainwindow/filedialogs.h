#pragma once
// What the program's own file dialogs share, whoever runs them: each time a dialog shows
// it offers its file types in the language in use, and the name it proposes is selected,
// so that a name the user types replaces it; and every file dialog Qt draws itself opens
// wide enough for its side panel and its columns.

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QObject;

// The types a dialog offers, made when it shows ("Name (*.ext *.ext)").
using FileDialogTypes = std::function<QStringList()>;

// Sets up the dialog: from now on every showing gives it the types (the type chosen keeps
// its place in the list) and selects the text of its name field.
void FollowLanguageAndTyping(QFileDialog& dialog, FileDialogTypes types);

// Gives the dialog the types; the type chosen keeps its place in the list.
void SetDialogTypes(QFileDialog& dialog, const QStringList& types);

// The extensions a type names, without their dots ("Name (*.txt *.sub)" gives txt and sub).
QStringList TypeExtensions(const QString& type);

// The file chosen in a save dialog. A name that ends in none of the extensions of the
// dialog's types gets the extension of the type chosen: "dwa.cd1" typed under "*.txt" is
// "dwa.cd1.txt", "dwa.cd1.txt" stays as it is. Empty when nothing was chosen.
QString ChosenSaveFile(const QFileDialog& dialog);

// From now on, until `owner` goes, every file dialog Qt draws itself (a desktop's own draws
// itself) opens wide enough for what its side panel and its columns show: they are widened
// to it when the dialog shows, when it has read a folder and as the texts of its files
// come, and the dialog grows to hold them, within the screen's area left to windows; it is
// never made narrower, so a size the user gives it stays where it is wide enough.
void FitFileDialogsAsTheyShow(QObject& owner);
