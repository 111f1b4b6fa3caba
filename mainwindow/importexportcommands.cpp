// The import and export commands of the File menu: a SubRip or SAMI file loaded as raw
// text and converted into subtitle lines, and all subtitles written to a SubRip or SAMI
// file without changing the editor.
#include "mainwindow/importexportcommands.h"

#include "engine/enginehost.h"
#include "engine/moviedesc.h"
#include "engine/sami.h"
#include "engine/subrip.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie18samiconvert.h"
#include "mainwindow/dialogs/formpytanie19samiexport.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/filedialogs.h"
#include "mainwindow/globals.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/moviesession.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {

// Title, filter and default extension of an import or export file dialog.
void prepareFileDialog(QFileDialog* dialog, const QString& menu, const QString& item, const QString& extension)
{
    dialog->setWindowTitle(menu + QStringLiteral(": ") + item);
    dialog->setDefaultSuffix(extension);
    dialog->setNameFilters({item + QStringLiteral(" (*.") + extension + u')'});
}

QString chosenFile(QFileDialog* dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->acceptMode() == QFileDialog::AcceptSave ? ChosenSaveFile(*dialog)
                                                           : dialog->selectedFiles().value(0);
}

} // namespace

ImportExportCommands::ImportExportCommands(const CommandContext& context, FileWindow& window, FileCommands& files)
    : m_context(context), m_window(window), m_files(files)
{
    OpenDialogImport = new QFileDialog(&context.window);
    OpenDialogImport->setObjectName(QStringLiteral("OpenDialogImport"));
    OpenDialogImport->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialogImport->setFileMode(QFileDialog::ExistingFile);
    SaveDialogExport = new QFileDialog(&context.window);
    SaveDialogExport->setObjectName(QStringLiteral("SaveDialogExport"));
    SaveDialogExport->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialogExport->setFileMode(QFileDialog::AnyFile);
    SaveDialogExport->setOption(QFileDialog::DontConfirmOverwrite); // the command asks itself
    const TIni& settings = context.settings;
    m_samiImportWindow = std::make_unique<SamiImportDialog>(
        &context.window, [&settings] { return settings.LanguageFile; }, context.engine.Options);
}

ImportExportCommands::~ImportExportCommands() = default;

QString ItemCaption(const QWidget& window, const char* name, const char* builtIn)
{
    QString caption = QString::fromUtf8(builtIn);
    if (const auto* item = window.findChild<QAction*>(QLatin1String(name)))
        caption = item->text();
    else if (const auto* menu = window.findChild<QMenu*>(QLatin1String(name)))
        caption = menu->title();
    const qsizetype amp = caption.indexOf(u'&');
    if (amp >= 0)
        caption.remove(amp, 1);
    return caption;
}

bool ImportExportCommands::ImportSubtitleFile(int format)
{
    const FileFormat* kind = ImportFormatOf(format);
    if (!kind)
        return false;
    ModalScope modal;
    if (!m_files.QuerySaveSubtitles())
        return false;
    const QWidget& window = m_context.window;
    const QString extension = kind->extensions.constFirst();
    prepareFileDialog(OpenDialogImport, ItemCaption(window, "TBXImport1", "Import"),
                      ItemCaption(window, kind->importItem, kind->itemCaption), extension);
    OpenDialogImport->selectFile(QString());
    const QString path = chosenFile(OpenDialogImport);
    if (path.isEmpty())
        return false;

    QString text;
    TextFormat textFormat;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!TextFile::read(path, text, textFormat, nullptr, TextFile::MaxSubtitleFileBytes, &problem)) {
        m_files.ReportUnreadableSubtitleFile(path, problem);
        return false;
    }
    // The raw text is the document of the imported file until it is converted.
    SubtitleDocument& document = m_context.document;
    document.Retimed = false;
    m_window.textReplaced();
    m_context.editor.setText(text);
    document.FileTextFormat = textFormat;
    document.FileName = QFileInfo(path).absoluteFilePath();
    document.Format = format;
    document.LoadedFormat = format;
    document.FormatInFile = format;
    m_files.MarkSubtitlesSaved();

    switch (m_window.convertSubtitleFormat(true, false)) {
    case ConversionResult::Converted:
        m_window.showEditorWithoutMovie();
        return true;
    case ConversionResult::NothingFound:
        // The file's text stays as it was loaded, with its name: the user sees what the
        // file holds.
        return false;
    case ConversionResult::Cancelled:
        break;
    }
    // Cancelled: the raw text goes without a question.
    m_files.MarkSubtitlesSaved();
    m_files.CloseSubtitles();
    return false;
}

