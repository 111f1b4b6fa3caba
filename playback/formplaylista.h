#pragma once
// The playlist window.

#include <QWidget>

class TFormPlayLista : public QWidget {
    Q_OBJECT
public:
    explicit TFormPlayLista(QWidget* parent = nullptr);

    // Full path of the focused entry; empty when none.
    QString GetCurrentFileName() const;
    // Starts a new list with the file (or the movies below a folder) and focuses it.
    void NewList(const QString& path);
    // Adds a file (or the movies below a folder).
    void AddFile(const QString& path);
    // The list holds more than one entry.
    bool HasSeveralItems() const;
    // Opens the entry after the focused one; true when it opened.
    bool PlayNext();
    // Shows the window again when its option is checked and the mode allows it.
    void ShowIfEnabled();
};

extern TFormPlayLista* FormPlayLista;
