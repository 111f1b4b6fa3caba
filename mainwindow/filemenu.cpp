// The window's side of the File menu: the file label, its menus and toolbars (built from
// the action table), the file command objects it owns and the handlers of their items.
#include "mainwindow/formtavimor.h"

#include "engine/subtitleline.h"
#include "mainwindow/movieloaded.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/dockingengine.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTextDocument>
#include <QToolBar>

// Sets up the file label and the window's commands, creates the objects that carry out the file
// commands, and passes the clicks of the File menu on to them. buildFileCommands has to run before
// createFileCommands, which hands the size label made here to FileCommands. The command objects
// reach the window through one FileWindow adapter. The handlers below add little of their own: a
// check for a loaded movie, a repaint, or the leaving of full screen before the window closes.
void TFormTavimor::buildFileCommands()
{
    LabelFileSize = new QLabel;
    LabelFileSize->setObjectName(QStringLiteral("LabelFileSize"));
    // Plain text shows whatever the label is given letter by letter; a text that looked like
    // markup would otherwise be rendered.
    LabelFileSize->setTextFormat(Qt::PlainText);
    if (auto* row = LabelFileName->parentWidget()->layout()) {
        // The size stands right of the name.
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        // The place is read before the name leaves the layout, as indexOf gives -1 for a widget
        // that is no longer there. A name at index 2 makes way for the line of name and size at
        // index 2.
        const int at = row->indexOf(LabelFileName);
        row->removeWidget(LabelFileName);
        line->addWidget(LabelFileName);
        line->addWidget(LabelFileSize);
        line->addStretch();
        // insertLayout belongs to QBoxLayout, so the layout around the name has to be a box
        // layout.
        static_cast<QBoxLayout*>(row)->insertLayout(at, line);
    }
    LabelFileName->setText(QStringLiteral("Napisy.txt"));

    // Every menu, toolbar and command of the window comes from the action table.
    m_actionTable.build(*this);
    // The toolbar is looked up by name, so this has to come after the action table was built.
    QToolBar* files = ToolBar(QStringLiteral("TBXToolbarFiles"));
    files->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(files, &QToolBar::customContextMenuRequested, this, [this] { SpeedButtonOpenMouseUp(Qt::RightButton); });
    // The editor's popup menu is the program's, in place of the text control's own.
    SynEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport, so the viewport maps
    // it to the screen; mapping by the editor itself would be off by its frame.
    connect(SynEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Menu(QStringLiteral("TBXPopupMenuText"))->popup(SynEdit->viewport()->mapToGlobal(at));
    });
}

// Creates the adapter first and then the command objects in the order they need each other:
// FileCommands takes the recent files, and both ImportExport and Combine take FileCommands.
void TFormTavimor::createFileCommands()
{
    // What the file commands ask of this window.
    class Window final : public FileWindow {
    public:
        // Only the window is kept here. Its parts, such as Display, Movies or Timing, are looked
        // up at each call, so they have to exist when a command runs and not yet when the adapter
        // is made.
        explicit Window(TFormTavimor& w) : w(w) {}
        TMediaPlayerNew* player() const override { return w.Player.data(); }
        bool movieLoaded() const override { return w.isMovieLoaded(); }
        QAction* item(const QString& name) const override { return w.Action(name); }
        QMenu* menu(const QString& name) const override { return w.Menu(name); }
        void refreshCommands() override { w.UpdateActionStates(); }
        bool terminating() const override { return w.Life.Terminating; }
        bool documentBusy() const override { return w.BulkFrame().Running(); }
        void textReplaced() override { w.Display->RequestResync(); }
        void textWritten() override { w.Recovery->Drop(); }
        // isHidden tells whether the panel itself was hidden, so an editor in a window that is
        // minimised or not yet on screen still counts as shown.
        bool editorShown() const override { return !w.PanelTxtVideoOver->isHidden(); }
        void showEditorWithoutMovie() override
        {
            // The layout changes only when there is no movie and the editor is hidden; in any
            // other case the user's layout stays as it is.
            if (!w.isMovieLoaded() && w.PanelTxtVideoOver->isHidden()) {
                w.Views->ShowEditorLayout(true, true);
                w.Picture->UpdateZoomCommands();
            }
        }
        void caretToMovieTime() override { w.Skokdoliniizaktualnklatkfilmu1Click(); }
        bool subtitleDisplayOn() const override { return w.Display->DisplayOn(); }
        void toggleSubtitleDisplay() override { w.Wywietlajnapisy1Click(); }
        bool showSubtitlesOnLoad() const override { return w.Display->ShowOnLoad(w.Speech.Connected()); }
        void setDefaultFormat(int format) override { w.Rates->SetDefaultFormat(format); }
        void dropFrameRateWithoutMovie() override { w.Movies->DropFrameRateWithoutMovie(); }
        void focusEditor() override { w.Views->FocusSubtitleEditor(); }
        void editorChanged() override { w.SynEditChange(); }
        void editorStatusChanged() override { w.SynEditStatusChange(); }
        void stopSubtitleTracking() override { w.Tracking->SetSubtitleTracking(false); }
        ConversionResult convertSubtitleFormat(bool lockZone, bool quiet) override
        {
            return w.Timing->ConvertSubtitleFormat(lockZone, quiet);
        }
        void shiftAllTimes(double seconds) override { w.Timing->ShiftSubtitleTimes(seconds, true); }
        bool ensureFrameRate() override { return w.Rates->EnsureFrameRate(); }
        bool askOwnFrameRate() override { return w.Rates->AskOwnFrameRate(); }
        BulkOperationFrame& bulkFrame() override { return w.BulkFrame(); }
        bool validateOperationRange(int first, int& end, bool allowAsText) override
        {
            return w.BulkFrame().ValidateOperationRange(first, end, allowAsText);
        }
        ProgressSink* progress() override { return &w; }

    private:
        TFormTavimor& w;
    };
    m_fileWindow = std::make_unique<Window>(*this);
    const CommandContext context = Context();
    Recent = std::make_unique<RecentFiles>(context, *m_fileWindow);
    Files = std::make_unique<FileCommands>(context, *m_fileWindow, *Recent, *LabelFileName, *LabelFileSize);
    ImportExport = std::make_unique<ImportExportCommands>(context, *m_fileWindow, *Files);
    Combine = std::make_unique<CombineCommands>(context, *m_fileWindow, *Files);

    // The document sends this when its modified flag flips, not at every key typed. The test of
    // Files covers a flip that comes while there is no such object.
    connect(SynEdit->document(), &QTextDocument::modificationChanged, this, [this] {
        if (Files)
            Files->ShowModifiedState();
    });
    Recent->Refresh();
}

