// The main window's side of the bulk-operation frame, and the making of the command
// objects that work inside it (editing, find, text, timing and frame-rate commands).
#include "mainwindow/bulkoperation.h"

#include "engine/enginehost.h"
#include "engine/timetexts.h"
#include "language/applylanguage.h"
#include "mainwindow/editorcommands.h"
#include "mainwindow/findcommands.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/textcommands.h"
#include "mainwindow/timingcommands.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/waitcursor.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/subtitlescheduler.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QLabel>

namespace {

// Gives the bulk-operation frame its access to the main window. It holds only a reference and
// caches nothing, so each call works on the window's widgets as they are at that moment; what has
// to be put back later is remembered by the frame, not here.
class MainWindowBulkHost : public BulkOperationHost {
public:
    explicit MainWindowBulkHost(TFormTavimor& main) : main_(main) {}

    EditorInterface& editor() override { return *main_.SynEdit; }
    EngineContext& engine() override
    {
        // The line check skips the header of a SubStation Alpha text, where the text holds
        // one now.
        main_.Document.ReadFormat(main_.Engine, *main_.SynEdit, main_.Movie.Fps);
        return main_.Engine;
    }
    ProgressSink* progress() override { return &main_; }
    // The colour travels as the label's whole style sheet, so handing the returned look back to
    // setStatusPanel restores it as it was.
    StatusPanelLook statusPanel() const override
    {
        const QLabel* panel = main_.StatusPanel(0);
        return {panel->text(), panel->font().bold(), panel->styleSheet(), panel->alignment()};
    }
    void setStatusPanel(const StatusPanelLook& look) override
    {
        QLabel* panel = main_.StatusPanel(0);
        // The font is copied and only its bold flag changed, so the panel keeps its family and
        // size.
        QFont font = panel->font();
        font.setBold(look.bold);
        panel->setFont(font);
        panel->setStyleSheet(look.colour);
        panel->setAlignment(look.alignment);
        panel->setText(look.caption);
    }

    bool editorShown() const override { return main_.Ini.EditorEnabled; }
    // Tracking has no flag of its own here: the checked state of the menu action is what counts,
    // and the action is found by its name, so the two must stay in step.
    bool trackingOn() const override { return main_.Action(QStringLiteral("TBXSledzenieNapisow1"))->isChecked(); }
    bool subtitleDisplayOn() const override { return main_.Display->DisplayOn(); }
    // This flips the state and does not set it, so a caller that wants the display off has to ask
    // subtitleDisplayOn first.
    void toggleSubtitleDisplay() override { main_.Wywietlajnapisy1Click(); }
    // Without the player windows there is no scheduler to ask, and the answer is 0, which is no
    // line in the 1-based count.
    int subtitleLine() const override { return schedulerReady() ? main_.Display->Scheduler().CurrentSubtitleLineNumber : 0; }
    bool subtitleShown() const override { return schedulerReady() && main_.Display->Scheduler().SubtitleShown; }

    void requestResync() override { main_.Display->RequestResync(); }
    // A counter rather than a flag, so that pairs can nest: two silences lower it by 2, and it
    // takes two releases to bring it back.
    void silenceMessages(bool silence) override
    {
        if (FormMessage)
            FormMessage->EnableCount += silence ? -1 : 1;
    }
    void setBusyCursor(bool busy) override { SetBusyCursor(busy); }
    // The text is painted on the editor's viewport, so that is updated apart from the window. Both
    // calls only queue a repaint for the event loop; nothing is drawn before they return.
    void refresh() override
    {
        main_.SynEdit->viewport()->update();
        main_.update();
    }
    void focusEditor() override { main_.Views->FocusSubtitleEditor(); }
    void editorChanged() override { main_.SynEditChange(); }

private:
    // The subtitle display is made with the player window.
    static bool schedulerReady() { return FormMP && FormNapis1; }

    TFormTavimor& main_;
};

} // namespace

// The frame keeps a reference to the host, so the host is made first and must live as long as the
// frame.
void TFormTavimor::createBulkFrame()
{
    m_bulkHost = std::make_unique<MainWindowBulkHost>(*this);
    m_bulkFrame = std::make_unique<BulkOperationFrame>(*m_bulkHost);
}

// Needs createBulkFrame to have run, as the frame is dereferenced here. Rates comes first because
// the command objects after it take a reference to it. The lambdas capture only the window and
// look up Movies, Player and the rest when they are called, not now.
void TFormTavimor::createEditingCommands()
{
    const CommandContext context = Context();
    Rates = std::make_unique<FrameRateCommands>(
        context, [this](double fps) { Movies->ApplyFrameRate(fps); }, [this](const QString& name) { return Action(name); });
    Edits = std::make_unique<EditorCommands>(context, *m_bulkFrame, *Rates);
    Finds = std::make_unique<FindCommands>(
        context, *Rates, *m_bulkFrame,
        FindCommands::DialogHandlers{.shown = [this] { FindShow(); },
                                     .closing = [this] { FindClose(); },
                                     .findNext = [this] { FindFind(); },
                                     .replaceFindNext = [this] { ReplaceFind(); },
                                     .replace = [this] { ReplaceReplace(); },
                                     .replaceAll = [this] { ReplaceAll(); }});
    Texts = std::make_unique<TextCommands>(context, *m_bulkFrame, *Rates);
    // The height is asked for at each use, since the movie can change; 0 stands for no loaded
    // movie.
    Timing = std::make_unique<TimingCommands>(
        context, *m_bulkFrame, *Rates, [this] { return isMovieLoaded() ? Player->SourceHeight() : 0; },
        [this](int format) { Rates->SetDefaultFormat(format); });
}

BulkOperationFrame& TFormTavimor::BulkFrame()
{
    return *m_bulkFrame;
}
