#pragma once
// The import and export commands of the File menu: a SubRip or SAMI file loaded as raw
// text and converted into subtitle lines, and all subtitles written to a SubRip or SAMI
// file without changing the editor.

#include "mainwindow/commandcontext.h"

#include <memory>

class FileCommands;
class FileWindow;
class QFileDialog;
class QString;
class SamiImportDialog;

// The caption of a menu item or submenu of the window without its first "&" (the
// built-in caption while it does not exist); the menus keep their captions.
QString ItemCaption(const QWidget& window, const char* name, const char* builtIn);

class ImportExportCommands {
public:
    // Makes the import and export dialogs and the SAMI import window.
    ImportExportCommands(const CommandContext& context, FileWindow& window, FileCommands& files);
    ~ImportExportCommands();
    ImportExportCommands(const ImportExportCommands&) = delete;
    ImportExportCommands& operator=(const ImportExportCommands&) = delete;

    // Loads a SubRip (FormatSubRip) or SAMI (FormatSami) file as raw text and converts it:
    // true when converted. A file that cannot be read is reported and changes nothing.
    bool ImportSubtitleFile(int format);
    // Writes all subtitles to a SubRip or SAMI file, leaving the editor as it is: true when
    // the file was written; a failed write is reported.
    bool ExportSubtitleFile(int format);

    QFileDialog* OpenDialogImport = nullptr; // reused by the import commands
    QFileDialog* SaveDialogExport = nullptr; // reused by the export commands

private:
    CommandContext m_context;
    FileWindow& m_window;
    FileCommands& m_files;
    std::unique_ptr<SamiImportDialog> m_samiImportWindow;
};
