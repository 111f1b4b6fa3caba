// The import and export commands of the File menu: a SubRip or SAMI file loaded as raw
// text and converted into subtitle lines, and all subtitles written to a SubRip or SAMI
// file without changing the editor.
#include "mainwindow/formtavimor.h"

#include "engine/enginehost.h"
#include "engine/moviedesc.h"
#include "engine/sami.h"
#include "engine/subrip.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie18samiconvert.h"
#include "mainwindow/dialogs/formpytanie19samiexport.h"
#include "mainwindow/globals.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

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
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

} // namespace

void TFormTavimor::buildImportExportDialogs()
{
    OpenDialogImport = new QFileDialog(this);
    OpenDialogImport->setObjectName(QStringLiteral("OpenDialogImport"));
    OpenDialogImport->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialogImport->setFileMode(QFileDialog::ExistingFile);
    SaveDialogExport = new QFileDialog(this);
    SaveDialogExport->setObjectName(QStringLiteral("SaveDialogExport"));
    SaveDialogExport->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialogExport->setFileMode(QFileDialog::AnyFile);
    SaveDialogExport->setOption(QFileDialog::DontConfirmOverwrite); // the command asks itself
    m_samiImportWindow = std::make_unique<SamiImportDialog>(this, [this] { return Ini.LanguageFile; }, Engine.Options);
}

QString TFormTavimor::ItemCaption(const char* name, const char* builtIn) const
{
    QString caption = QString::fromUtf8(builtIn);
    if (const auto* item = findChild<QAction*>(QLatin1String(name)))
        caption = item->text();
    else if (const auto* menu = findChild<QMenu*>(QLatin1String(name)))
        caption = menu->title();
    const qsizetype amp = caption.indexOf(u'&');
    if (amp >= 0)
        caption.remove(amp, 1);
    return caption;
}

void TFormTavimor::SRTSubRippImportClick()
{
    ImportSubtitleFile(FormatSubRip);
}

void TFormTavimor::SMISAMIImportClick()
{
    ImportSubtitleFile(FormatSami);
}

void TFormTavimor::SRTSubRippExportClick()
{
    ExportSubtitleFile(FormatSubRip);
}

void TFormTavimor::SMISAMIExportClick()
{
    ExportSubtitleFile(FormatSami);
}

bool TFormTavimor::ImportSubtitleFile(int format)
{
    const FileFormat* kind = ImportFormatOf(format);
    if (!kind)
        return false;
    ModalScope modal;
    if (!QuerySaveSubtitles())
        return false;
    const QString extension = kind->extensions.constFirst();
    prepareFileDialog(OpenDialogImport, ItemCaption("TBXImport1", "Import"),
                      ItemCaption(kind->importItem, kind->itemCaption), extension);
    OpenDialogImport->selectFile(QString());
    const QString path = chosenFile(OpenDialogImport);
    if (path.isEmpty())
        return false;

    QString text;
    TextFormat textFormat;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!TextFile::read(path, text, textFormat, nullptr, TextFile::MaxSubtitleFileBytes, &problem)) {
        ReportUnreadableSubtitleFile(path, problem);
        return false;
    }
    // The raw text is the document of the imported file until it is converted.
    Document.Retimed = false;
    ResyncSubtitles = true;
    SynEdit->setText(text);
    Document.FileTextFormat = textFormat;
    Document.FileName = QFileInfo(path).absoluteFilePath();
    Document.Format = format;
    Document.LoadedFormat = format;
    MarkSubtitlesSaved();

    if (Timing->ConvertSubtitleFormat(true, false)) {
        if (!isMovieLoaded() && PanelTxtVideoOver->isHidden()) {
            ShowEditorLayout(true, true);
            UpdateZoomCommands();
        }
        return true;
    }
    // Cancelled: the raw text goes without a question.
    MarkSubtitlesSaved();
    Zamknijplikznapisami1Click();
    return false;
}

bool TFormTavimor::ExportSubtitleFile(int format)
{
    ModalScope modal;
    const FileFormat* kind = ImportFormatOf(format);
    if (!kind)
        return false;
    const QString extension = kind->extensions.constFirst();
    const QString labelPath = LabelFileName->text();
    const QFileInfo labelFile(labelPath);
    SaveDialogExport->setDirectory(labelFile.absolutePath());
    prepareFileDialog(SaveDialogExport, ItemCaption("TBXExport1", "Eksport"), ItemCaption(kind->exportItem, kind->itemCaption),
                      extension);
    // The name alone: the dialog reads it in the folder set above.
    SaveDialogExport->selectFile(RemoveFileExtension(labelFile.fileName()) + u'.' + extension);
    const QString path = chosenFile(SaveDialogExport);
    if (path.isEmpty())
        return false;

    int end = SynEdit->lineCount();
    if (QFileInfo::exists(path) &&
        AppInfo->MessageBox(LangStr[LangId::FileExists], LangStr[LangId::CaptionQuestion],
                            MsgBox::IconQuestion | MsgBox::YesNoCancel) != MsgBox::IdYes)
        return false;
    if (!Rates->EnsureFrameRate())
        return false;

    SamiExportValues sami;
    if (format == FormatSami) {
        TFormPytanie19SAMIExport dialog(this);
        dialog.ApplyFormLanguage(Ini.LanguageFile);
        dialog.Fill(RemoveFileExtension(labelFile.fileName()), Ini);
        if (dialog.ShowModal() != ModalResult::Ok)
            return false;
        sami = dialog.Values();
        if (dialog.SaveAsDefault())
            dialog.StoreDefaults(Ini);
    }

    // The check may delete unrecognised lines; those deletions stay in the editor.
    if (!BulkFrame().ValidateOperationRange(0, end, false))
        return false;
    bool written = false;
    {
        BulkOperationScope scope(BulkFrame());
        if (format == FormatSami) {
            SamiExportNotes notes;
            notes.caption = windowTitle();
            notes.created = QDateTime::currentDateTime();
            if (isMovieLoaded()) {
                notes.movieFileName = Movie.Desc.FileName;
                notes.movieFileSize = Movie.Desc.FileSize;
                notes.movieAviTag = Movie.Desc.AviTag;
                notes.movieResolution = Movie.Desc.Resolution;
            }
            QStringList list;
            ExportSami(Engine, *SynEdit, list, Movie.Fps, this, sami.title, sami.section, sami.language,
                       sami.languageCountry, sami.hideTimeAsEmptyLine, notes);
            written = Document.WriteCopy(path, list);
        } else {
            // Each subtitle goes to the file as it is made: the whole text is never held.
            written = Document.WriteCopy(path, [&](const TextFile::PieceSink& put) {
                ExportSrtPieces(Engine, *SynEdit, Movie.Fps, this, put);
            });
        }
        scope.Cancel(); // the editor did not change
    }
    if (!written) {
        AppInfo->MessageBox(LangStr[LangId::FileSubstituteError], LangStr[LangId::CaptionError], MsgBox::IconError);
        return false;
    }
    return true;
}
