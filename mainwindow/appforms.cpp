// The program's entry.
#include "mainwindow/appforms.h"

#include "mainwindow/controlpanelhost.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/sliderpanelhost.h"
#include "platform/endrequests.h"
#include "platform/messagebox.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <unistd.h>

namespace {

template <class Form>
void destroy(Form*& form)
{
    delete form;
    form = nullptr;
}

// Milliseconds since this process started (the kernel's start time, counted in clock
// ticks since boot); -1 when it cannot be read.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses; the start time is the
    // 22nd field of the line, the 20th after the name.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = fields[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + now.tv_nsec * 1e-9 - started) * 1000.0;
}

// For measuring the start: with TAVIMOR_QUIT_WHEN_READY set in the environment the program
// writes how long the start took to the standard error and ends, once the start is over and
// the events it left (the first painting included) have been handled.
void quitWhenReadyIfAsked(QApplication& app)
{
    if (!qEnvironmentVariableIsSet("TAVIMOR_QUIT_WHEN_READY"))
        return;
    QObject::connect(FormTavimor, &TFormTavimor::startFinished, &app, [&app] {
        QTimer::singleShot(0, &app, [&app] {
            std::fprintf(stderr, "tavimor: ready for input after %.0f ms\n", msSinceProcessStart());
            app.quit();
        });
    }, Qt::QueuedConnection);
}

// The platform's request to quit (the session manager's "die") ends the program without
// questions, as a signal does: it would otherwise close the window with its questions.
// The program's own quit comes once its window has closed.
class PlatformQuitFilter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp && FormTavimor && !FormTavimor->Life.Closing)
            FormTavimor->EndWithoutQuestions();
        return false;
    }
};