bool ImportExportCommands::ExportSubtitleFile(int format)
{
    ModalScope modal;
    const FileFormat* kind = ImportFormatOf(format);
    if (!kind)
        return false;
    QWidget& window = m_context.window;
    const TIni& ini = m_context.settings;
    const QString extension = kind->extensions.constFirst();
    const QFileInfo labelFile(m_files.ShownFileName());
    SaveDialogExport->setDirectory(labelFile.absolutePath());
    prepareFileDialog(SaveDialogExport, ItemCaption(window, "TBXExport1", "Eksport"),
                      ItemCaption(window, kind->exportItem, kind->itemCaption), extension);
    // The name alone: the dialog reads it in the folder set above.
    SaveDialogExport->selectFile(RemoveFileExtension(labelFile.fileName()) + u'.' + extension);
    const QString path = chosenFile(SaveDialogExport);
    if (path.isEmpty())
        return false;

    SubtitleEditor& editor = m_context.editor;
    int end = editor.lineCount();
    if (QFileInfo::exists(path) &&
        m_context.app.MessageBox(LangStr[LangId::FileExists], LangStr[LangId::CaptionQuestion],
                                 MsgBox::IconQuestion | MsgBox::YesNoCancel) != MsgBox::IdYes)
        return false;
    if (!m_window.ensureFrameRate())
        return false;

    SamiExportValues sami;
    if (format == FormatSami) {
        TFormPytanie19SAMIExport dialog(&window);
        dialog.ApplyFormLanguage(ini.LanguageFile);
        dialog.Fill(RemoveFileExtension(labelFile.fileName()), ini);
        if (dialog.ShowModal() != ModalResult::Ok)
            return false;
        sami = dialog.Values();
        if (dialog.SaveAsDefault())
            dialog.StoreDefaults(m_context.settings);
    }

    // The check may delete unrecognised lines; those deletions stay in the editor.
    if (!m_window.validateOperationRange(0, end, false))
        return false;
    const MovieSession& movie = m_context.movie;
    ProgressSink* progress = m_window.progress();
    bool written = false;
    int leftOut = 0; // subtitles that end by the movie's start
    QString cause;
    // The export is written in the text's own encoding, or in one that holds every
    // character when that cannot; the user hears of the latter as a save tells it.
    std::optional<EncodingChange> encodingChange;
    {
        BulkOperationScope scope(m_window.bulkFrame());
        if (format == FormatSami) {
            SamiExportNotes notes;
            notes.caption = window.windowTitle();
            notes.created = QDateTime::currentDateTime();
            if (m_window.movieLoaded()) {
                notes.movieFileName = movie.Desc.FileName;
                notes.movieFileSize = movie.Desc.FileSize;
                notes.movieAviTag = movie.Desc.AviTag;
                notes.movieResolution = movie.Desc.Resolution;
            }
            QStringList list;
            leftOut = ExportSami(m_context.engine, editor, list, movie.Fps, progress, sami.title, sami.section,
                                 sami.language, sami.languageCountry, sami.hideTimeAsEmptyLine, notes);
            written = m_context.document.WriteCopy(path, list, &cause, &encodingChange);
        } else {
            // Each subtitle goes to the file as it is made: the whole text is never held.
            written = m_context.document.WriteCopy(path, [&](const TextFile::PieceSink& put) {
                leftOut = ExportSrtPieces(m_context.engine, editor, movie.Fps, progress, put);
            }, &cause, &encodingChange);
        }
        scope.Cancel(); // the editor did not change
    }
    if (!written) {
        m_context.app.MessageBox(FileNotWrittenText(LangStr[LangId::FileSubstituteError], path, cause,
                                                    m_context.settings.LanguageFile),
                                 LangStr[LangId::CaptionError], MsgBox::IconError);
        return false;
    }
    if (encodingChange)
        m_files.TellEncodingChange(*encodingChange, path, "ExportEncodingChanged");
    if (leftOut > 0)
        m_context.app.MessageBox(MainWindowText("ExportBeforeStartLeftOut", m_context.settings.LanguageFile)
                                     .arg(QString::number(leftOut), QDir::toNativeSeparators(path)),
                                 LangStr[LangId::CaptionWarning], MsgBox::IconWarning);
    return true;
}