// --- Window members the file commands' files kept ----------------------------------------

bool TFormTavimor::isMovieLoaded() const
{
    return MovieLoaded(Player);
}


// --- Handlers ------------------------------------------------------------------------------

void TFormTavimor::Open1Click()
{
    // Lives until the handler returns, so it spans both the query about saving and the open
    // dialog. When the query returns false nothing is opened, yet the window is still repainted.
    ModalScope modal;
    if (Files->QuerySaveSubtitles())
        Files->OpenWithDialog();
    update();
}

void TFormTavimor::SpeedButtonOpenMouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        Files->OpenMovieSubtitles();
}

bool TFormTavimor::Zapisz1Click()
{
    return Files->SaveSubtitles();
}

bool TFormTavimor::ZapiszJako1Click()
{
    return Files->SaveSubtitlesAsNew();
}

void TFormTavimor::TimerAutoSaveTimer()
{
    Files->AutoSave();
}

// Does the same as Zamknijplikznapisami1Click.
void TFormTavimor::Nowy1Click()
{
    Files->CloseSubtitles();
}

void TFormTavimor::Zamknijplikznapisami1Click()
{
    Files->CloseSubtitles();
}

void TFormTavimor::Exit1Click()
{
    if (Screen.FullScreen) {
        // Display mode and docking origin are put back before close(), while the window and its
        // parts are still there to do it.
        FullScreen->RestoreSavedDisplayMode(); // the mode full screen changed, whatever the monitor now
        if (DockingEngine)
            DockingEngine->MoveOrigin(0, 0);
    }
    close();
}

void TFormTavimor::TBXItemDownloadSubsClick()
{
    // The dialog lives on the stack, so its result is taken before the handler returns. What exec
    // returns is not looked at: TakeSubtitlesSearchResult runs after a cancelled dialog too and
    // has to tell from the dialog whether there is anything to take.
    TFormSubtitlesSearch search(*AppInfo,
                                {Ini.ZelvoBaseAddress, Ini.ZelvoArchivePrefix, Ini.BrekkoQueryAddress, Ini.BrekkoHomeAddress},
                                this);
    Files->FillSubtitlesSearch(search);
    search.exec();
    Files->TakeSubtitlesSearchResult(search);
}

// This handler and the three after it differ only in the direction and in the format constant they
// pass.
void TFormTavimor::SRTSubRippImportClick()
{
    ImportExport->ImportSubtitleFile(FormatSubRip);
}

void TFormTavimor::SMISAMIImportClick()
{
    ImportExport->ImportSubtitleFile(FormatSami);
}

void TFormTavimor::SRTSubRippExportClick()
{
    ImportExport->ExportSubtitleFile(FormatSubRip);
}

void TFormTavimor::SMISAMIExportClick()
{
    ImportExport->ExportSubtitleFile(FormatSami);
}

void TFormTavimor::Dodajpliknakoniec1Click()
{
    Combine->AppendFile();
}

void TFormTavimor::SplitTextFileClick()
{
    // The movie gives both the time to split at and the file name, so without one the command does
    // nothing.
    if (isMovieLoaded())
        Combine->SplitSubtitlesAtTime(Player->Duration(), Player->FileName(), false);
}

void TFormTavimor::MergeTextFileClick()
{
    Combine->MergeNextPart();
}

void TFormTavimor::ReopenMovie(int entry)
{
    // Checked first, because the entry is used as an index into the stored list right after.
    if (!Recent->MovieShown(entry))
        return;
    // A copy, so the path stays the same even if the list of movies changes during the opening.
    const QString path = Ini.ReopenMovies[entry];
    if (!Movies->OpenVideoFile(path, Ini.CheckForOtherSub, Ini.AutoOpenSubtitle, true, false, 0))
        return;
    // A successful opening alone is not enough for full screen; a movie must also be loaded by
    // now.
    if (Ini.AutoFullScreenMenu && isMovieLoaded())
        FullScreen->SetFullScreen(true, false);
    // Reads the head of the list after the opening, not the path opened, so the play list starts
    // from whatever stands first by then.
    FormPlayLista->NewList(Ini.ReopenMovies[0]);
}

void TFormTavimor::ReopenSubtitles(int entry)
{
    Files->ReopenSubtitles(entry);
    update();
}

void TFormTavimor::Wyczyhistorie1Click()
{
    Recent->Clear();
}