// The session manager's save phases, and its word that the session went on after one. Qt
// serves a save phase (commitDataRequest) and the manager's "die" (a Quit event sent as the
// message is read), but says neither whether the phase begins the session's end or is a
// checkpoint, nor when the manager says that the session goes on: "save complete" after a
// checkpoint, "shutdown cancelled" when a client cancelled the end. Each of the manager's
// messages is read as the socket notifier of its connection fires, the save phase's too:
// the connection is the notifier whose activation brought the phase. A message read after
// a phase that did not end the program (the event loop turned again, or the next message
// came) tells that the session went on.
class SessionManagerWatch final : public QObject {
public:
    SessionManagerWatch(std::function<void(QSessionManager&)> savePhase, std::function<void()> wentOn)
        : m_wentOn(std::move(wentOn))
    {
        connect(qApp, &QGuiApplication::commitDataRequest, this,
                [this, savePhase = std::move(savePhase)](QSessionManager& manager) {
                    m_connection = m_lastActivated;
                    m_unsettled = 0; // the phase's own message is no word after it
                    savePhase(manager);
                },
                Qt::DirectConnection);
        qApp->installEventFilter(this);
    }
    ~SessionManagerWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::SockAct)
            return false;
        m_lastActivated = watched;
        if (watched == m_connection && !qApp->isSavingSession()) {
            settle(m_unsettled); // the message before this one did not end the program
            const quint64 message = m_unsettled = ++m_messages;
            QMetaObject::invokeMethod(this, [this, message] { settle(message); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void settle(quint64 message)
    {
        if (message == 0 || message != m_unsettled)
            return;
        m_unsettled = 0;
        m_wentOn();
    }

    std::function<void()> m_wentOn;
    QPointer<QObject> m_lastActivated; // the notifier last activated
    QPointer<QObject> m_connection;    // the session manager's
    quint64 m_messages = 0;            // the manager's messages read outside save phases
    quint64 m_unsettled = 0;           // the one read last, while not known to leave the program going
};

} // namespace

QList<QWidget*> CreateLongLivedForms()
{
    FormTavimor = new TFormTavimor;
    // The player window lies on the main window's video panel; the windows drawn over
    // the picture are its children.
    FormMP = new TFormMP(FormTavimor->PanelTxtVideo);
    FormTavimor->PanelTxtVideo->layout()->addWidget(FormMP);
    FormMP->SetHost(FormTavimor->PlayerWindowHost());
    FormNapis1 = new TFormNapis1(FormMP);
    FormNapis2 = new TFormNapis2(FormMP);
    FormNapis3 = new TFormNapis3(FormMP);
    FormNapis4 = new TFormNapis4(FormMP);
    FormFSProgress = new TFormFSProgress(FormMP);
    // The panels and the playlist are frameless windows of their own.
    FormControlPanel = new TFormControlPanel(FormTavimor);
    FormControlPanel->SetHost(CreateMainWindowPanelHost(*FormTavimor, FormControlPanel));
    FormControlPanelControls = new TFormControlPanelControls(FormTavimor);
    FormMessage = new TFormMessage(FormMP);
    FormNapis1->SetHost(FormTavimor->Display->Overlays());
    FormMessage->SetHost(FormTavimor->Display->Overlays());
    FormFSProgress->SetHost(FormTavimor->Display->Overlays());
    FormFSProgress->SetIni(&FormTavimor->Ini);
    FormControlPanelControls->SetHost(CreateMainWindowSliderPanelHost(*FormTavimor, *FormControlPanelControls));
    FormPlayLista = new TFormPlayLista(FormTavimor);
    FormPlayLista->SetHost(FormTavimor->Playlist.get());
    return {FormTavimor, FormMP, FormNapis1, FormNapis2, FormNapis3, FormNapis4, FormFSProgress,
            FormControlPanel, FormControlPanelControls, FormMessage, FormPlayLista};
}

void DestroyLongLivedForms()
{
    destroy(FormPlayLista);
    destroy(FormMessage);
    destroy(FormControlPanelControls);
    destroy(FormControlPanel);
    destroy(FormFSProgress);
    destroy(FormNapis4);
    destroy(FormNapis3);
    destroy(FormNapis2);
    destroy(FormNapis1);
    destroy(FormMP);
    destroy(FormTavimor);
}

int RunApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tavimor-Player"));
    // Closing the main window ends the program, whatever other windows are open.
    app.setQuitOnLastWindowClosed(false);
    // Told to end by a signal: heard from here on, also while the start waits in a box (a
    // start the running copy turned away says why in one). Before the main window is made,
    // every event loop ends, so that such a box closes, and the start ends as soon as the
    // window is made.
    bool toldToEndEarly = false;
    EndSignalNotifier endSignals;
    QObject::connect(&endSignals, &EndSignalNotifier::received, &app, [&toldToEndEarly] {
        if (FormTavimor) {
            FormTavimor->EndWithoutQuestions();
        } else {
            toldToEndEarly = true;
            QCoreApplication::exit(0);
        }
    });
    try {
        CreateLongLivedForms();
        if (toldToEndEarly)
            FormTavimor->EndWithoutQuestions();
        QObject::connect(FormTavimor, &TFormTavimor::closed, &app, &QCoreApplication::quit);
        QObject::connect(FormTavimor, &TFormTavimor::failed, &app, [&app] { app.exit(FormTavimor->Life.ExitStatus); });
        // Told to end by the session manager, by the display going away.
        const SessionManagerWatch session(
            [](QSessionManager& manager) {
                if (FormTavimor)
                    FormTavimor->CommitSessionData(manager);
            },
            [] {
                if (FormTavimor)
                    FormTavimor->Recovery->SessionWentOn();
            });
        PlatformQuitFilter platformQuit;
        app.installEventFilter(&platformQuit);
        WatchDisplayLoss([] {
            if (FormTavimor)
                FormTavimor->EndWithoutDisplay();
        });
        quitWhenReadyIfAsked(app);
        if (!FormTavimor->Life.Terminating)
            FormTavimor->show();
        // Told to end during the start, before the message loop ran: the loop runs only to
        // end, so that what waits for its end (the single-instance lock) is let go.
        if (FormTavimor->Life.EndingUnasked)
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        // A start that failed has said why; the program ends before its message loop runs,
        // and its windows go with it.
        const int code = FormTavimor->Life.ExitStatus != 0 ? FormTavimor->Life.ExitStatus : app.exec();
        app.removeEventFilter(&platformQuit);
        WatchDisplayLoss({});
        endSignals.blockSignals(true); // the windows go: the program is ending anyway
        DestroyLongLivedForms();
        return code;
    } catch (const std::exception& error) {
        CopyableMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString(), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText); // the reason may name a file
        box.setText(QString::fromLocal8Bit(error.what()));
        box.exec();
        return 1;
    }
}
