// The main window's side of the bulk-operation frame, and the frame-rate guard that
// range commands run before their dialogs.
#include "mainwindow/bulkoperation.h"

#include "engine/enginehost.h"
#include "engine/timetexts.h"
#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/waitcursor.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/subtitlescheduler.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QLabel>

namespace {

class MainWindowBulkHost : public BulkOperationHost {
public:
    explicit MainWindowBulkHost(TFormTavimor& main) : main_(main) {}

    EditorInterface& editor() override { return *main_.SynEdit; }
    EngineContext& engine() override { return main_.Engine; }
    ProgressSink* progress() override { return &main_; }
    StatusPanelLook statusPanel() const override
    {
        const QLabel* panel = main_.StatusPanel(0);
        return {panel->text(), panel->font().bold(), panel->styleSheet(), panel->alignment()};
    }
    void setStatusPanel(const StatusPanelLook& look) override
    {
        QLabel* panel = main_.StatusPanel(0);
        QFont font = panel->font();
        font.setBold(look.bold);
        panel->setFont(font);
        panel->setStyleSheet(look.colour);
        panel->setAlignment(look.alignment);
        panel->setText(look.caption);
    }

    bool editorShown() const override { return main_.Ini.EditorEnabled; }
    bool trackingOn() const override { return main_.Action(QStringLiteral("TBXSledzenieNapisow1"))->isChecked(); }
    bool subtitleDisplayOn() const override { return main_.SubtitleDisplayOn(); }
    void toggleSubtitleDisplay() override { main_.Wywietlajnapisy1Click(); }
    int subtitleLine() const override { return schedulerReady() ? main_.Scheduler().CurrentSubtitleLineNumber : 0; }
    bool subtitleShown() const override { return schedulerReady() && main_.Scheduler().SubtitleShown; }

    void setOperationRunning(bool running) override { main_.BulkOperationRunning = running; }
    void requestResync() override { main_.ResyncSubtitles = true; }
    void silenceMessages(bool silence) override
    {
        if (FormMessage)
            FormMessage->EnableCount += silence ? -1 : 1;
    }
    void setBusyCursor(bool busy) override { SetBusyCursor(busy); }
    void refresh() override
    {
        main_.SynEdit->viewport()->update();
        main_.update();
    }
    void focusEditor() override { main_.FocusSubtitleEditor(); }
    void editorChanged() override { main_.SynEditChange(); }

private:
    // The subtitle display is made with the player window.
    static bool schedulerReady() { return FormMP && FormNapis1; }

    TFormTavimor& main_;
};

} // namespace

BulkOperationFrame& TFormTavimor::BulkFrame()
{
    if (!m_bulkFrame) {
        m_bulkHost = std::make_unique<MainWindowBulkHost>(*this);
        m_bulkFrame = std::make_unique<BulkOperationFrame>(*m_bulkHost);
    }
    return *m_bulkFrame;
}

void TFormTavimor::BeginBulkOperation()
{
    BulkFrame().Begin();
}

void TFormTavimor::EndBulkOperation(int first, int end)
{
    BulkFrame().End(first, end);
}

void TFormTavimor::CancelBulkOperation()
{
    BulkFrame().Cancel();
}

LineRange TFormTavimor::GetOperationRange(int zone)
{
    return BulkFrame().GetOperationRange(zone);
}

bool TFormTavimor::ValidateOperationRange(int first, int& end, bool allowAsText)
{
    // The check skips the header of a SubStation Alpha text.
    Engine.SubtitleFormat = Document.Format;
    return BulkFrame().ValidateOperationRange(first, end, allowAsText);
}

bool TFormTavimor::EnsureFrameRate()
{
    if (Movie.Fps != 0)
        return true;
    TFormPytanie09OkreslFPS dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.ShowExplanation(true);
    dialog.LabelFPS->setText(AppInfo->FpsText);
    if (dialog.ShowModal() != ModalResult::Ok)
        return false;
    Movies->ApplyFrameRate(dialog.Rate());
    return true;
}
